// Load on the local title server over loopback, with its real file-backed store, next to a minimal
// cpp-httplib server answering a fixed body on the same machine in the same run. Every client keeps its
// own connection alive. Counters: requests per second and latency percentiles (microseconds) of the
// title server, the same for the peer, and the ratio title/peer. The write runs check that every
// player's balance grew by exactly what was granted and fail the run if not.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/TitleServer.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Requests per run, shared out over the connections (at least 100 each).
constexpr int kRequestsPerRun = 16000;

struct Session {
  std::string ticket;
};

// A fresh store file per run, removed afterwards (WAL and shared-memory files included).
class TempStore {
 public:
  TempStore() {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("wrigglo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".sqlite3"))
                .string();
  }
  ~TempStore() {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

wr::server::TitleServerOptions BenchOptions(const std::string& dbPath) {
  wr::server::TitleServerOptions o;  // default transport settings: what the game runs with
  o.dbPath = dbPath;
  o.maxPointGrantPerDay = 1'000'000'000;
  o.allowClientGrants = true;  // the write measured is a client's grant
  return o;
}

Session Login(const std::string& baseUrl, const std::string& customId) {
  httplib::Client client(baseUrl);
  auto r = client.Post("/Client/LoginWithCustomID",
                       json{{"TitleId", "bench"}, {"CustomId", customId}, {"CreateAccount", true}}.dump(),
                       "application/json");
  if (!r || r->status != 200) return {};
  return {json::parse(r->body)["data"]["SessionTicket"].get<std::string>()};
}

std::string CloudBody(const std::string& function, const json& parameter = nullptr) {
  json body = {{"FunctionName", function}};
  if (!parameter.is_null()) body["FunctionParameter"] = parameter;
  return body.dump();
}

int64_t Points(const std::string& baseUrl, const Session& s) {
  httplib::Client client(baseUrl);
  auto r = client.Post("/Client/ExecuteCloudScript", httplib::Headers{{"X-Authorization", s.ticket}},
                       CloudBody("getPoints"), "application/json");
  if (!r || r->status != 200) return -1;
  return std::stoll(json::parse(r->body)["data"]["FunctionResult"]["data"].get<std::string>());
}

struct RunResult {
  std::vector<double> latenciesMicros;
  std::vector<double> reusedMicros;  // requests on a connection already open
  double seconds = 0;
  int failures = 0;
  double Rate() const { return seconds > 0 ? static_cast<double>(latenciesMicros.size()) / seconds : 0; }
  double Percentile(double q) {
    if (latenciesMicros.empty()) return 0;
    std::sort(latenciesMicros.begin(), latenciesMicros.end());
    return latenciesMicros[static_cast<size_t>(q * static_cast<double>(latenciesMicros.size() - 1))];
  }
};

// `clients` threads, each on one kept-alive connection, sending `calls` requests made by
// `request(client, http)`, pausing `pause` after each answer (not timed). The clock starts once every thread
// is ready; the request that opens a connection is timed like any other, so a connection left waiting for a
// worker shows.
template <typename Request>
RunResult RunClients(const std::string& baseUrl, int clients, int calls, Request request,
                     std::chrono::milliseconds pause = {}) {
  std::vector<std::vector<double>> perThread(clients);
  std::atomic<int> failures{0};
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      httplib::Client http(baseUrl);
      http.set_keep_alive(true);
      http.set_tcp_nodelay(true);
      http.set_read_timeout(30);
      ++ready;
      while (!go) std::this_thread::yield();
      perThread[c].reserve(calls);
      for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        const bool ok = request(c, http);
        perThread[c].push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!ok) ++failures;
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
      }
    });
  }
  while (ready < clients) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const auto start = Clock::now();
  go = true;
  for (std::thread& t : threads) t.join();
  RunResult result;
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.failures = failures;
  for (auto& v : perThread) {
    result.latenciesMicros.insert(result.latenciesMicros.end(), v.begin(), v.end());
    if (v.size() > 1) result.reusedMicros.insert(result.reusedMicros.end(), v.begin() + 1, v.end());
  }
  return result;
}

// The peer: cpp-httplib's server with enough workers for every connection, answering a fixed body the
// size of a getPoints answer at the same path.
class PeerServer {
 public:
  explicit PeerServer(int clients) {
    const size_t threads = static_cast<size_t>(clients + 4);
    server_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server_.set_tcp_nodelay(true);
    server_.set_keep_alive_max_count(1'000'000);
    server_.set_socket_options([this](socket_t sock) {
      int yes = 1;
      ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      listenFd_ = sock;
    });
    const std::string body =
        R"({"code":200,"status":"OK","data":{"FunctionName":"getPoints","FunctionResult":{"type":"getPoints",)"
        R"("success":true,"data":"1"},"Logs":[],"ExecutionTimeSeconds":0.0}})";
    server_.Post("/Client/ExecuteCloudScript", [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json; charset=utf-8");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (listenFd_ >= 0) ::listen(listenFd_, 1024);  // the library's backlog of 5 drops connections
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PeerServer() {
    server_.stop();
    thread_.join();
  }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  int listenFd_ = -1;
  std::thread thread_;
};

void Report(benchmark::State& state, RunResult& title, RunResult& peer) {
  state.counters["req_per_s"] = title.Rate();
  state.counters["p50_us"] = title.Percentile(0.50);
  state.counters["p99_us"] = title.Percentile(0.99);
  state.counters["peer_req_per_s"] = peer.Rate();
  state.counters["peer_p99_us"] = peer.Percentile(0.99);
  state.counters["ratio_req_per_s"] = peer.Rate() > 0 ? title.Rate() / peer.Rate() : 0;
  state.counters["ratio_p99"] =
      peer.Percentile(0.99) > 0 ? title.Percentile(0.99) / peer.Percentile(0.99) : 0;
}

enum CallKind { kRead = 0, kWrite = 1 };

// range(0): 0 = a cheap read (getPoints), 1 = a write (addPoint of 1); range(1): connections. Each
// connection is its own player.
void BM_TitleServer(benchmark::State& state) {
  const auto kind = static_cast<CallKind>(state.range(0));
  const int clients = static_cast<int>(state.range(1));
  const int calls = std::max(100, kRequestsPerRun / clients);
  state.SetLabel(kind == kRead ? "getPoints" : "addPoint");
  for (auto _ : state) {
    TempStore store;
    wr::server::TitleServer server(BenchOptions(store.path()));
    if (!server.Start()) {
      state.SkipWithError("the title server did not start");
      return;
    }
    const std::string base = server.baseUrl();
    std::vector<Session> sessions;
    for (int c = 0; c < clients; ++c) sessions.push_back(Login(base, "bench-client-" + std::to_string(c)));
    const std::string body = kind == kRead ? CloudBody("getPoints") : CloudBody("addPoint", {{"amount", 1}});

    RunResult peer;
    {
      PeerServer peerServer(clients);
      peer = RunClients(peerServer.baseUrl(), clients, calls, [&](int, httplib::Client& http) {
        auto r = http.Post("/Client/ExecuteCloudScript", body, "application/json");
        return r && r->status == 200;
      });
    }
    RunResult title = RunClients(base, clients, calls, [&](int c, httplib::Client& http) {
      auto r = http.Post("/Client/ExecuteCloudScript",
                         httplib::Headers{{"X-Authorization", sessions[c].ticket}}, body, "application/json");
      return r && r->status == 200;
    });
    if (title.failures > 0 || peer.failures > 0) {
      state.SkipWithError((std::to_string(title.failures) + " title and " + std::to_string(peer.failures) +
                           " peer requests failed")
                              .c_str());
      break;
    }
    if (kind == kWrite) {
      for (int c = 0; c < clients; ++c) {
        const int64_t points = Points(base, sessions[c]);
        if (points != calls) {
          state.SkipWithError(("player " + std::to_string(c) + " has " + std::to_string(points) +
                               " points, not the exact " + std::to_string(calls))
                                  .c_str());
          return;
        }
      }
    }
    Report(state, title, peer);
    server.Stop();
  }
}
BENCHMARK(BM_TitleServer)
    ->ArgsProduct({{kRead, kWrite}, {1, 8, 64}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// 64 players each on a kept-alive connection that idles between calls (a pause after every answer),
// as phones do: an idle connection must not keep another's request waiting.
void BM_TitleServerKeptAliveIdle(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  constexpr int kCalls = 40;
  constexpr auto kPause = std::chrono::milliseconds(5);
  for (auto _ : state) {
    TempStore store;
    wr::server::TitleServer server(BenchOptions(store.path()));
    if (!server.Start()) {
      state.SkipWithError("the title server did not start");
      return;
    }
    const std::string base = server.baseUrl();
    std::vector<Session> sessions;
    for (int c = 0; c < clients; ++c) sessions.push_back(Login(base, "bench-idle-" + std::to_string(c)));
    const std::string body = CloudBody("getPoints");
    RunResult run = RunClients(
        base, clients, kCalls,
        [&](int c, httplib::Client& http) {
          auto r =
              http.Post("/Client/ExecuteCloudScript",
                        httplib::Headers{{"X-Authorization", sessions[c].ticket}}, body, "application/json");
          return r && r->status == 200;
        },
        kPause);
    if (run.failures > 0) {
      state.SkipWithError((std::to_string(run.failures) + " requests failed").c_str());
      break;
    }
    state.counters["p50_us"] = run.Percentile(0.50);
    state.counters["p99_us"] = run.Percentile(0.99);
    state.counters["max_us"] = run.Percentile(1.0);
    std::sort(run.reusedMicros.begin(), run.reusedMicros.end());
    if (!run.reusedMicros.empty())
      state.counters["kept_alive_p99_us"] =
          run.reusedMicros[static_cast<size_t>(0.99 * static_cast<double>(run.reusedMicros.size() - 1))];
    server.Stop();
  }
}
BENCHMARK(BM_TitleServerKeptAliveIdle)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Every client credits the same player at once; the balance must grow by exactly the sum.
void BM_ConcurrentAddPointSamePlayer(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const int calls = static_cast<int>(state.range(1));
  TempStore store;
  wr::server::TitleServer server(BenchOptions(store.path()));
  if (!server.Start()) {
    state.SkipWithError("the title server did not start");
    return;
  }
  const std::string base = server.baseUrl();
  const Session player = Login(base, "bench-shared-player");
  const std::string addPoint = CloudBody("addPoint", {{"amount", 1}});
  for (auto _ : state) {
    const int64_t before = Points(base, player);
    RunResult run = RunClients(base, clients, calls, [&](int, httplib::Client& http) {
      auto r = http.Post("/Client/ExecuteCloudScript", httplib::Headers{{"X-Authorization", player.ticket}},
                         addPoint, "application/json");
      return r && r->status == 200;
    });
    const int64_t after = Points(base, player);
    const int64_t expected = before + int64_t{clients} * calls;
    if (run.failures > 0 || before < 0 || after != expected) {
      state.SkipWithError(("final balance " + std::to_string(after) + " is not the exact " +
                           std::to_string(expected) + " (" + std::to_string(run.failures) +
                           " failed requests)")
                              .c_str());
      break;
    }
    state.counters["req_per_s"] = run.Rate();
    state.counters["p99_us"] = run.Percentile(0.99);
  }
  server.Stop();
}
BENCHMARK(BM_ConcurrentAddPointSamePlayer)
    ->Args({32, 100})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
