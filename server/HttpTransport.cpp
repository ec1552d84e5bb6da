#include "server/HttpTransport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <llhttp.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <regex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace wr::server {

namespace {
using Clock = std::chrono::steady_clock;

constexpr uint64_t kWakeTag = 0;
constexpr uint64_t kListenTag = 1;
constexpr uint64_t kFirstConnTag = 2;
constexpr auto kSweepEvery = std::chrono::milliseconds(100);
// How long the listener rests when the process is out of descriptors and none can be freed to refuse.
constexpr auto kListenerRest = std::chrono::milliseconds(100);
// How long an event thread with answers due, and up to kSpinners idle workers, look for work before
// they sleep.
constexpr auto kPollFor = std::chrono::microseconds(50);
constexpr int kSpinners = 2;
// Requests of one connection answered on its event thread before the other connections get their turn.
constexpr int kTurn = 4;
constexpr auto kRound = std::chrono::microseconds(300);

const char* Reason(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 304:
      return "Not Modified";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 411:
      return "Length Required";
    case 413:
      return "Payload Too Large";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 503:
      return "Service Unavailable";
    default:
      // An unlisted status gets the phrase of its class: 418 reads "Bad Request" and 502 "Internal
      // Server Error".
      return status < 400 ? "OK" : status < 500 ? "Bad Request" : "Internal Server Error";
  }
}

// Header names and tokens are ASCII: no locale is asked per character.
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// An answer that ends the connection, for requests that cannot be served.
std::string ClosingAnswer(int status, std::string_view message) {
  // The message goes into the JSON unescaped, so it must hold no quotes, backslashes or control
  // characters.
  const std::string body = std::string(R"({"error":")") + std::string(message) + "\"}";
  return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
         "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::string Serialize(const httplib::Response& res, bool keepAlive, bool headOnly) {
  const bool noBody = res.status == 204 || res.status == 304 || res.status < 200;
  std::string out;
  out.reserve(160 + res.body.size());
  out += "HTTP/1.1 ";
  out += std::to_string(res.status);
  out += ' ';
  out += Reason(res.status);
  out += "\r\n";
  for (const auto& [name, value] : res.headers) {
    if (IEquals(name, "Content-Length") || IEquals(name, "Connection")) continue;
    out += name;
    out += ": ";
    out += value;
    out += "\r\n";
  }
  if (!noBody) {
    out += "Content-Length: ";
    out += std::to_string(res.body.size());
    out += "\r\n";
  }
  out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  if (!noBody && !headOnly) out += res.body;
  return out;
}

// One write of a short answer on a socket that is closed right after: what the kernel does not take at
// once is dropped (refusals never wait on a client).
void SendOnceAndClose(int fd, std::string_view answer) {
  [[maybe_unused]] ssize_t n = ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  ::shutdown(fd, SHUT_WR);
  // Unread request bytes would make close() reset the connection and discard the answer.
  char scratch[4096];
  while (::recv(fd, scratch, sizeof scratch, MSG_DONTWAIT) > 0) {
  }
  ::close(fd);
}

// The text every match of an ECMAScript `pattern` begins with: its leading plain characters (the last
// one left out when a quantifier makes it optional); nothing for a pattern with alternatives. Lets a
// route be passed over without running its expression.
std::string LiteralPrefix(std::string_view pattern) {
  if (pattern.find('|') != std::string_view::npos) return {};
  std::string prefix;
  for (char c : pattern) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) {
      if ((c == '?' || c == '*' || c == '{') && !prefix.empty()) prefix.pop_back();
      break;
    }
    prefix += c;
  }
  return prefix;
}

int WakeFd() {
  return ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

void Signal(int fd) {
  const uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(fd, &one, sizeof one);
}
}  // namespace

struct HttpTransport::Impl {
  explicit Impl(HttpTransportOptions o)
      : options(std::move(o)),
        fullAnswer(ClosingAnswer(503, "Too many open connections; try again shortly")),
        exhaustedAnswer(ClosingAnswer(503, "The server is out of resources; try again shortly")) {}

  struct Loop;

  // A connection, owned by one event thread: nothing else touches it.
  struct Conn {
    uint64_t id = 0;
    int fd = -1;
    Loop* loop = nullptr;
    Impl* impl = nullptr;
    std::string remoteAddr;
    int remotePort = -1;

    llhttp_t parser;
    std::string in;       // received, not yet given to the parser
    bool reading = true;  // EPOLLIN wanted
    bool peerClosed = false;
    // The request being parsed.
    std::unique_ptr<httplib::Request> req;
    std::string field, value;
    bool inValue = false;
    int hosts = 0;
    size_t headBytes = 0;
    bool receiving = false;  // a request has begun and is not whole yet
    int refusal = 0;         // status of a request refused by a callback
    std::string refusalText;
    // A whole request, waiting to be dispatched.
    std::unique_ptr<httplib::Request> ready;
    bool readyKeepAlive = false;

    bool inFlight = false;  // a worker has its request
    bool dead = false;      // closed while a worker had it: waits for the answer to close the descriptor
    bool closing = false;   // no more requests: close once the answers are out

    std::string out;  // answers not yet taken by the kernel, from outPos
    size_t outPos = 0;
    size_t lastAnswerBytes = 0;  // the newest answer queued: one large answer (a file) is never "unread"
    uint32_t events = 0;         // what epoll watches for

    Clock::time_point firstByte;  // of the request being received
    Clock::time_point lastActive;
    Clock::time_point lastWrite;  // progress of `out`

    size_t pending() const { return out.size() - outPos; }
  };

  struct Completion {
    uint64_t conn;
    std::string bytes;  // what is left to write
    bool keepAlive;
    bool failed = false;  // the worker's write found the connection broken
    // A deferred answer: made on the event thread by `fill` (none: a bare 500) instead of `bytes`.
    bool deferred = false;
    bool head = false;
    std::function<void(httplib::Response&)> fill;
  };

  // Lets deferred answers reach the loops while they exist: closed (impl null) by Stop().
  struct Gate {
    std::mutex mutex;
    Impl* impl = nullptr;
  };

  // The request a handler runs for, while it runs: what Defer() needs to answer it later.
  struct Running {
    Impl* impl;
    Loop* loop;
    uint64_t conn;
    bool keepAlive;
    bool head;
    std::shared_ptr<Deferred::State> deferred;
    bool wasDeferred = false;
  };
  static thread_local Running* t_running;

  struct Loop {
    int epollFd = -1;
    int wakeFd = -1;
    std::thread thread;
    std::mutex mutex;  // guards the three queues below, `sleeping` and `woken`
    std::vector<std::function<void()>> commands;
    std::vector<Completion> completions;
    std::vector<std::unique_ptr<Conn>> arrivals;
    bool sleeping = false;  // the thread waits in epoll_wait and must be woken for new mail
    bool woken = false;     // a wake-up is on its way
    // Owned by the loop's thread:
    std::unordered_map<uint64_t, std::unique_ptr<Conn>> conns;
    int answering = 0;            // connections whose request a worker has
    std::vector<uint64_t> again;  // connections with requests left to parse after their turn
    Clock::time_point roundEnds;  // of answering pipelined requests in this round
  };

  // Leaves mail for `loop`'s thread; the caller holds loop.mutex. Only a sleeping thread is woken: a
  // busy one looks at its mail after each round.
  static bool NeedsWake(Loop& loop) { return loop.sleeping && !std::exchange(loop.woken, true); }

  struct RouteEntry {
    std::string method;
    std::string prefix;  // every path the pattern matches starts with this
    std::regex pattern;
    PathTest test;  // instead of the pattern
    Handler handler;
    EventThreadTest onEventThread;
  };
  struct Job {
    Loop* loop;
    uint64_t conn;
    const RouteEntry* route;
    std::unique_ptr<httplib::Request> request;
    bool keepAlive;
    // Nothing is queued on the connection: the worker may hand the answer to the kernel itself, with
    // one write that never waits. The descriptor stays open until the job's completion is back.
    int directFd;
  };

  HttpTransportOptions options;
  const std::string fullAnswer;
  const std::string exhaustedAnswer;
  std::vector<RouteEntry> routes;
  ExceptionHandler onException;
  std::shared_ptr<Gate> gate;
  llhttp_settings_t settings;

  std::string host;
  int port = -1;
  int family = AF_INET;
  int listenFd = -1;
  bool listenerResting = false;
  Clock::time_point listenerRestUntil;
  int reserveFd = -1;  // given up to accept (and refuse) one connection when out of descriptors

  Loop acceptor;  // owns the listener
  std::vector<std::unique_ptr<Loop>> loops;
  size_t nextLoop = 0;
  std::atomic<uint64_t> nextConnId{kFirstConnTag};
  std::atomic<int> open{0};
  std::atomic<bool> stopping{false};
  std::atomic<bool> draining{false};  // answers say "Connection: close" (StopListening, Stop)

  std::mutex jobMutex;
  std::condition_variable jobCv;
  std::deque<Job> jobs;
  std::atomic<size_t> queued{0};  // jobs.size(), read without the lock
  std::atomic<int> spinners{0};   // workers looking for a job without sleeping
  std::atomic<bool> stopWorkers{false};
  std::vector<std::thread> workers;

  Clock::time_point lastRefusalLog;
  Clock::time_point lastExhaustionLog;

  // --- Threads' mail ------------------------------------------------------------------------------

  void Post(Loop& loop, std::function<void()> fn) {
    bool wake = false;
    {
      std::lock_guard lock(loop.mutex);
      loop.commands.push_back(std::move(fn));
      wake = NeedsWake(loop);
    }
    if (wake) Signal(loop.wakeFd);
  }

  // Runs `fn` on `loop`'s thread and returns when it has run. Never called from an event thread.
  void RunOn(Loop& loop, std::function<void()> fn) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ran = done->get_future();
    Post(loop, [fn = std::move(fn), done] {
      fn();
      done->set_value();
    });
    ran.wait();
  }

  void Complete(Loop& loop, Completion c) {
    bool wake = false;
    {
      std::lock_guard lock(loop.mutex);
      loop.completions.push_back(std::move(c));
      wake = NeedsWake(loop);
    }
    if (wake) Signal(loop.wakeFd);
  }

  // --- Listener -----------------------------------------------------------------------------------

  int OpenListener(int wantedPort) {
    sockaddr_storage addr{};
    socklen_t len = 0;
    // A colon marks the host as IPv6. inet_pton takes numeric addresses only, so a name such as
    // "localhost" fails here with -1.
    if (host.find(':') != std::string::npos) {
      auto* a6 = reinterpret_cast<sockaddr_in6*>(&addr);
      a6->sin6_family = AF_INET6;
      a6->sin6_port = htons(static_cast<uint16_t>(wantedPort));
      if (inet_pton(AF_INET6, host.c_str(), &a6->sin6_addr) != 1) return -1;
      len = sizeof *a6;
      family = AF_INET6;
    } else {
      auto* a4 = reinterpret_cast<sockaddr_in*>(&addr);
      a4->sin_family = AF_INET;
      a4->sin_port = htons(static_cast<uint16_t>(wantedPort));
      if (inet_pton(AF_INET, host.c_str(), &a4->sin_addr) != 1) return -1;
      len = sizeof *a4;
      family = AF_INET;
    }
    const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Lets Listen bind the same port again while old connections on it are still in TIME_WAIT.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
        ::listen(fd, options.listenBacklog) != 0) {
      ::close(fd);
      return -1;
    }
    sockaddr_storage bound{};
    socklen_t boundLen = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundLen);
    // Asked back from the socket because a wanted port of 0 lets the kernel choose one.
    port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                    : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    return fd;
  }

  bool AttachListener(int fd) {
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kListenTag;
    if (::epoll_ctl(acceptor.epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) return false;
    listenFd = fd;
    listenerResting = false;
    return true;
  }

  void CloseListener() {
    if (listenFd < 0) return;
    if (!listenerResting) ::epoll_ctl(acceptor.epollFd, EPOLL_CTL_DEL, listenFd, nullptr);
    ::close(listenFd);
    listenFd = -1;
    listenerResting = false;
  }

  void RestListener(Clock::time_point now) {
    if (listenerResting || listenFd < 0) return;
    ::epoll_ctl(acceptor.epollFd, EPOLL_CTL_DEL, listenFd, nullptr);
    listenerResting = true;
    listenerRestUntil = now + kListenerRest;
  }

  void WakeListener(Clock::time_point now) {
    if (!listenerResting || now < listenerRestUntil || listenFd < 0) return;
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kListenTag;
    ::epoll_ctl(acceptor.epollFd, EPOLL_CTL_ADD, listenFd, &ev);
    listenerResting = false;
  }

  void OpenReserve() {
    if (reserveFd < 0) reserveFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  }

  // Takes every waiting connection. Past the cap each is refused here, on the accepting thread, with one
  // non-blocking write of a ready-made answer. Out of descriptors, the reserve descriptor is given up to
  // take the connection and refuse it the same way; when even that fails, the listener rests a moment
  // instead of waking this thread again and again for a connection it cannot take.
  void Accept() {
    for (;;) {
      sockaddr_storage addr{};
      socklen_t len = sizeof addr;
      int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        const Clock::time_point now = Clock::now();
        if (now - lastExhaustionLog > std::chrono::seconds(10)) {
          lastExhaustionLog = now;
          Log::Warning(std::string("title server: cannot accept a connection: ") + std::strerror(errno));
        }
        if ((errno == EMFILE || errno == ENFILE) && reserveFd >= 0) {
          ::close(reserveFd);
          reserveFd = -1;
          fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
          if (fd >= 0) SendOnceAndClose(fd, exhaustedAnswer);
          OpenReserve();
          if (fd >= 0 && reserveFd >= 0) continue;
        }
        RestListener(now);
        return;
      }
      if (open.load(std::memory_order_relaxed) >= options.maxConnections) {
        SendOnceAndClose(fd, fullAnswer);
        const Clock::time_point now = Clock::now();
        if (now - lastRefusalLog > std::chrono::seconds(1)) {
          lastRefusalLog = now;
          Log::Warning("title server: refused a connection: " + std::to_string(options.maxConnections) +
                       " connections are open");
        }
        continue;
      }
      open.fetch_add(1, std::memory_order_relaxed);
      int yes = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      // A fixed send buffer instead of the kernel's growing one (up to megabytes): what a client that
      // does not read can make the server answer before it stops is this much.
      const int sendBuffer = static_cast<int>(options.socketSendBuffer);
      if (sendBuffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
      auto c = std::make_unique<Conn>();
      c->id = nextConnId.fetch_add(1, std::memory_order_relaxed);
      c->fd = fd;
      c->impl = this;
      char text[INET6_ADDRSTRLEN] = {};
      if (addr.ss_family == AF_INET6) {
        const auto* a6 = reinterpret_cast<const sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &a6->sin6_addr, text, sizeof text);
        c->remotePort = ntohs(a6->sin6_port);
      } else {
        const auto* a4 = reinterpret_cast<const sockaddr_in*>(&addr);
        inet_ntop(AF_INET, &a4->sin_addr, text, sizeof text);
        c->remotePort = ntohs(a4->sin_port);
      }
      c->remoteAddr = text;
      Loop& loop = *loops[nextLoop++ % loops.size()];
      c->loop = &loop;
      bool wake = false;
      {
        std::lock_guard lock(loop.mutex);
        loop.arrivals.push_back(std::move(c));
        wake = NeedsWake(loop);
      }
      if (wake) Signal(loop.wakeFd);
    }
  }

  // --- Parsing (llhttp callbacks) -----------------------------------------------------------------

  static Conn& Of(llhttp_t* p) { return *static_cast<Conn*>(p->data); }

  static int Refuse(Conn& c, int status, std::string text) {
    c.refusal = status;
    c.refusalText = std::move(text);
    return HPE_USER;
  }

  static int CountHead(Conn& c, size_t n) {
    c.headBytes += n;
    return c.headBytes > c.impl->options.maxHeadBytes ? Refuse(c, 431, "Request head too large") : 0;
  }

  static void EndHeader(Conn& c) {
    if (!c.inValue) return;
    if (IEquals(c.field, "Host")) ++c.hosts;
    c.req->headers.emplace(std::move(c.field), std::move(c.value));
    c.field.clear();
    c.value.clear();
    c.inValue = false;
  }

  static int OnMessageBegin(llhttp_t* p) {
    Conn& c = Of(p);
    c.req = std::make_unique<httplib::Request>();
    c.field.clear();
    c.value.clear();
    c.inValue = false;
    c.hosts = 0;
    c.headBytes = 0;
    c.receiving = true;
    c.firstByte = Clock::now();
    return 0;
  }

  static int OnUrl(llhttp_t* p, const char* at, size_t n) {
    Conn& c = Of(p);
    c.req->target.append(at, n);
    return CountHead(c, n);
  }

  static int OnHeaderField(llhttp_t* p, const char* at, size_t n) {
    Conn& c = Of(p);
    EndHeader(c);
    c.field.append(at, n);
    return CountHead(c, n + 4);  // with ": " and the line end
  }

  static int OnHeaderValue(llhttp_t* p, const char* at, size_t n) {
    Conn& c = Of(p);
    c.inValue = true;
    c.value.append(at, n);
    return CountHead(c, n);
  }

  static int OnHeadersComplete(llhttp_t* p) {
    Conn& c = Of(p);
    EndHeader(c);
    httplib::Request& req = *c.req;
    // An HTTP/1.1 request names exactly one host; a second one could be read differently by a proxy.
    if (c.hosts > 1 || (p->http_major == 1 && p->http_minor == 1 && c.hosts == 0))
      return Refuse(c, 400, "A request needs exactly one Host header");
    if ((p->flags & F_CONTENT_LENGTH) && p->content_length > c.impl->options.maxBodyBytes)
      return Refuse(c, 413, "Request body too large");
    req.method = llhttp_method_name(static_cast<llhttp_method_t>(p->method));
    req.version = "HTTP/" + std::to_string(p->http_major) + "." + std::to_string(p->http_minor);
    // An absolute target ("http://host/path") names its path after the authority.
    size_t pathStart = 0;
    if (!req.target.starts_with('/')) {
      const size_t scheme = req.target.find("://");
      pathStart = scheme == std::string::npos ? req.target.size() : req.target.find('/', scheme + 3);
      if (pathStart == std::string::npos) pathStart = req.target.size();
    }
    const size_t query = req.target.find('?', pathStart);
    req.path = httplib::detail::decode_url(req.target.substr(pathStart, query - pathStart), false);
    if (req.path.empty()) req.path = "/";
    if (query != std::string::npos)
      httplib::detail::parse_query_text(req.target.substr(query + 1), req.params);
    const bool hasBody = (p->flags & F_CHUNKED) || ((p->flags & F_CONTENT_LENGTH) && p->content_length > 0);
    if (hasBody && IEquals(req.get_header_value("Expect"), "100-continue"))
      c.out += "HTTP/1.1 100 Continue\r\n\r\n";  // written with whatever comes next
    return 0;
  }

  static int OnBody(llhttp_t* p, const char* at, size_t n) {
    Conn& c = Of(p);
    if (c.req->body.size() + n > c.impl->options.maxBodyBytes)
      return Refuse(c, 413, "Request body too large");
    c.req->body.append(at, n);
    return 0;
  }

  static int OnMessageComplete(llhttp_t* p) {
    Conn& c = Of(p);
    c.receiving = false;
    c.readyKeepAlive = llhttp_should_keep_alive(p) && !p->upgrade;
    c.ready = std::move(c.req);
    return HPE_PAUSED;  // one request at a time: the rest waits in the buffer until it is answered
  }

  void InitSettings() {
    llhttp_settings_init(&settings);
    settings.on_message_begin = OnMessageBegin;
    settings.on_url = OnUrl;
    settings.on_header_field = OnHeaderField;
    settings.on_header_value = OnHeaderValue;
    settings.on_headers_complete = OnHeadersComplete;
    settings.on_body = OnBody;
    settings.on_message_complete = OnMessageComplete;
  }

  // --- Connections (on their event thread) --------------------------------------------------------

  void Watch(Conn& c) {
    uint32_t want = 0;
    if (c.reading && !c.peerClosed) want |= EPOLLIN;
    if (c.pending() > 0) want |= EPOLLOUT;
    if (want == c.events) return;
    epoll_event ev{};
    ev.events = want;
    ev.data.u64 = c.id;
    ::epoll_ctl(c.loop->epollFd, EPOLL_CTL_MOD, c.fd, &ev);
    c.events = want;
  }

  void Close(Loop& loop, uint64_t id) {
    auto it = loop.conns.find(id);
    if (it == loop.conns.end()) return;
    Conn& c = *it->second;
    if (c.inFlight) {
      // A worker may still write to the descriptor: it is shut now and closed when the answer is back,
      // so that it cannot be reused for another client meanwhile.
      if (!c.dead) {
        c.dead = true;
        ::epoll_ctl(loop.epollFd, EPOLL_CTL_DEL, c.fd, nullptr);
        ::shutdown(c.fd, SHUT_RDWR);
      }
      return;
    }
    ::close(c.fd);  // also leaves the epoll set
    loop.conns.erase(it);
    open.fetch_sub(1, std::memory_order_relaxed);
  }

  // Writes what the kernel takes now. False when the connection failed.
  bool Flush(Conn& c, Clock::time_point now) {
    while (c.pending() > 0) {
      const ssize_t n = ::send(c.fd, c.out.data() + c.outPos, c.pending(), MSG_NOSIGNAL);
      if (n > 0) {
        c.outPos += static_cast<size_t>(n);
        c.lastWrite = now;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      return false;
    }
    if (c.pending() == 0) {
      c.out.clear();
      c.outPos = 0;
    } else if (c.outPos > 64 * 1024) {
      c.out.erase(0, c.outPos);
      c.outPos = 0;
    }
    return true;
  }

  // Parses what has arrived, hands a whole request to the workers, refuses a bad one, writes what is
  // queued and closes a connection that is done. May close `c`.
  void Advance(Conn& c, Clock::time_point now) {
    int answered = 0;
    bool later = false;
    while (!c.inFlight && !c.closing && !c.in.empty()) {
      // No request is taken while the kernel holds back the answers already made: a client that does
      // not read costs a socket buffer of answers, then nothing until it reads or times out.
      if (c.pending() > 0) {
        if (!Flush(c, now)) return Close(*c.loop, c.id);
        if (c.pending() > 0) break;
      }
      // Requests answered on this thread take turns with the other connections' (pipelining clients):
      // a few per connection, and past the round's time one, so that no number of pipelining
      // clients holds up a connection that sends one request at a time.
      if (answered == kTurn || (answered > 0 && Clock::now() > c.loop->roundEnds)) {
        c.loop->again.push_back(c.id);
        later = true;
        break;
      }
      const llhttp_errno_t err = llhttp_execute(&c.parser, c.in.data(), c.in.size());
      if (err == HPE_OK) {
        c.in.clear();
        break;
      }
      if (err == HPE_PAUSED) {
        c.in.erase(0, static_cast<size_t>(llhttp_get_error_pos(&c.parser) - c.in.data()));
        llhttp_resume(&c.parser);
        Dispatch(c);
        ++answered;
        continue;
      }
      c.in.clear();
      if (c.refusal != 0) {  // a callback's own refusal (llhttp reports some as the callback's error)
        c.out += ClosingAnswer(c.refusal, c.refusalText);
      } else {
        c.out += ClosingAnswer(400, std::string("Malformed request: ") + llhttp_errno_name(err));
      }
      c.closing = true;
    }
    // A request that arrived whole is answered even when the client has already said it sends no more.
    if (c.peerClosed && !c.inFlight && !later) c.closing = true;
    // While a request is answered the connection reads ahead, but no further than one more request.
    c.reading = !c.closing && c.in.size() <= options.maxHeadBytes + options.maxBodyBytes;
    if (!Flush(c, now)) return Close(*c.loop, c.id);
    // Answers beyond the newest one piling up: the client sends requests but does not read what they bring.
    if (c.pending() > options.maxQueuedAnswerBytes + c.lastAnswerBytes) {
      LogSlowReader(c);
      return Close(*c.loop, c.id);
    }
    if (c.closing && !c.inFlight && c.pending() == 0) return Close(*c.loop, c.id);
    Watch(c);
  }

  void LogSlowReader(const Conn& c) {
    static std::atomic<int64_t> lastLog{0};
    const int64_t second =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
    if (lastLog.exchange(second) != second)
      Log::Warning("title server: closed a connection from " + c.remoteAddr +
                   " that does not read its answers");
  }

  void Dispatch(Conn& c) {
    std::unique_ptr<httplib::Request> request = std::move(c.ready);
    request->remote_addr = c.remoteAddr;
    request->remote_port = c.remotePort;
    const bool keepAlive = c.readyKeepAlive;
    if (!keepAlive) c.closing = true;  // nothing after this request is read
    const RouteEntry* route = Match(*request);
    if (!route || (route->onEventThread && route->onEventThread(*request))) {
      Running running{this, c.loop, c.id, keepAlive, request->method == "HEAD", nullptr};
      std::string answer = Answer(route, *request, keepAlive && !draining, &running);
      if (running.wasDeferred) {
        c.inFlight = true;
        ++c.loop->answering;
        return;
      }
      c.out += answer;
      c.lastAnswerBytes = answer.size();
      if (draining) c.closing = true;
      return;
    }
    c.inFlight = true;
    ++c.loop->answering;
    size_t waiting = 0;
    {
      std::lock_guard lock(jobMutex);
      jobs.push_back({c.loop, c.id, route, std::move(request), keepAlive, c.pending() == 0 ? c.fd : -1});
      waiting = jobs.size();
      queued.store(waiting, std::memory_order_release);
    }
    // Workers that are looking for work take it without being woken; only jobs beyond them wake one.
    if (static_cast<size_t>(spinners.load(std::memory_order_acquire)) < waiting) jobCv.notify_one();
  }

  void Read(Conn& c, Clock::time_point now) {
    char buffer[16 * 1024];
    for (;;) {
      const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        c.in.append(buffer, static_cast<size_t>(n));
        c.lastActive = now;
        if (c.in.size() > options.maxHeadBytes + options.maxBodyBytes) break;
        if (static_cast<size_t>(n) < sizeof buffer) break;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (n < 0) return Close(*c.loop, c.id);  // reset
      c.peerClosed = true;                     // FIN: what has arrived is still answered
      break;
    }
    Advance(c, now);
  }

  void Arrive(Loop& loop, std::unique_ptr<Conn> conn, Clock::time_point now) {
    Conn& c = *conn;
    llhttp_init(&c.parser, HTTP_REQUEST, &settings);
    c.parser.data = &c;
    c.lastActive = c.lastWrite = now;
    c.events = EPOLLIN;
    epoll_event ev{};
    ev.events = c.events;
    ev.data.u64 = c.id;
    if (stopping || draining || ::epoll_ctl(loop.epollFd, EPOLL_CTL_ADD, c.fd, &ev) != 0) {
      ::close(c.fd);
      open.fetch_sub(1, std::memory_order_relaxed);
      return;
    }
    loop.conns.emplace(c.id, std::move(conn));
  }

  void Finish(Loop& loop, Completion& done, Clock::time_point now) {
    auto it = loop.conns.find(done.conn);
    if (it == loop.conns.end()) return;  // closed meanwhile
    Conn& c = *it->second;
    c.inFlight = false;
    --loop.answering;
    if (c.dead || done.failed) return Close(loop, c.id);
    c.lastActive = now;
    if (done.deferred) {
      done.keepAlive = done.keepAlive && !draining && !stopping;
      httplib::Response res;
      res.status = 500;
      if (done.fill) {
        res.status = -1;
        try {
          done.fill(res);
        } catch (...) {
          res = httplib::Response();
          res.status = 500;
        }
        if (res.status == -1) res.status = 200;
      }
      done.bytes = Serialize(res, done.keepAlive, done.head);
    }
    if (!done.keepAlive) c.closing = true;
    c.lastAnswerBytes = done.bytes.size();
    if (c.out.empty()) {
      c.out = std::move(done.bytes);
    } else {
      c.out += done.bytes;
    }
    Advance(c, now);
  }

  // Cuts off requests that did not arrive in time, connections idle for too long and answers nobody takes.
  void Sweep(Loop& loop, Clock::time_point now) {
    std::vector<uint64_t> idle, late;
    for (auto& [id, conn] : loop.conns) {
      Conn& c = *conn;
      if (c.dead) continue;
      if (c.pending() > 0 && now - c.lastWrite > options.writeDeadline) {
        idle.push_back(id);
      } else if (c.inFlight || c.closing) {
        continue;
      } else if (c.receiving && now - c.firstByte > options.requestDeadline) {
        late.push_back(id);
      } else if (!c.receiving && c.in.empty() && c.pending() == 0 &&
                 now - c.lastActive > options.keepAliveIdle) {
        idle.push_back(id);
      }
    }
    for (uint64_t id : idle) Close(loop, id);
    for (uint64_t id : late) {
      Conn& c = *loop.conns.at(id);
      c.out += ClosingAnswer(408, "The request did not arrive in time");
      c.closing = true;
      c.in.clear();
      Advance(c, now);
    }
  }

  // Closes every connection that is not being answered; the others close after their answer.
  void CloseConnections(Loop& loop) {
    std::vector<uint64_t> now;
    for (auto& [id, c] : loop.conns) {
      if (c->inFlight) {
        c->closing = true;
      } else {
        now.push_back(id);
      }
    }
    for (uint64_t id : now) Close(loop, id);
  }

  void Run(Loop& loop) {
    std::vector<epoll_event> events(256);
    std::vector<std::function<void()>> commands;
    std::vector<Completion> completions;
    std::vector<std::unique_ptr<Conn>> arrivals;
    auto nextSweep = Clock::now() + kSweepEvery;
    auto lastWork = Clock::now();
    while (!stopping) {
      // While answers are due the thread polls instead of sleeping, for a short while: being woken
      // costs more than the answer's own work.
      int timeout = 0;
      {
        std::lock_guard lock(loop.mutex);
        const bool mail = !loop.commands.empty() || !loop.completions.empty() || !loop.arrivals.empty();
        if (!mail && loop.again.empty() && (loop.answering == 0 || Clock::now() - lastWork > kPollFor)) {
          loop.sleeping = true;
          timeout = static_cast<int>(kSweepEvery.count());
        }
      }
      const int n = ::epoll_wait(loop.epollFd, events.data(), static_cast<int>(events.size()), timeout);
      Clock::time_point now = Clock::now();
      loop.roundEnds = now + kRound;
      {
        std::lock_guard lock(loop.mutex);
        loop.sleeping = false;
        commands.swap(loop.commands);
        completions.swap(loop.completions);
        arrivals.swap(loop.arrivals);
      }
      if (n > 0 || !commands.empty() || !completions.empty() || !arrivals.empty()) lastWork = now;
      if (!loop.again.empty()) {
        std::vector<uint64_t> turn;
        turn.swap(loop.again);
        for (uint64_t id : turn) {
          auto it = loop.conns.find(id);
          if (it != loop.conns.end() && !it->second->dead) Advance(*it->second, now);
        }
      }
      for (auto& conn : arrivals) Arrive(loop, std::move(conn), now);
      for (Completion& done : completions) Finish(loop, done, now);
      for (auto& fn : commands) fn();
      arrivals.clear();
      completions.clear();
      commands.clear();
      for (int i = 0; i < n; ++i) {
        const uint64_t tag = events[i].data.u64;
        if (tag == kWakeTag) {
          uint64_t count = 0;
          [[maybe_unused]] ssize_t r = ::read(loop.wakeFd, &count, sizeof count);
          std::lock_guard lock(loop.mutex);
          loop.woken = false;
        } else if (tag == kListenTag) {
          if (listenFd >= 0 && !listenerResting) Accept();
        } else {
          auto it = loop.conns.find(tag);
          if (it == loop.conns.end()) continue;
          Conn& c = *it->second;
          const uint32_t ev = events[i].events;
          if (ev & (EPOLLIN | EPOLLHUP | EPOLLERR)) {
            if (c.reading && !c.peerClosed) {
              Read(c, now);
            } else if (ev & (EPOLLHUP | EPOLLERR)) {
              Close(loop, tag);
            } else {
              Advance(c, now);
            }
          } else if (ev & EPOLLOUT) {
            Advance(c, now);
          }
        }
      }
      now = Clock::now();
      if (&loop == &acceptor) WakeListener(now);
      if (now >= nextSweep) {
        if (&loop != &acceptor) Sweep(loop, now);
        nextSweep = now + kSweepEvery;
      }
    }
  }

  // --- Workers ------------------------------------------------------------------------------------

  // The route of `req` (its groups in req.matches), or null.
  const RouteEntry* Match(httplib::Request& req) const {
    // (Both sides views: a std::string result of the ?: would be a temporary the view outlives.)
    const std::string_view method =
        req.method == "HEAD" ? std::string_view("GET") : std::string_view(req.method);
    for (const RouteEntry& r : routes) {
      if (r.method != method || !req.path.starts_with(r.prefix)) continue;
      if (r.test ? r.test(req.path) : std::regex_match(req.path, req.matches, r.pattern)) return &r;
    }
    return nullptr;
  }

  // The answer to `req`, or nothing when its handler deferred it (running->deferred is then set).
  std::string Answer(const RouteEntry* route, httplib::Request& req, bool keepAlive, Running* running) {
    httplib::Response res;
    const bool head = req.method == "HEAD";
    if (!route) {
      res.status = 404;
    } else {
      struct Scope {
        explicit Scope(Running* r) { t_running = r; }
        ~Scope() { t_running = nullptr; }
      } scope(running);
      try {
        route->handler(req, res);
      } catch (...) {
        res = httplib::Response();
        res.status = 500;
        if (onException) {
          try {
            onException(req, res, std::current_exception());
          } catch (...) {
            res.status = 500;
          }
        }
      }
      if (res.status == -1) res.status = 200;
    }
    if (running->deferred) {
      running->wasDeferred = true;
      running->deferred.reset();  // the handler's copies answer now
      return {};
    }
    return Serialize(res, keepAlive, head);
  }

  bool TakeJob(Job& job) {
    std::unique_lock lock(jobMutex, std::defer_lock);
    // A few workers look for the next job for a moment before they sleep: under load it comes at once,
    // and waking a sleeping thread costs more than the work of a cheap call.
    if (spinners.fetch_add(1, std::memory_order_acq_rel) < kSpinners) {
      const auto until = Clock::now() + kPollFor;
      for (int i = 0; !stopWorkers.load(std::memory_order_relaxed); ++i) {
        if (queued.load(std::memory_order_acquire) > 0) {
          lock.lock();
          if (!jobs.empty()) break;
          lock.unlock();
        }
        if ((i & 63) == 63 && Clock::now() > until) break;
        __builtin_ia32_pause();
      }
    }
    spinners.fetch_sub(1, std::memory_order_acq_rel);
    if (!lock.owns_lock()) lock.lock();
    jobCv.wait(lock, [&] { return stopWorkers || !jobs.empty(); });
    if (jobs.empty()) return false;
    job = std::move(jobs.front());
    jobs.pop_front();
    queued.store(jobs.size(), std::memory_order_release);
    return true;
  }

  void WorkLoop() {
    for (;;) {
      Job job;
      if (!TakeJob(job)) return;
      const bool keepAlive = job.keepAlive && !draining && !stopping;
      Running running{this, job.loop, job.conn, job.keepAlive, job.request->method == "HEAD", nullptr};
      Completion done{
          job.conn, Answer(job.route, *job.request, keepAlive, &running), keepAlive, false, false, false, {}};
      if (running.wasDeferred) continue;
      if (job.directFd >= 0) {
        const ssize_t n =
            ::send(job.directFd, done.bytes.data(), done.bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
          done.bytes.erase(0, static_cast<size_t>(n));
        } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
          done.failed = true;
        }
      }
      Complete(*job.loop, std::move(done));
    }
  }

  bool OpenLoop(Loop& loop) {
    loop.epollFd = ::epoll_create1(EPOLL_CLOEXEC);
    loop.wakeFd = WakeFd();
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kWakeTag;
    return loop.epollFd >= 0 && loop.wakeFd >= 0 &&
           ::epoll_ctl(loop.epollFd, EPOLL_CTL_ADD, loop.wakeFd, &ev) == 0;
  }

  static void CloseLoop(Loop& loop) {
    for (auto& [id, c] : loop.conns) ::close(c->fd);
    loop.conns.clear();
    for (auto& c : loop.arrivals) ::close(c->fd);
    loop.arrivals.clear();
    loop.completions.clear();
    for (auto& fn : loop.commands) fn();  // lets a waiting RunOn return
    loop.commands.clear();
    if (loop.epollFd >= 0) ::close(loop.epollFd);
    if (loop.wakeFd >= 0) ::close(loop.wakeFd);
    loop.epollFd = loop.wakeFd = -1;
  }

  void StopAll() {
    RunOn(acceptor, [this] { CloseListener(); });
    draining = true;
    for (auto& loop : loops) RunOn(*loop, [this, l = loop.get()] { CloseConnections(*l); });
  }
};

HttpTransport::HttpTransport(HttpTransportOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {
  impl_->InitSettings();
}

HttpTransport::~HttpTransport() {
  Stop();
}

void HttpTransport::Route(const std::string& method, const std::string& pattern, Handler handler,
                          EventThreadTest onEventThread) {
  impl_->routes.push_back({method,
                           LiteralPrefix(pattern),
                           std::regex(pattern),
                           {},
                           std::move(handler),
                           std::move(onEventThread)});
}

void HttpTransport::RouteWhere(const std::string& method, PathTest test, Handler handler,
                               EventThreadTest onEventThread) {
  impl_->routes.push_back(
      {method, "", std::regex(), std::move(test), std::move(handler), std::move(onEventThread)});
}

void HttpTransport::SetExceptionHandler(ExceptionHandler handler) {
  impl_->onException = std::move(handler);
}

int HttpTransport::Start(const std::string& host, int port) {
  Impl& m = *impl_;
  if (m.acceptor.thread.joinable()) return m.port;
  m.host = host;
  m.stopping = false;
  m.draining = false;
  m.stopWorkers = false;
  m.loops.clear();
  m.gate = std::make_shared<Impl::Gate>();
  m.gate->impl = &m;
  bool ok = m.OpenLoop(m.acceptor);
  for (int i = 0; ok && i < std::max(1, m.options.ioThreads); ++i) {
    m.loops.push_back(std::make_unique<Impl::Loop>());
    ok = m.OpenLoop(*m.loops.back());
  }
  const int fd = ok ? m.OpenListener(port) : -1;
  if (fd < 0 || !m.AttachListener(fd)) {
    if (fd >= 0) ::close(fd);
    Impl::CloseLoop(m.acceptor);
    for (auto& loop : m.loops) Impl::CloseLoop(*loop);
    m.loops.clear();
    return -1;
  }
  m.OpenReserve();
  m.acceptor.thread = std::thread([&m] {
    pthread_setname_np(pthread_self(), "http-accept");
    m.Run(m.acceptor);
  });
  for (auto& loop : m.loops) {
    loop->thread = std::thread([&m, l = loop.get()] {
      pthread_setname_np(pthread_self(), "http-wait");
      m.Run(*l);
    });
  }
  const int threads = std::max(1, m.options.workerThreads);
  for (int i = 0; i < threads; ++i) {
    m.workers.emplace_back([&m] {
      pthread_setname_np(pthread_self(), "http-work");
      m.WorkLoop();
    });
  }
  return m.port;
}

void HttpTransport::Stop() {
  Impl& m = *impl_;
  if (!m.acceptor.thread.joinable()) return;
  {
    std::lock_guard lock(m.gate->mutex);
    m.gate->impl = nullptr;
  }
  m.StopAll();
  m.stopping = true;
  {
    std::lock_guard lock(m.jobMutex);
    m.stopWorkers = true;
  }
  m.jobCv.notify_all();
  for (std::thread& t : m.workers) t.join();
  m.workers.clear();
  m.jobs.clear();
  Signal(m.acceptor.wakeFd);
  m.acceptor.thread.join();
  for (auto& loop : m.loops) {
    Signal(loop->wakeFd);
    loop->thread.join();
  }
  Impl::CloseLoop(m.acceptor);
  for (auto& loop : m.loops) Impl::CloseLoop(*loop);
  m.loops.clear();
  if (m.reserveFd >= 0) ::close(m.reserveFd);
  m.reserveFd = -1;
  m.open = 0;
}

void HttpTransport::StopListening() {
  Impl& m = *impl_;
  if (!m.acceptor.thread.joinable()) return;
  m.StopAll();
}

bool HttpTransport::Listen() {
  Impl& m = *impl_;
  if (!m.acceptor.thread.joinable()) return false;
  bool ok = false;
  m.RunOn(m.acceptor, [&m, &ok] {
    if (m.listenFd >= 0) {
      ok = true;
      return;
    }
    const int fd = m.OpenListener(m.port);
    ok = fd >= 0 && m.AttachListener(fd);
    if (!ok && fd >= 0) ::close(fd);
  });
  if (ok) m.draining = false;
  return ok;
}

int HttpTransport::openConnections() const {
  return impl_->open.load(std::memory_order_relaxed);
}

thread_local HttpTransport::Impl::Running* HttpTransport::Impl::t_running = nullptr;

struct HttpTransport::Deferred::State {
  std::shared_ptr<Impl::Gate> gate;
  Impl::Loop* loop;
  uint64_t conn;
  bool keepAlive;
  bool head;
  std::atomic<bool> replied{false};

  void Send(std::function<void(httplib::Response&)> fill) {
    if (replied.exchange(true)) return;
    std::lock_guard lock(gate->mutex);
    if (!gate->impl) return;
    Impl::Completion done{conn, {}, keepAlive, false, true, head, std::move(fill)};
    gate->impl->Complete(*loop, std::move(done));
  }
  ~State() { Send(nullptr); }
};

void HttpTransport::Deferred::Reply(std::function<void(httplib::Response&)> fill) const {
  state_->Send(fill ? std::move(fill) : [](httplib::Response& res) { res.status = 500; });
}

std::optional<HttpTransport::Deferred> HttpTransport::Defer() {
  Impl::Running* running = Impl::t_running;
  if (!running) return std::nullopt;
  if (!running->deferred) {
    running->deferred = std::make_shared<Deferred::State>();
    Deferred::State& state = *running->deferred;
    state.gate = running->impl->gate;
    state.loop = running->loop;
    state.conn = running->conn;
    state.keepAlive = running->keepAlive;
    state.head = running->head;
  }
  return Deferred(running->deferred);
}

}  // namespace wr::server
