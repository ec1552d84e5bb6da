#pragma once
// The title server's HTTP/1.1 transport. Event threads own every socket: they accept, read, parse
// (llhttp, strict) and write; a pool of workers runs handlers and hands back the bytes of each answer
// (handlers that never wait may run on the event thread itself, and a handler may leave its answer
// for later, e.g. for when a store write is committed, see Defer()). A worker never waits on a socket:
// answers are queued to their connection and written as the socket drains; a client that leaves its
// answers unread gets no more until it reads, and is closed when its queue passes a bound or does not
// move for a deadline. Idle kept-alive connections and clients that send slowly hold no worker (a
// request must arrive whole within a deadline); open connections are capped, and a connection beyond
// the cap is refused by the accepting thread alone with a ready-made 503, so refusals take nothing from
// the served ones. Handlers read cpp-httplib's Request and fill its Response, as they would under that
// library's own server.
//
//   HttpTransport http({.workerThreads = 8});
//   http.Route("GET", "/hello", [](const httplib::Request&, httplib::Response& res) {
//     res.set_content("hi", "text/plain");
//   });
//   int port = http.Start("127.0.0.1", 0);  // -1 when it cannot bind
//   ...
//   http.Stop();
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wr::server {

struct HttpTransportOptions {
  // Threads that run handlers. Connections waiting for their next request do not hold one.
  int workerThreads = 16;
  // Threads that own the connections' sockets (reading, parsing, writing). Usually 1-4.
  int ioThreads = 2;
  // Open connections beyond this are answered 503 with "Connection: close" at once.
  int maxConnections = 256;
  // A request (head and body) must arrive whole within this time of its first byte; else 408 and close.
  std::chrono::milliseconds requestDeadline{10000};
  // A kept-alive connection with no request for this long is closed.
  std::chrono::milliseconds keepAliveIdle{5000};
  // A connection with answers waiting to be written that takes none of them for this long is closed.
  std::chrono::milliseconds writeDeadline{10000};
  // While the kernel holds back a connection's answers, its next requests wait unread; answers queued
  // beyond what the kernel buffers that pass this many bytes (besides the newest answer, which may be a
  // large file on its way) close the connection. So a client that
  // sends requests and never reads costs one socket buffer of answers, then holds only its connection
  // until the write deadline.
  size_t maxQueuedAnswerBytes = 256 * 1024;
  // The kernel's send buffer of each connection (SO_SNDBUF; the kernel doubles it), 0 for the kernel's
  // own, which grows to megabytes. Every answer the kernel buffers for a client that pipelines and
  // never reads is work done for nobody, on the event thread the other connections share: a small
  // buffer keeps that work short (at 32 KiB, about 200 small answers per such client). Large answers
  // are written as the socket drains.
  size_t socketSendBuffer = 32 * 1024;
  size_t maxHeadBytes = 16 * 1024;
  size_t maxBodyBytes = 64 * 1024;
  int listenBacklog = 1024;
};

class HttpTransport {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  using ExceptionHandler =
      std::function<void(const httplib::Request&, httplib::Response&, std::exception_ptr)>;

  explicit HttpTransport(HttpTransportOptions options = {});
  ~HttpTransport();  // stops
  HttpTransport(const HttpTransport&) = delete;
  HttpTransport& operator=(const HttpTransport&) = delete;

  // Says of a request whether its handler can run on the event thread that read it: only when the
  // handler never waits (no store writes, no locks held by slow work, no blocking log). Saves two
  // thread hand-overs per request; a wrong "true" costs the connections of that thread time, not
  // correctness. Runs on the event thread, with Request::matches filled.
  using EventThreadTest = std::function<bool(const httplib::Request&)>;

  // A handler for `method` ("GET", "POST", "PUT") on paths matching `pattern` (an ECMAScript regular
  // expression over the whole decoded path; its groups are in Request::matches). HEAD runs the GET
  // handler and sends no body. Without `onEventThread` (or when it says false) a worker runs it. Routes
  // are set up before Start().
  void Route(const std::string& method, const std::string& pattern, Handler handler,
             EventThreadTest onEventThread = {});
  // The same for the paths `test` accepts (Request::matches stays empty): for routes asked for so often
  // that their regular expression would cost a share of the call.
  using PathTest = std::function<bool(std::string_view path)>;
  void RouteWhere(const std::string& method, PathTest test, Handler handler,
                  EventThreadTest onEventThread = {});
  // Called when a handler throws; it fills the answer. Without one the answer is a bare 500.
  void SetExceptionHandler(ExceptionHandler handler);

  // Binds host:port (0: a free port) and starts answering. The bound port, or -1.
  int Start(const std::string& host, int port);
  // Closes the listener and every connection and joins every thread. Safe to call twice.
  void Stop();
  // Closes the listening socket and every connection (one being answered is closed after its answer);
  // Listen() binds the same port again. False when it cannot.
  void StopListening();
  bool Listen();

  int openConnections() const;

  // An answer given after its handler has returned (say, once a store write is committed), from any
  // thread: Reply(fill) runs `fill` on the connection's event thread to make the answer. The connection
  // waits for it as it waits for a worker. Copies share one answer; only the first Reply counts, and
  // when the last copy is gone without one the client gets a bare 500. After Stop() a Reply goes
  // nowhere.
  class Deferred {
   public:
    void Reply(std::function<void(httplib::Response&)> fill) const;
    struct State;
    explicit Deferred(std::shared_ptr<State> state) : state_(std::move(state)) {}

   private:
    std::shared_ptr<State> state_;
  };
  // Called inside a handler: its answer is given later through the Deferred, and what the handler puts
  // in its Response is not sent. Empty outside a handler run by an HttpTransport.
  static std::optional<Deferred> Defer();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr::server
