/*
 * Runs HttpClient against servers on the loopback interface and checks what its completion
 * handlers receive. Requests are started on the test's thread, and their answers wait in a queue
 * until Pump runs the handlers on the calling thread. Tests therefore either pump until a
 * condition holds, or wait for queued answers and then pump once. Completion handlers write to
 * plain locals, while server handlers run on other threads and share state through atomics, a
 * mutex or a Gate. Where a server handler is held at a Gate, the test opens it before any
 * assertion that could end the test early.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "tests/platform/net/LoopbackServer.h"

namespace wr::net {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::PumpUntil;
using test::WaitQueued;

// A latch the server's handlers wait on; bounded so a failing test cannot hang the server.
class Gate {
 public:
  // The gate stays open once opened, so a Wait that starts later returns at once. The flag is set
  // under the mutex so that a waiter cannot miss the change between testing it and going to sleep.
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    cv_.notify_all();
  }
  // The predicate covers both a spurious wake-up and an Open that came first. The result is false
  // when the limit passes with the gate still closed.
  bool Wait(std::chrono::seconds limit = 10s) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, limit, [&] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};

// Counts the calls as well as keeping the last response, so a handler that runs twice shows up.
struct Outcome {
  int calls = 0;
  HttpResponse response;
  // The returned handler holds a pointer to this Outcome, which must stay where it is for as long
  // as a Pump could still run the handler.
  HttpCompletion Handler() {
    return [this](const HttpResponse& r) {
      ++calls;
      response = r;
    };
  }
};

TEST(NetHttpClient, GetPostAndPutCarryBodiesAndHeadersBothWays) {
  LoopbackServer s;
  // Sends back what the server received, as JSON, so the test can check the request side through
  // the response body.
  auto echo = [](const httplib::Request& req, httplib::Response& res) {
    nlohmann::json j{{"method", req.method},
                     {"body", req.body},
                     {"contentType", req.get_header_value("Content-Type")},
                     {"test", req.get_header_value("X-Test")}};
    res.set_header("X-Reply", "yes");
    res.set_content(j.dump(), "application/json");
  };
  // The routes are registered before Start, so no request can arrive ahead of its handler.
  s.server().Get("/echo", echo);
  s.server().Post("/echo", echo);
  s.server().Put("/echo", echo);
  s.Start();

  HttpClient http;
  Outcome get, post, put;
  http.Get(s.Url("/echo"), {{"X-Test", "g"}}, get.Handler());
  http.PostJson(s.Url("/echo"), R"({"a":1})", {{"X-Test", "p"}}, post.Handler());
  // Passes a Content-Type of its own, which must reach the server in place of the plain
  // "application/json" that PostJson supplies above.
  http.PutJson(s.Url("/echo"), R"({"GamerTag":"x"})",
               {{"X-Test", "u"}, {"Content-Type", "application/json; charset=utf-8"}}, put.Handler());
  ASSERT_TRUE(PumpUntil(http, [&] { return get.calls && post.calls && put.calls; }));

  struct Expect {
    // A reference, so the table looks at the outcomes that the handlers filled in and not at
    // copies.
    Outcome& outcome;
    std::string method, body, contentType, test;
  };
  const Expect expects[] = {
      {get, "GET", "", "", "g"},
      {post, "POST", R"({"a":1})", "application/json", "p"},
      {put, "PUT", R"({"GamerTag":"x"})", "application/json; charset=utf-8", "u"},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.method);
    const HttpResponse& r = e.outcome.response;
    EXPECT_EQ(e.outcome.calls, 1);
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.ok());
    // The server sent "X-Reply": header names are looked up without regard to case.
    EXPECT_EQ(r.Header("x-REPLY").value_or(""), "yes");
    const auto body = ParseJson(r.body);
    ASSERT_TRUE(body);
    EXPECT_EQ((*body)["method"], e.method);
    EXPECT_EQ((*body)["body"], e.body);
    EXPECT_EQ((*body)["contentType"], e.contentType);
    EXPECT_EQ((*body)["test"], e.test);
  }
}

TEST(NetHttpClient, ErrorStatusIsAProtocolErrorThatKeepsItsBody) {
  LoopbackServer s;
  s.server().Get("/boom", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("<html>oops</html>", "text/html");
  });
  s.Start();

  HttpClient http;
  Outcome missing, boom;
  // No route is registered for this path, so the server itself answers 404.
  http.Get(s.Url("/nothing-here"), {}, missing.Handler());
  http.Get(s.Url("/boom"), {}, boom.Handler());
  ASSERT_TRUE(PumpUntil(http, [&] { return missing.calls && boom.calls; }));
  EXPECT_EQ(missing.response.status, 404);
  EXPECT_EQ(missing.response.result(), HttpResult::ProtocolError);
  // The exchange completed, so the transport reports no error. The status alone makes this a
  // ProtocolError.
  EXPECT_EQ(missing.response.transportError, TransportError::None);
  EXPECT_EQ(boom.response.status, 500);
  EXPECT_EQ(boom.response.result(), HttpResult::ProtocolError);
  EXPECT_EQ(boom.response.body, "<html>oops</html>");
}

TEST(NetHttpClient, ClosedPortIsAConnectionError) {
  // Take a free port and close it again: nothing listens there.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves the port at 0, which asks the system to pick a free one. getsockname
  // then reads back which port it was. The socket is bound but never listens, so connecting to
  // that port is refused.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);

  HttpClient http;
  Outcome o;
  // sin_port is in network byte order and has to be converted before it is printed.
  http.Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", {}, o.Handler());
  ASSERT_TRUE(PumpUntil(http, [&] { return o.calls > 0; }));
  EXPECT_EQ(o.response.result(), HttpResult::ConnectionError);
  EXPECT_EQ(o.response.transportError, TransportError::Connect);
  // No HTTP answer arrived, so there is no status to report.
  EXPECT_EQ(o.response.status, 0);
  EXPECT_FALSE(o.response.error.empty());
}

TEST(NetHttpClient, SlowAnswerTimesOut) {
  LoopbackServer s;
  Gate release;
  s.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    release.Wait();
    res.set_content("late", "text/plain");
  });
  s.Start();

  // The connection to the loopback server is made quickly, so the total limit of 200 ms is the one
  // that ends the request, long before the handler's own 10 s limit.
  HttpClient http(HttpClient::Options{.connectTimeoutMs = 5000, .totalTimeoutMs = 200});
  Outcome o;
  http.Get(s.Url("/slow"), {}, o.Handler());
  // The result is kept and asserted only after the gate is open. A failing ASSERT returns from the
  // test at once, and the server's handler would then stay blocked until its limit.
  const bool finished = PumpUntil(http, [&] { return o.calls > 0; });
  release.Open();
  ASSERT_TRUE(finished);
  EXPECT_EQ(o.response.transportError, TransportError::Timeout);
  EXPECT_EQ(o.response.result(), HttpResult::ConnectionError);
  EXPECT_TRUE(o.response.body.empty());
}

// A scripted run's pump waits for the answers in flight, so an answer lands in the first pump after its
// request however slow the server is; with the wait off the same pump finds nothing yet.
TEST(NetHttpClient, AnswerWaitMakesThePumpAfterARequestRunItsAnswer) {
  LoopbackServer s;
  s.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(150ms);
    res.set_content("late", "text/plain");
  });
  s.Start();

  HttpClient http;
  Outcome plain;
  http.Get(s.Url("/slow"), {}, plain.Handler());
  // This pump comes right after the request, while the server sleeps for 150 ms, so it finds an
  // empty queue.
  http.Pump();
  EXPECT_EQ(plain.calls, 0) << "without a wait the answer is not there yet";
  ASSERT_TRUE(PumpUntil(http, [&] { return plain.calls > 0; }));

  // An upper bound, well above the server's 150 ms. A single Pump now blocks until the answer is
  // there, which is why no PumpUntil follows.
  http.SetAnswerWait(2000ms);
  Outcome waited;
  http.Get(s.Url("/slow"), {}, waited.Handler());
  http.Pump();
  EXPECT_EQ(waited.calls, 1);
  EXPECT_EQ(waited.response.body, "late");

  // A refused connection is an answer too: the pump after it runs the failure.
  http.SetAnswerWait(50ms);
  Outcome refused;
  http.Get("http://127.0.0.1:9/", {}, refused.Handler());
  http.Pump();
  EXPECT_EQ(refused.calls, 1);
  EXPECT_EQ(refused.response.result(), HttpResult::ConnectionError);
}

TEST(NetHttpClient, CompletionsRunOnlyInsidePumpOnThePumpingThread) {
  LoopbackServer s;
  s.server().Get("/a",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("a", "text/plain"); });
  s.Start();

  HttpClient http;
  int calls = 0;
  bool doneInsideHandler = false;
  std::thread::id handlerThread;
  // Declared ahead of the request because the handler reads it. Get has returned and assigned it
  // by the time a Pump can run the handler.
  AsyncOperationPtr op;
  op = http.Get(s.Url("/a"), {}, [&](const HttpResponse& r) {
    ++calls;
    // Records the state as the handler sees it: the operation must already be marked done when its
    // handler runs.
    doneInsideHandler = op->isDone;
    handlerThread = std::this_thread::get_id();
    EXPECT_EQ(r.body, "a");
  });
  ASSERT_TRUE(op);
  EXPECT_EQ(http.Outstanding(), 1u);
  // Waits for the answer to reach the queue without pumping, so the checks that follow can show
  // that arrival alone runs nothing.
  ASSERT_TRUE(WaitQueued(http, 1));
  // The answer is here, but nothing runs before Pump.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(op->isDone);
  http.Pump();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(doneInsideHandler);
  EXPECT_EQ(handlerThread, std::this_thread::get_id());
  EXPECT_EQ(http.Outstanding(), 0u);
  // An entry leaves the queue when its handler runs, so a second Pump must not call it again.
  http.Pump();
  EXPECT_EQ(calls, 1);
}

TEST(NetHttpClient, CompletionsRunInArrivalOrderNotRequestOrder) {
  LoopbackServer s;
  // Two gates fix the arrival order against the request order. The first answer is released only
  // after the second one is known to be in the queue.
  Gate first, second;
  s.server().Get("/first", [&](const httplib::Request&, httplib::Response& res) {
    first.Wait();
    res.set_content("first", "text/plain");
  });
  s.server().Get("/second", [&](const httplib::Request&, httplib::Response& res) {
    second.Wait();
    res.set_content("second", "text/plain");
  });
  s.Start();

  HttpClient http;
  std::vector<std::string> order;
  auto record = [&](const HttpResponse& r) { order.push_back(r.body); };
  http.Get(s.Url("/first"), {}, record);
  http.Get(s.Url("/second"), {}, record);
  second.Open();
  // Kept in a variable so that the other gate is opened before the assertion can leave the test.
  const bool secondArrived = WaitQueued(http, 1);
  first.Open();
  ASSERT_TRUE(secondArrived);
  ASSERT_TRUE(WaitQueued(http, 2));
  http.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST(NetHttpClient, ManyRequestsAreInFlightAtOnce) {
  constexpr int kCount = 24;
  LoopbackServer s;
  std::mutex mutex;
  std::condition_variable cv;
  int arrived = 0;
  // Each answer waits until every request has reached the server, which only happens if the client
  // runs them side by side.
  s.server().Get("/together", [&](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(mutex);
    ++arrived;
    cv.notify_all();
    // Waiting releases the mutex, which lets the other handlers in to raise the count. If the rest
    // never arrive, the answer after 10 s is "alone", and the test fails instead of hanging.
    const bool all = cv.wait_for(lock, 10s, [&] { return arrived >= kCount; });
    res.set_content(all ? "together" : "alone", "text/plain");
  });
  s.Start();

  HttpClient::Options options;
  options.maxConnectionsPerHost = kCount;  // one host here; the cap is tested on its own below
  HttpClient http(options);
  std::vector<std::string> bodies;
  for (int i = 0; i < kCount; ++i) {
    // No lock is needed around bodies: the handlers run inside Pump on the test's thread.
    http.Get(s.Url("/together"), {}, [&](const HttpResponse& r) { bodies.push_back(r.body); });
  }
  ASSERT_TRUE(PumpUntil(
      http, [&] { return bodies.size() == kCount; }, 30s));
  EXPECT_EQ(std::count(bodies.begin(), bodies.end(), "together"), kCount);
}

TEST(NetHttpClient, OfflineSwitchFailsNewRequestsInTheNextPump) {
  LoopbackServer s;
  // Raised on a server thread and read on the test's thread, hence atomic.
  std::atomic<int> hits = 0;
  s.server().Get("/ping", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("pong", "text/plain");
  });
  s.Start();

  HttpClient http;
  http.SetNetworkAvailable(false);
  EXPECT_FALSE(http.IsNetworkAvailable());
  Outcome offline;
  // Even a failure known at once is not delivered from inside Get. It goes through the queue like
  // an answer, so callers see the same order of events online and offline.
  AsyncOperationPtr op = http.Get(s.Url("/ping"), {}, offline.Handler());
  EXPECT_EQ(offline.calls, 0);
  EXPECT_FALSE(op->isDone);
  http.Pump();
  EXPECT_EQ(offline.calls, 1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(offline.response.transportError, TransportError::Offline);
  EXPECT_EQ(offline.response.result(), HttpResult::ConnectionError);
  EXPECT_EQ(offline.response.error, "Network is unavailable");
  // The request failed before anything was sent to the server, although the server was running.
  EXPECT_EQ(hits, 0);

  http.SetNetworkAvailable(true);
  Outcome online;
  http.Get(s.Url("/ping"), {}, online.Handler());
  ASSERT_TRUE(PumpUntil(http, [&] { return online.calls > 0; }));
  EXPECT_EQ(online.response.body, "pong");
  EXPECT_EQ(hits, 1);
}

TEST(NetHttpClient, HandlerQueueSurvivesChainingAndThrowingHandlers) {
  HttpClient http;
  std::vector<std::string> order;
  // Complete queues a finished response without any network traffic, so no server is needed here.
  // The handler first chains another response and then throws, and "two" must still run in the
  // same Pump.
  http.Complete(HttpResponse::Failed(TransportError::Offline, "one"), [&](const HttpResponse& r) {
    order.push_back(r.error);
    // Started from a handler: waits for the next Pump.
    http.Complete(HttpResponse::Failed(TransportError::Offline, "chained"),
                  [&](const HttpResponse& c) { order.push_back(c.error); });
    throw std::runtime_error("handler fault");
  });
  http.Complete(HttpResponse::Failed(TransportError::Offline, "two"),
                [&](const HttpResponse& r) { order.push_back(r.error); });
  http.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"one", "two"}));
  // A Pump handles the entries that were queued when it began, which is why "chained" runs only
  // now. A handler that keeps starting new work therefore cannot hold one Pump forever.
  http.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"one", "two", "chained"}));
}

TEST(NetHttpClient, HeaderWithLineBreakIsRefused) {
  LoopbackServer s;
  std::atomic<int> hits = 0;
  s.server().Get("/h", [&](const httplib::Request&, httplib::Response&) { ++hits; });
  s.Start();

  HttpClient http;
  Outcome o;
  // CR LF ends a header line, so sent as it stands this value would become two headers, the second
  // one X-Injected. The request must fail without reaching the server.
  http.Get(s.Url("/h"), {{"X-Authorization", "ticket\r\nX-Injected: 1"}}, o.Handler());
  ASSERT_TRUE(PumpUntil(http, [&] { return o.calls > 0; }));
  EXPECT_EQ(o.response.result(), HttpResult::ConnectionError);
  EXPECT_EQ(hits, 0);
}

TEST(NetHttpClient, AddressWithUserInfoIsRefusedBeforeSending) {
  LoopbackServer s;
  std::atomic<int> hits = 0;
  s.server().Get("/h", [&](const httplib::Request&, httplib::Response&) { ++hits; });
  s.server().Get("/to-user-info", [&](const httplib::Request&, httplib::Response& res) {
    // What stands before the @ is user-info, user "localhost" with password "1", and the host is
    // the part after it. The address would reach this very server, so hits staying at 0 means that
    // the client refused it.
    res.set_redirect("http://localhost:1@127.0.0.1:" + std::to_string(s.port()) + "/h");
  });
  s.Start();

  HttpClient http;
  Outcome o;
  http.Get("http://localhost:1@127.0.0.1:" + std::to_string(s.port()) + "/h", {}, o.Handler());
  ASSERT_TRUE(PumpUntil(http, [&] { return o.calls > 0; }));
  EXPECT_EQ(o.response.result(), HttpResult::ConnectionError);
  EXPECT_NE(o.response.error.find("user-info"), std::string::npos) << o.response.error;
  EXPECT_EQ(hits, 0);

  // Nor may a redirect bring one in.
  Outcome redirected;
  // The first address is an ordinary one and gets its answer. Only the redirect target carries
  // user-info, so the check has to apply to the following hop as well.
  http.Get(s.Url("/to-user-info"), {}, redirected.Handler());
  ASSERT_TRUE(PumpUntil(http, [&] { return redirected.calls > 0; }));
  EXPECT_EQ(redirected.response.result(), HttpResult::ConnectionError) << redirected.response.status;
  EXPECT_EQ(hits, 0);
}

// A raw server that answers the first request on each connection and keeps the connection open, then
// reads the next request on it and hangs up without answering: a kept-alive connection that dies after
// the server has acted. It counts the requests it has read, by path.
class DroppingServer {
 public:
  // Binds to port 0 and reads back the port the system chose. The socket listens before the thread
  // starts, so a client may connect as soon as the constructor returns: the backlog holds the
  // connection until accept takes it.
  DroppingServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~DroppingServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    // The accepting thread must have ended before serving_ is walked, since it is the one that
    // appends to it.
    thread_.join();
    // The client is gone by now, so every connection has been closed and each server thread ends.
    for (std::thread& t : serving_) t.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Takes the lock because the serving threads may be adding paths at the same time.
  int Seen(const std::string& path) {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(seen_.begin(), seen_.end(), path));
  }
  int connections() const { return connections_; }

 private:
  void Run() {
    for (;;) {
      // Blocks until a client connects. The destructor shuts the listener down, which makes accept
      // fail and ends the loop.
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) return;
      ++connections_;
      serving_.emplace_back([this, fd] { Serve(fd); });
    }
  }
  // Reads one request (headers and a Content-Length body); its path, or "" when the peer closed.
  static std::string ReadRequest(int fd) {
    std::string data;
    char buf[4096];
    size_t end = std::string::npos;
    // One recv may return only part of a request, so data is collected until the blank line that
    // ends the headers has arrived.
    while ((end = data.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return "";
      data.append(buf, size_t(n));
    }
    // Stays 0 for a request without a Content-Length, such as a GET, so no body is waited for. The
    // 16 below is the length of "Content-Length: ", and stoul stops at the line end behind the
    // digits.
    size_t length = 0;
    if (const size_t at = data.find("Content-Length: "); at != std::string::npos)
      length = std::stoul(data.substr(at + 16));
    // The whole request is the header text up to end, the four bytes of the blank line, and the
    // body. With end at 100 and a body of 2 bytes, reading goes on until 106 bytes are there.
    while (data.size() < end + 4 + length) {
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return "";
      data.append(buf, size_t(n));
    }
    const size_t space = data.find(' ');
    // Cuts the path from between the first two spaces. In "POST /add HTTP/1.1" they are at 4 and
    // 9, so 9 - 4 - 1 = 4 characters from position 5 give "/add".
    return data.substr(space + 1, data.find(' ', space + 1) - space - 1);
  }
  void Serve(int fd) {
    // n counts the requests on this one connection: request 0 is answered, and request 1 is
    // recorded and then dropped.
    for (int n = 0;; ++n) {
      const std::string path = ReadRequest(fd);
      if (path.empty()) break;
      {
        // Recorded before the decision to hang up, so that a dropped request still counts as one
        // the server acted on.
        std::lock_guard lock(mutex_);
        seen_.push_back(path);
      }
      if (n > 0) break;  // acted on it, then the connection dies
      // The Content-Length tells the client where the answer ends, so it can keep the connection
      // for its next request without waiting for a close.
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";
      // MSG_NOSIGNAL turns writing to a closed connection into an error return. Without it,
      // SIGPIPE could end the whole test program.
      if (::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL) < 0) break;
    }
    ::close(fd);
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::vector<std::thread> serving_;  // touched by the accepting thread only, then by the destructor
  std::atomic<int> connections_ = 0;
  std::mutex mutex_;
  std::vector<std::string> seen_;
};

TEST(NetHttpClient, ChangingCallIsNeverResentAfterAKeptAliveConnectionDies) {
  for (const bool safeToRepeat : {true, false}) {
    SCOPED_TRACE(safeToRepeat ? "safe to repeat" : "not safe to repeat");
    // The server is declared before the client, so the client is destroyed first and closes its
    // connections. The server's destructor relies on that to join its threads.
    DroppingServer s;
    HttpClient http;
    Outcome first;
    // Uses up the one answer that this connection gives and leaves it open in the client, so the
    // next request sent on it will be read and dropped.
    http.Get(s.Url("/warm"), {}, first.Handler());
    ASSERT_TRUE(PumpUntil(http, [&] { return first.calls > 0; }));
    ASSERT_TRUE(first.response.ok()) << first.response.error;

    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = s.Url("/add");
    request.body = "{}";
    // With true, the POST goes out on the warm connection, is read and dropped, and is sent again
    // on a new connection that answers it. With false, it starts on a fresh connection, where it
    // is the first request and gets its answer, so the server reads it once.
    request.safeToRepeat = safeToRepeat;
    Outcome second;
    http.Send(std::move(request), second.Handler());
    ASSERT_TRUE(PumpUntil(http, [&] { return second.calls > 0; }));
    if (safeToRepeat) {
      // What curl does by itself on the reused connection: the server got the call twice.
      EXPECT_EQ(s.Seen("/add"), 2);
      EXPECT_TRUE(second.response.ok());
    } else {
      EXPECT_EQ(s.Seen("/add"), 1);
      EXPECT_EQ(s.connections(), 2) << "the call did not get a connection of its own";
      EXPECT_TRUE(second.response.ok()) << second.response.error;
    }
  }
}

TEST(NetHttpClient, DestroyedClientRunsNoHandlerOfRequestsInFlight) {
  LoopbackServer s;
  Gate release;
  s.server().Get("/hold", [&](const httplib::Request&, httplib::Response& res) {
    release.Wait(5s);
    res.set_content("x", "text/plain");
  });
  s.Start();

  int calls = 0;
  {
    // The inner scope destroys the client with one request held at the server and one finished
    // response still in the queue. Neither handler may run, not even the one that was ready.
    HttpClient http;
    http.Get(s.Url("/hold"), {}, [&](const HttpResponse&) { ++calls; });
    http.Complete(HttpResponse{}, [&](const HttpResponse&) { ++calls; });
  }
  // Opened only after the client is gone, so the first request is still unanswered during the
  // destruction.
  release.Open();
  EXPECT_EQ(calls, 0);
}

// A self-signed certificate for 127.0.0.1, written as PEM files.
struct SelfSignedCert {
  std::filesystem::path dir, cert, key;
  // Makes a key pair, fills in a certificate, signs it with the same key and writes both as files,
  // because the TLS server takes paths.
  SelfSignedCert() {
    // The process id keeps test programs that run at the same time out of each other's directory.
    dir = std::filesystem::temp_directory_path() / ("wrigglo-net-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    cert = dir / "cert.pem";
    key = dir / "key.pem";
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x = X509_new();
    // The version field counts from zero, so 2 means X.509 version 3.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from now and for 3600 seconds, so the certificate has not expired when the client sees
    // it.
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, pkey);
    // This name belongs to the certificate, so it is changed in place and not freed separately.
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(x, name);
    // The signature covers the fields set above, so signing has to come last.
    X509_sign(x, pkey, EVP_sha256());
    FILE* f = std::fopen(cert.c_str(), "w");
    PEM_write_X509(f, x);
    std::fclose(f);
    f = std::fopen(key.c_str(), "w");
    // No cipher and no passphrase: the key is written unencrypted, so the server can load it
    // without a prompt.
    PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    X509_free(x);
    EVP_PKEY_free(pkey);
  }
  ~SelfSignedCert() { std::filesystem::remove_all(dir); }
};

TEST(NetHttpClient, UntrustedCertificateIsRefused) {
  // Declared before the server, so the files are there when the server loads them and are removed
  // only after it is gone.
  SelfSignedCert tls;
  LoopbackServer s(std::make_unique<httplib::SSLServer>(tls.cert.c_str(), tls.key.c_str()));
  std::atomic<int> hits = 0;
  s.server().Get("/secure", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("secret", "text/plain");
  });
  s.Start();

  HttpClient http;
  Outcome o;
  http.Get(s.Url("/secure", "https"), {}, o.Handler());
  ASSERT_TRUE(PumpUntil(http, [&] { return o.calls > 0; }));
  // The handshake fails before an HTTP request is sent, which is why the route's counter stays at
  // 0 and no body arrives.
  EXPECT_EQ(o.response.transportError, TransportError::Tls) << o.response.error;
  EXPECT_TRUE(o.response.body.empty());
  EXPECT_EQ(hits, 0);
}

}  // namespace
}  // namespace wr::net

namespace wr::net {
namespace {

TEST(NetHttpClient, ConnectionsToOneHostAreCapped) {
  LoopbackServer s;
  // inFlight is the number of handlers running now, and most is the highest such number seen so
  // far.
  std::atomic<int> inFlight{0}, most{0};
  s.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    const int now = ++inFlight;
    // Raises the maximum without a lock. When the exchange fails, seen is reloaded with the
    // current value: with now at 3 and seen at 1, another thread may store 2 first, and the loop
    // then tries again from 2. It stops once the stored maximum is at least now.
    int seen = most.load();
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
    // Keeps each request open long enough to overlap with others. With 12 requests and at most 3
    // at a time, this makes at least four rounds.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    // Lowered before the handler returns and the answer goes out, so a request that the client
    // starts afterwards is not counted together with this one.
    --inFlight;
    res.set_content("ok", "text/plain");
  });
  s.Start();

  HttpClient::Options options;
  options.maxConnectionsPerHost = 3;
  HttpClient http(options);
  constexpr int kRequests = 12;
  int ok = 0, answered = 0;
  for (int i = 0; i < kRequests; ++i) {
    http.Get(s.Url("/slow"), {}, [&](const HttpResponse& r) {
      ++answered;
      // Adds 1 only for a good answer, while answered counts failures too. The wait therefore ends
      // even if some requests fail, and the check on ok then shows it.
      ok += r.ok() && r.body == "ok";
    });
  }
  ASSERT_TRUE(test::PumpUntil(http, [&] { return answered == kRequests; }));
  EXPECT_EQ(ok, kRequests);  // the others waited for a connection rather than failing
  EXPECT_LE(most.load(), 3);
  EXPECT_GE(most.load(), 2);  // and the cap still lets requests run side by side
}

}  // namespace
}  // namespace wr::net
