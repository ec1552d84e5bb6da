// The transport under clients that misbehave: requests framed against llhttp's own verdict over a corpus
// (request smuggling among it), clients that never read their answers, a flood of connections beyond
// the cap, a request sent together with the client's FIN, and a server process out of descriptors.
#include <fcntl.h>
#include <llhttp.h>
#include <signal.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/HttpTransport.h"
#include "tests/server/RawClient.h"
#include "tests/server/ServerFixture.h"

namespace wr::server::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// --- The corpus --------------------------------------------------------------------------------------

std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char e = text[++i];
    if (e == 'r') out += '\r';
    if (e == 'n') out += '\n';
    if (e == 't') out += '\t';
    if (e == '0') out += '\0';
    if (e == '\\') out += '\\';
    if (e == 'x') {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    }
  }
  return out;
}

struct Case {
  std::string expected;  // statuses, comma-separated, "-" for none
  std::string name;
  std::string bytes;
};

std::vector<Case> LoadCorpus() {
  std::ifstream in(std::string(WRIGGLO_SOURCE_DIR) + "/tests/server/data/http_requests.txt");
  std::vector<Case> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t a = line.find('|');
    const size_t b = line.find('|', a + 1);
    cases.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), Unescape(line.substr(b + 1))});
  }
  return cases;
}

// What each request answered by the echo routes below is: "200 <method> <target> <body>"; any other
// answer is its status alone.
std::string Echo(const std::string& method, const std::string& target, const std::string& body) {
  return "200 " + method + " " + target + " " + body;
}

// llhttp's verdict on `bytes`, as the answers a server that frames by it must give: one per whole
// request, a 400 for the first it refuses (or that does not name exactly one host, where HTTP/1.1 asks
// for one), and nothing after a request that ends the connection.
std::vector<std::string> LlhttpVerdict(const std::string& bytes) {
  struct Message {
    std::string method, target, body, field;
    int hosts = 0;
    bool http11 = false;
    bool keepAlive = false;
  };
  struct State {
    std::vector<Message> done;
    Message current;
  } state;
  llhttp_settings_t settings;
  llhttp_settings_init(&settings);
  settings.on_message_begin = [](llhttp_t* p) {
    static_cast<State*>(p->data)->current = {};
    return 0;
  };
  settings.on_url = [](llhttp_t* p, const char* at, size_t n) {
    static_cast<State*>(p->data)->current.target.append(at, n);
    return 0;
  };
  settings.on_header_field = [](llhttp_t* p, const char* at, size_t n) {
    static_cast<State*>(p->data)->current.field.append(at, n);
    return 0;
  };
  settings.on_header_field_complete = [](llhttp_t* p) {
    Message& m = static_cast<State*>(p->data)->current;
    if (::strcasecmp(m.field.c_str(), "host") == 0) ++m.hosts;
    m.field.clear();
    return 0;
  };
  settings.on_body = [](llhttp_t* p, const char* at, size_t n) {
    static_cast<State*>(p->data)->current.body.append(at, n);
    return 0;
  };
  settings.on_message_complete = [](llhttp_t* p) {
    State& s = *static_cast<State*>(p->data);
    s.current.method = llhttp_method_name(static_cast<llhttp_method_t>(p->method));
    s.current.http11 = p->http_major == 1 && p->http_minor == 1;
    s.current.keepAlive = llhttp_should_keep_alive(p) && !p->upgrade;
    s.done.push_back(s.current);
    return 0;
  };
  llhttp_t parser;
  llhttp_init(&parser, HTTP_REQUEST, &settings);
  parser.data = &state;
  const llhttp_errno_t err = llhttp_execute(&parser, bytes.data(), bytes.size());
  std::vector<std::string> answers;
  for (const Message& m : state.done) {
    if (m.hosts > 1 || (m.http11 && m.hosts == 0)) {
      answers.push_back("400");
      return answers;
    }
    answers.push_back(Echo(m.method, m.target, m.body));
    if (!m.keepAlive) return answers;
  }
  if (err != HPE_OK && err != HPE_PAUSED_UPGRADE) answers.push_back("400");
  return answers;
}

// The answers in `raw`, in the form LlhttpVerdict gives; "!" marks bytes that are no answer.
std::vector<std::string> ParseAnswers(std::string_view raw) {
  std::vector<std::string> answers;
  while (!raw.empty()) {
    const size_t headEnd = raw.find("\r\n\r\n");
    if (!raw.starts_with("HTTP/1.1 ") || headEnd == std::string_view::npos) {
      answers.push_back("!");
      break;
    }
    const std::string status(raw.substr(9, 3));
    const std::string head(raw.substr(0, headEnd));
    size_t length = 0;
    if (const size_t at = head.find("Content-Length: "); at != std::string::npos)
      length = std::stoul(head.substr(at + 16));
    const std::string body(raw.substr(headEnd + 4, length));
    answers.push_back(status == "200" ? "200 " + body : status);
    raw.remove_prefix(std::min(raw.size(), headEnd + 4 + length));
  }
  return answers;
}

std::string Statuses(const std::vector<std::string>& answers) {
  if (answers.empty()) return "-";
  std::string out;
  for (const std::string& a : answers) out += (out.empty() ? "" : ",") + a.substr(0, a.find(' '));
  return out;
}

// A transport whose routes echo method, target and body; other routes of a test come on top.
class Transport : public ::testing::Test {
 protected:
  virtual HttpTransportOptions Options() { return {.workerThreads = 2, .ioThreads = 1}; }
  void SetUp() override {
    http_ = std::make_unique<HttpTransport>(Options());
    for (const char* method : {"GET", "POST", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
      http_->Route(method, "/echo.*", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(Echo(req.method, req.target, req.body).substr(4), "text/plain");
      });
    }
    http_->Route("GET", "/small", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("ok", "text/plain");
    });
    const auto big = [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'b'), "text/plain");
    };
    http_->Route("GET", "/big", big);
    http_->Route("GET", "/big-here", big, [](const httplib::Request&) { return true; });
    AddRoutes(*http_);
    port_ = http_->Start("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
  }
  virtual void AddRoutes(HttpTransport&) {}
  void TearDown() override { http_->Stop(); }

  std::unique_ptr<HttpTransport> http_;
  int port_ = 0;
};

TEST_F(Transport, FramesEveryRequestOfTheCorpusAsLlhttpDoes) {
  const std::vector<Case> cases = LoadCorpus();
  ASSERT_GE(cases.size(), 30u);
  int smuggling = 0;
  for (const Case& c : cases) {
    // The corpus's targets go to the echo routes.
    std::string bytes = c.bytes;
    for (const std::string from : {" /", "//x/"}) {
      for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + from.size() + 5))
        bytes.replace(at, from.size(), from + "echo/");
    }
    const std::vector<std::string> verdict = LlhttpVerdict(bytes);
    EXPECT_EQ(Statuses(verdict), c.expected) << c.name << ": llhttp's own verdict";

    RawClient client(port_);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.Send(bytes)) << c.name;
    client.FinishSending();
    const std::string raw = client.ReadUntilClosed(5000ms);
    EXPECT_TRUE(client.closed()) << c.name << ": the server keeps the connection after the client's FIN";
    EXPECT_EQ(ParseAnswers(raw), verdict) << c.name << "\n" << raw;
    if (c.name.starts_with("smuggling")) {
      ++smuggling;
      EXPECT_EQ(raw.find("smuggled"), std::string::npos) << c.name;
    }
  }
  EXPECT_EQ(smuggling, 2);
}

// Handlers that answer after they return: /later/<x> on the event thread and /later-worker/<x> on a
// worker hand their answer to a thread that gives it 20 ms later; /later/drop lets go of it unanswered;
// /later/hold keeps it for the test.
class TransportDeferred : public Transport {
 protected:
  void AddRoutes(HttpTransport& http) override {
    const auto later = [this](const httplib::Request& req, httplib::Response& res) {
      res.set_content("not this", "text/plain");
      std::optional<HttpTransport::Deferred> answer = HttpTransport::Defer();
      if (!answer || req.path == "/later/drop") return;
      std::lock_guard lock(mutex_);
      if (req.path == "/later/hold") {
        held_.push_back(*answer);
        return;
      }
      repliers_.push_back(std::async(std::launch::async, [answer = *answer, text = "late " + req.path] {
        std::this_thread::sleep_for(20ms);
        answer.Reply([text](httplib::Response& r) { r.set_content(text, "text/plain"); });
        answer.Reply([](httplib::Response& r) { r.set_content("twice", "text/plain"); });
      }));
    };
    http.Route("GET", "/later/.*", later, [](const httplib::Request&) { return true; });
    http.Route("GET", "/later-worker/.*", later);
  }
  void TearDown() override {
    for (auto& r : repliers_) r.wait();
    Transport::TearDown();
  }

  std::mutex mutex_;
  std::vector<std::future<void>> repliers_;
  std::vector<HttpTransport::Deferred> held_;
};

TEST_F(TransportDeferred, LaterAnswersKeepTheOrderOfPipelinedRequests) {
  RawClient client(port_);
  ASSERT_TRUE(
      client.Send("GET /later/a HTTP/1.1\r\nHost: x\r\n\r\nGET /small HTTP/1.1\r\nHost: x\r\n\r\n"
                  "GET /later-worker/b HTTP/1.1\r\nHost: x\r\n\r\nGET /later/drop HTTP/1.1\r\nHost: x\r\n\r\n"
                  "HEAD /later/c HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
  const std::string answers = client.ReadUntilClosed(5000ms);
  std::vector<size_t> at;
  for (const char* part : {"\r\n\r\nlate /later/a", "\r\n\r\nok", "\r\n\r\nlate /later-worker/b",
                           "HTTP/1.1 500 ", "HTTP/1.1 200 OK"})
    at.push_back(answers.find(part, at.empty() || at.back() == std::string::npos ? 0 : at.back() + 1));
  for (size_t i = 0; i < at.size(); ++i) EXPECT_NE(at[i], std::string::npos) << i << ":\n" << answers;
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << answers;
  EXPECT_EQ(answers.find("not this"), std::string::npos) << answers;
  EXPECT_EQ(answers.find("twice"), std::string::npos) << answers;
  EXPECT_TRUE(answers.ends_with("Connection: close\r\n\r\n")) << "HEAD answers carry no body:\n" << answers;
}

TEST_F(TransportDeferred, AnAnswerGivenAfterStopGoesNowhere) {
  RawClient client(port_);
  ASSERT_TRUE(client.Send("GET /later/hold HTTP/1.1\r\nHost: x\r\n\r\n"));
  for (auto until = Clock::now() + 3s; Clock::now() < until;) {
    std::lock_guard lock(mutex_);
    if (!held_.empty()) break;
  }
  http_->Stop();
  ASSERT_EQ(held_.size(), 1u);
  held_[0].Reply([](httplib::Response& r) { r.set_content("late", "text/plain"); });
  held_.clear();
  EXPECT_EQ(client.ReadUntilClosed(3000ms), "");
  EXPECT_FALSE(HttpTransport::Defer()) << "outside a handler there is nothing to defer";
}

class TransportWithSlowReaders : public Transport {
 protected:
  HttpTransportOptions Options() override {
    return {.workerThreads = 2, .ioThreads = 1, .writeDeadline = std::chrono::milliseconds(1000)};
  }
};

TEST_F(TransportWithSlowReaders, ClientsThatNeverReadStallNoOneAndAreClosed) {
  // Each pipelines far more large answers than the kernel's buffers hold, and never reads; half of them
  // ask for answers made by workers, half for answers made on the event thread.
  constexpr int kSlow = 8;
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < kSlow; ++i) {
    std::string pipelined;
    for (int r = 0; r < 300; ++r)
      pipelined +=
          i % 2 ? "GET /big HTTP/1.1\r\nHost: x\r\n\r\n" : "GET /big-here HTTP/1.1\r\nHost: x\r\n\r\n";
    slow.push_back(std::make_unique<RawClient>(port_, 4096));
    ASSERT_TRUE(slow.back()->connected());
    ASSERT_TRUE(slow.back()->Send(pipelined));
  }
  // Time for their answers to fill every buffer on the way: a transport whose workers wrote the answers
  // themselves would now have both workers stuck in a write.
  std::this_thread::sleep_for(300ms);
  httplib::Client normal("127.0.0.1", port_);
  normal.set_keep_alive(true);
  normal.set_read_timeout(5, 0);
  for (int i = 0; i < 40; ++i) {
    const auto start = Clock::now();
    auto r = normal.Get("/small", {{"Host", "x"}});
    ASSERT_TRUE(r) << "call " << i;
    EXPECT_EQ(r->body, "ok");
    EXPECT_LT(Clock::now() - start, 2s) << "call " << i;
  }
  // The slow readers' answers did not move for the write deadline: their connections are gone, the
  // normal one stays.
  const auto end = Clock::now() + 10s;
  while (http_->openConnections() > 1 && Clock::now() < end) std::this_thread::sleep_for(20ms);
  EXPECT_EQ(http_->openConnections(), 1);
}

class TransportCapped : public Transport {
 protected:
  HttpTransportOptions Options() override {
    return {.workerThreads = 2, .ioThreads = 1, .maxConnections = 4};
  }
};

TEST_F(TransportCapped, AFloodBeyondTheCapIsRefusedAtOnceWhileTheAcceptedKeepWorking) {
  std::vector<std::unique_ptr<RawClient>> accepted;
  for (int i = 0; i < 4; ++i) {
    accepted.push_back(std::make_unique<RawClient>(port_));
    ASSERT_TRUE(accepted.back()->Send("GET /small HTTP/1.1\r\nHost: x\r\n\r\n"));
    ASSERT_TRUE(accepted.back()->ReadAnswers(1, 2000ms).starts_with("HTTP/1.1 200 "));
  }
  // Four threads open 250 connections each, one after another, and read what they are told.
  std::atomic<bool> flooding{true};
  std::atomic<int> refused{0}, other{0};
  std::vector<std::thread> flood;
  for (int t = 0; t < 4; ++t) {
    flood.emplace_back([&] {
      for (int i = 0; i < 250; ++i) {
        RawClient extra(port_);
        // Refused before it sends anything: the refusal does not wait for a request.
        const std::string answer = extra.ReadUntilClosed(5000ms);
        (answer.starts_with("HTTP/1.1 503 ") && extra.closed() ? refused : other)++;
      }
    });
  }
  std::thread stop([&] {
    for (auto& t : flood) t.join();
    flooding = false;
  });
  int calls = 0;
  while (flooding || calls < 40) {
    RawClient& c = *accepted[calls % accepted.size()];
    const auto start = Clock::now();
    ASSERT_TRUE(c.Send("GET /small HTTP/1.1\r\nHost: x\r\n\r\n"));
    const std::string answer = c.ReadAnswers(1, 3000ms);
    ASSERT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << "call " << calls << ": " << answer;
    EXPECT_LT(Clock::now() - start, 2s) << "call " << calls;
    ++calls;
  }
  stop.join();
  EXPECT_EQ(refused, 1000);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(http_->openConnections(), 4);
}

// --- The standalone server out of descriptors ---------------------------------------------------------

// wrigglo-title-server run with at most `files` descriptors (soft and hard), its port read from its
// first line of output.
class LimitedServer {
 public:
  explicit LimitedServer(rlim_t files) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const rlimit limit{files, files};
      ::setrlimit(RLIMIT_NOFILE, &limit);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      ::execl(WRIGGLO_TITLE_SERVER, WRIGGLO_TITLE_SERVER, "--port", "0", "--db", ":memory:", "--quiet",
              "--threads", "2", "--io-threads", "1", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char c = 0;
    pollfd p{out[0], POLLIN, 0};
    while (text.find('\n') == std::string::npos && ::poll(&p, 1, 10000) > 0 && ::read(out[0], &c, 1) == 1)
      text += c;
    ::close(out[0]);
    if (const size_t colon = text.rfind(':'); text.starts_with("listening on ") && colon != std::string::npos)
      port_ = std::stoi(text.substr(colon + 1));
  }
  ~LimitedServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  int port() const { return port_; }
  // Processor time (user and system) the process has used.
  std::chrono::milliseconds CpuTime() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i >= 14) ticks += std::stol(field);
    return std::chrono::milliseconds(ticks * 1000 / ::sysconf(_SC_CLK_TCK));
  }
  int OpenDescriptors() const {
    const std::filesystem::path dir = "/proc/" + std::to_string(pid_) + "/fd";
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), {}));
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

TEST(TransportOutOfDescriptors, RefusesWith503AndDoesNotSpinThenServesAgain) {
  constexpr rlim_t kFiles = 48;
  LimitedServer server(kFiles);
  ASSERT_GT(server.port(), 0);
  // Far more connections than the server has descriptors; each asks once and stays open.
  std::vector<std::unique_ptr<RawClient>> clients;
  int served = 0, refused = 0, unanswered = 0;
  for (int i = 0; i < 80; ++i) {
    clients.push_back(std::make_unique<RawClient>(server.port()));
    clients.back()->Send("GET /generate_204 HTTP/1.1\r\nHost: x\r\n\r\n");
    const std::string answer = clients.back()->ReadAnswers(1, 3000ms);
    if (answer.starts_with("HTTP/1.1 204 ")) {
      ++served;
    } else if (answer.starts_with("HTTP/1.1 503 ")) {
      ++refused;
    } else {
      ++unanswered;
    }
  }
  EXPECT_GT(served, 10);
  EXPECT_GT(refused, 10);
  EXPECT_EQ(unanswered, 0);
  // Every descriptor in use: a loop that kept trying to accept would use a whole processor.
  const auto cpu = server.CpuTime();
  std::this_thread::sleep_for(1s);
  EXPECT_LT(server.CpuTime() - cpu, 500ms);
  // Once the clients leave, the server answers again.
  clients.clear();
  const auto end = Clock::now() + 10s;
  while (server.OpenDescriptors() > static_cast<int>(kFiles) - 8 && Clock::now() < end)
    std::this_thread::sleep_for(20ms);
  RawClient after(server.port());
  after.Send("GET /generate_204 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_TRUE(after.ReadUntilClosed(3000ms).starts_with("HTTP/1.1 204 "));
}

// --- The title server ---------------------------------------------------------------------------------

class TitleTransport : public ServerFixture {};

TEST_F(TitleTransport, ARequestSentWithTheClientsFinIsAnswered) {
  RawClient client(server_->port());
  const std::string login = R"({"TitleId":"t","CustomId":"fin","CreateAccount":true})";
  ASSERT_TRUE(
      client.Send("POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                  "Content-Length: " +
                  std::to_string(login.size()) + "\r\n\r\n" + login));
  client.FinishSending();
  const std::string answer = client.ReadUntilClosed(5000ms);
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << answer;
  EXPECT_NE(answer.find("SessionTicket"), std::string::npos);
  EXPECT_TRUE(client.closed());
}

}  // namespace
}  // namespace wr::server::testing
