// Load on the standalone title server (wrigglo-title-server, its real file-backed store) from wrk in a
// process of its own, next to the minimal epoll responder (bench/support) in the same run: each case
// runs wrk for kSeconds against the responder, then against the title server, on kept-alive connections.
// Counters: successful calls per second and latency percentiles (microseconds) of the title server, the
// same for the peer, title/peer ratios, and the machine's load average at the end of the case. The
// write runs check that the players' balances grew by the number of successful grants (plus at most
// the calls still open when wrk stopped counting) and fail the run if not.
//
//   build/default/bench/server/bench_server --benchmark_repetitions=5
//   (every case runs 5 times by default; --benchmark_filter=Slow picks the slow-reader case)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

using nlohmann::json;

constexpr int kSeconds = 5;
constexpr int kRepetitions = 5;
// Event threads of the title server, and the same number for the responder.
constexpr int kIoThreads = 2;

// A child process whose standard output is read through a pipe until its first line.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    // Nothing of this process leaks into the child (wrk sizes its event loop by its own descriptors).
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    out_ = ::fdopen(out[0], "r");
  }
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_) std::fclose(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Everything the child writes until it exits.
  std::string ReadAll() {
    std::string text;
    char buffer[4096];
    while (out_ && std::fgets(buffer, sizeof buffer, out_)) text += buffer;
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return text;
  }
  // The port of a "listening on 127.0.0.1:PORT" first line, or 0.
  int Port() {
    char line[256] = {};
    if (!out_ || !std::fgets(line, sizeof line, out_)) return 0;
    const std::string text = line;
    const size_t colon = text.rfind(':');
    return text.starts_with("listening on ") && colon != std::string::npos ? std::stoi(text.substr(colon + 1))
                                                                           : 0;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wrigglo-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The standalone title server on a fresh store, and the responder beside it.
struct Servers {
  TempFolder folder;
  Child title{{WRIGGLO_TITLE_SERVER, "--port", "0", "--db", (folder / "title.sqlite3").string(), "--quiet",
               "--io-threads", std::to_string(kIoThreads), "--max-point-grant-per-day", "2000000000",
               "--allow-client-grants"}};
  Child peer{{WRIGGLO_MINIMAL_RESPONDER, "--threads", std::to_string(kIoThreads)}};
  int titlePort = title.Port();
  int peerPort = peer.Port();
};

std::string Ticket(int port, const std::string& customId) {
  httplib::Client client("127.0.0.1", port);
  auto r = client.Post("/Client/LoginWithCustomID",
                       json{{"TitleId", "bench"}, {"CustomId", customId}, {"CreateAccount", true}}.dump(),
                       "application/json");
  if (!r || r->status != 200) return "";
  return json::parse(r->body)["data"]["SessionTicket"].get<std::string>();
}

std::string CloudBody(const std::string& function, const json& parameter = nullptr) {
  json body = {{"FunctionName", function}};
  if (!parameter.is_null()) body["FunctionParameter"] = parameter;
  return body.dump();
}

int64_t Points(int port, const std::string& ticket) {
  httplib::Client client("127.0.0.1", port);
  auto r = client.Post("/Client/ExecuteCloudScript", httplib::Headers{{"X-Authorization", ticket}},
                       CloudBody("getPoints"), "application/json");
  if (!r || r->status != 200) return -1;
  return std::stoll(json::parse(r->body)["data"]["FunctionResult"]["data"].get<std::string>());
}

std::string Lua(const std::string& text) {
  return json(text).dump();  // a JSON string literal is a Lua string literal for these texts
}

// A wrk script: every thread posts `body` with its own player's ticket; at the end one RESULT line.
std::string WrkScript(const std::vector<std::string>& tickets, const std::string& body) {
  std::string list;
  for (const std::string& t : tickets) list += Lua(t) + ",";
  return "local tickets = {" + list + "}\nlocal made = 0\n" +
         "function setup(thread)\n  made = made + 1\n  thread:set('ticket', tickets[(made - 1) % #tickets + "
         "1])\n"
         "end\n"
         "function init(args)\n  wrk.method = 'POST'\n  wrk.headers['Content-Type'] = 'application/json'\n"
         "  wrk.headers['X-Authorization'] = ticket\n  wrk.body = " +
         Lua(body) +
         "\n  req = wrk.format()\nend\n"
         "function request() return req end\n"
         "function done(summary, latency, requests)\n"
         "  local e = summary.errors\n"
         "  io.write(string.format('RESULT %d %d %d %d %d %d %d %.1f %.1f %.1f\\n', summary.requests,\n"
         "    summary.duration, e.connect, e.read, e.write, e.status, e.timeout, latency:percentile(50),\n"
         "    latency:percentile(99), latency.max))\nend\n";
}

struct Load {
  int64_t answers = 0;  // complete answers, successful or not
  int64_t refused = 0;  // answers with a status of 400 or more
  int64_t socketErrors = 0;
  double seconds = 0;
  double p50 = 0, p99 = 0, max = 0;  // microseconds
  bool ok = false;
  int64_t successes() const { return answers - refused; }
  double rate() const { return seconds > 0 ? static_cast<double>(successes()) / seconds : 0; }
};

int WrkThreads(int connections) {
  return std::min(connections, 4);
}

Load RunWrk(int port, int connections, const std::string& script, const TempFolder& folder) {
  const std::string path = (folder / ("load-" + std::to_string(port) + ".lua")).string();
  std::ofstream(path) << script;
  Child wrk({"/usr/bin/wrk", "-t", std::to_string(WrkThreads(connections)), "-c", std::to_string(connections),
             "-d", std::to_string(kSeconds) + "s", "--timeout", "10s", "-s", path,
             "http://127.0.0.1:" + std::to_string(port) + "/Client/ExecuteCloudScript"});
  const std::string output = wrk.ReadAll();
  Load load;
  const size_t at = output.find("RESULT ");
  if (at == std::string::npos) return load;
  std::istringstream in(output.substr(at + 7));
  int64_t durationMicros = 0, connect = 0, read = 0, write = 0, timeout = 0;
  in >> load.answers >> durationMicros >> connect >> read >> write >> load.refused >> timeout >> load.p50 >>
      load.p99 >> load.max;
  load.socketErrors = connect + read + write + timeout;
  load.seconds = static_cast<double>(durationMicros) / 1e6;
  load.ok = static_cast<bool>(in);
  if (load.answers == 0) std::fprintf(stderr, "wrk got no answer:\n%s\n", output.c_str());
  return load;
}

// The machine's one-minute load average: other work on the machine shows in every figure here.
double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

void Report(benchmark::State& state, const Load& title, const Load& peer) {
  state.counters["load_avg"] = LoadAverage();
  state.counters["calls_per_s"] = title.rate();
  state.counters["peer_calls_per_s"] = peer.rate();
  state.counters["ratio"] = peer.rate() > 0 ? title.rate() / peer.rate() : 0;
  state.counters["p50_us"] = title.p50;
  state.counters["p99_us"] = title.p99;
  state.counters["peer_p99_us"] = peer.p99;
  state.counters["failed"] = static_cast<double>(title.refused + title.socketErrors);
}

enum CallKind { kCheap = 0, kWrite = 1 };

// range(0): 0 = a cheap read (getPoints), 1 = a write (addPoint of 1); range(1): connections. Each wrk
// thread is its own player.
void BM_TitleServer(benchmark::State& state) {
  const auto kind = static_cast<CallKind>(state.range(0));
  const int connections = static_cast<int>(state.range(1));
  state.SetLabel(kind == kCheap ? "getPoints" : "addPoint");
  for (auto _ : state) {
    Servers servers;
    if (servers.titlePort == 0 || servers.peerPort == 0) {
      state.SkipWithError("a server process did not start");
      return;
    }
    std::vector<std::string> tickets;
    for (int t = 0; t < WrkThreads(connections); ++t)
      tickets.push_back(Ticket(servers.titlePort, "bench-" + std::to_string(t)));
    const std::string body = kind == kCheap ? CloudBody("getPoints") : CloudBody("addPoint", {{"amount", 1}});
    const std::string script = WrkScript(tickets, body);
    const Load peer = RunWrk(servers.peerPort, connections, script, servers.folder);
    const Load title = RunWrk(servers.titlePort, connections, script, servers.folder);
    if (!peer.ok || !title.ok) {
      state.SkipWithError("wrk gave no result");
      return;
    }
    if (kind == kWrite) {
      int64_t granted = 0;
      for (const std::string& t : tickets) granted += Points(servers.titlePort, t);
      // wrk stops counting at the end of its time with up to one call per connection still open; the
      // server may still book those.
      if (granted < title.successes() || granted > title.successes() + connections) {
        state.SkipWithError(("balances grew by " + std::to_string(granted) + " for " +
                             std::to_string(title.successes()) + " successful grants")
                                .c_str());
        return;
      }
    }
    state.SetIterationTime(title.seconds);
    Report(state, title, peer);
  }
}

// Connections that send pipelined requests as fast as the server takes them and never read; when the
// server closes one, another takes its place.
class SlowReaders {
 public:
  SlowReaders(int port, int count, const std::string& ticket) : port_(port) {
    const std::string request =
        "POST /Client/ExecuteCloudScript HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: application/json\r\nX-Authorization: " +
        ticket + "\r\nContent-Length: " + std::to_string(CloudBody("getPoints").size()) + "\r\n\r\n" +
        CloudBody("getPoints");
    for (int i = 0; i < 64; ++i) batch_ += request;
    for (int i = 0; i < count; ++i) fds_.push_back(Connect());
    thread_ = std::thread([this] { Run(); });
  }
  ~SlowReaders() {
    stop_ = true;
    thread_.join();
    for (int fd : fds_) ::close(fd);
  }
  int64_t closedByServer() const { return closed_; }

 private:
  int Connect() const {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    return fd;
  }
  void Run() {
    while (!stop_) {
      for (int& fd : fds_) {
        const ssize_t n = ::send(fd, batch_.data(), batch_.size(), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
          ::close(fd);
          fd = Connect();
          ++closed_;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  int port_;
  std::string batch_;
  std::vector<int> fds_;
  std::atomic<bool> stop_{false};
  std::atomic<int64_t> closed_{0};
  std::thread thread_;
};

// 64 slow readers beside 8 connections of normal cheap calls. The peers: the same calls on the same
// server without the slow readers, and the responder under the same slow readers.
void BM_SlowReaders(benchmark::State& state) {
  constexpr int kNormal = 8, kSlow = 64;
  for (auto _ : state) {
    Servers servers;
    if (servers.titlePort == 0 || servers.peerPort == 0) {
      state.SkipWithError("a server process did not start");
      return;
    }
    std::vector<std::string> tickets;
    for (int t = 0; t < WrkThreads(kNormal); ++t)
      tickets.push_back(Ticket(servers.titlePort, "bench-" + std::to_string(t)));
    const std::string slowTicket = Ticket(servers.titlePort, "bench-slow");
    const std::string script = WrkScript(tickets, CloudBody("getPoints"));
    const Load quiet = RunWrk(servers.titlePort, kNormal, script, servers.folder);
    Load peer, title;
    int64_t closed = 0;
    {
      SlowReaders slow(servers.peerPort, kSlow, slowTicket);
      peer = RunWrk(servers.peerPort, kNormal, script, servers.folder);
    }
    {
      SlowReaders slow(servers.titlePort, kSlow, slowTicket);
      title = RunWrk(servers.titlePort, kNormal, script, servers.folder);
      closed = slow.closedByServer();
    }
    if (!quiet.ok || !peer.ok || !title.ok) {
      state.SkipWithError("wrk gave no result");
      return;
    }
    state.SetIterationTime(title.seconds);
    Report(state, title, peer);
    state.counters["quiet_p99_us"] = quiet.p99;
    state.counters["quiet_calls_per_s"] = quiet.rate();
    state.counters["slow_closed"] = static_cast<double>(closed);
  }
}

double Min(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}
double Max(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end());
}

void Cases(benchmark::internal::Benchmark* b) {
  for (int kind : {kCheap, kWrite})
    for (int connections : {1, 8, 64, 256, 1024}) b->Args({kind, connections});
}

BENCHMARK(BM_TitleServer)
    ->Apply(Cases)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);
BENCHMARK(BM_SlowReaders)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

}  // namespace

int main(int argc, char** argv) {
  // wrk holds one descriptor per connection, and inherits this limit.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
