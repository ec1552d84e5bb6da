/*
 * Serves HTTP/1.x over non-blocking sockets with one waiting thread and a pool of workers. The
 * waiting thread accepts, reads and frames requests, then queues each whole one as a job; a worker
 * runs the matching route, sends the answer and hands the connection back through epoll or a
 * queued command. A connection's busy flag says which side owns it, and connMutex guards that flag
 * and the table of connections. Routes and the exception handler must be set before Start, since
 * workers read them without a lock. Stop ends the waiting thread first and the workers after it.
 */
#include "server/HttpTransport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <regex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"

namespace wr::server {

namespace {
using Clock = std::chrono::steady_clock;

// The low halves of these two tags are 0xffffffff and 0xfffffffe. A connection's tag carries its
// descriptor there, which is never negative, so no connection can be mistaken for the listener or
// the wake event.
constexpr uint64_t kListenTag = ~uint64_t{0};
constexpr uint64_t kWakeTag = ~uint64_t{0} - 1;
constexpr auto kSweepEvery = std::chrono::milliseconds(100);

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

// The result is a view into the caller's text, so it lives only as long as that text does.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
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

// Writes everything or gives up at the deadline. The socket is non-blocking.
bool SendAll(int fd, std::string_view data, Clock::time_point deadline) {
  // The deadline is looked at only when the socket buffer is full. A deadline of "now" therefore
  // still sends what fits at once and gives up instead of waiting.
  while (!data.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE would
    // end the process.
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n > 0) {
      data.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd p{fd, POLLOUT, 0};
      // A timeout or an interrupted poll goes round again: the next send tries once more, and the
      // time left is worked out afresh.
      if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
      continue;
    }
    return false;
  }
  return true;
}

// What the head of a buffered request says, once the blank line after it has arrived.
struct Head {
  // Stays 0 until the blank line is found, which is how Dispatch knows that the head is complete
  // while the body is not.
  size_t headBytes = 0;  // including the blank line
  size_t bodyBytes = 0;
  bool expectContinue = false;
  int errorStatus = 0;  // when not 0 the request cannot be served
  std::string error;
};

// Incomplete asks for more bytes, Whole means head and body are both buffered, and Bad comes with
// errorStatus and error set in the Head.
enum class Framing { Incomplete, Whole, Bad };

// Looks for a whole request at the start of `in` and fills `req` when there is one.
Framing ParseRequest(std::string_view in, const HttpTransportOptions& options, Head& head,
                     httplib::Request* req) {
  const size_t end = in.find("\r\n\r\n");
  if (end == std::string_view::npos) {
    // Without this limit a peer that never sends the blank line could grow the buffer endlessly.
    if (in.size() > options.maxHeadBytes) {
      head.errorStatus = 431;
      head.error = "Request head too large";
      return Framing::Bad;
    }
    return Framing::Incomplete;
  }
  // For "GET / HTTP/1.1", CRLF, "Host: a" and the blank line, end is 14 + 2 + 7 = 23 and headBytes
  // 27. The 23 bytes before it hold the request line and headers without a trailing CRLF, so the
  // last header line is found by reaching npos.
  head.headBytes = end + 4;
  if (head.headBytes > options.maxHeadBytes) {
    head.errorStatus = 431;
    head.error = "Request head too large";
    return Framing::Bad;
  }
  std::string_view lines = in.substr(0, end);
  const size_t lineEnd = lines.find("\r\n");
  const std::string_view requestLine = lines.substr(0, lineEnd);
  lines = lineEnd == std::string_view::npos ? std::string_view{} : lines.substr(lineEnd + 2);

  const size_t sp1 = requestLine.find(' ');
  const size_t sp2 = sp1 == std::string_view::npos ? sp1 : requestLine.find(' ', sp1 + 1);
  // Refuses an empty method, a missing second space and an empty target. The last of these is also
  // what makes target.front() valid below.
  if (sp1 == 0 || sp2 == std::string_view::npos || sp2 == sp1 + 1) {
    head.errorStatus = 400;
    head.error = "Malformed request line";
    return Framing::Bad;
  }
  const std::string_view method = requestLine.substr(0, sp1);
  const std::string_view target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
  const std::string_view version = requestLine.substr(sp2 + 1);
  if (!version.starts_with("HTTP/1.") || target.front() != '/' ||
      !std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
    head.errorStatus = 400;
    head.error = "Malformed request line";
    return Framing::Bad;
  }

  httplib::Headers headers;
  bool haveLength = false;
  while (!lines.empty()) {
    const size_t next = lines.find("\r\n");
    const std::string_view line = lines.substr(0, next);
    lines = next == std::string_view::npos ? std::string_view{} : lines.substr(next + 2);
    const size_t colon = line.find(':');
    // Blanks in front of the colon are refused, and with them continuation lines, which start with
    // a blank or have no colon.
    if (colon == 0 || colon == std::string_view::npos ||
        line.substr(0, colon).find_first_of(" \t") != line.npos) {
      head.errorStatus = 400;
      head.error = "Malformed header line";
      return Framing::Bad;
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trim(line.substr(colon + 1));
    if (IEquals(name, "Content-Length")) {
      size_t length = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
      // The whole value must be one number that fits size_t: "12x" stops early at p, and an
      // overflowing value sets ec. A repeated header passes if it agrees, so 5 and 5 are fine
      // while 5 and 6 are refused.
      if (ec != std::errc() || p != value.data() + value.size() || value.empty() ||
          (haveLength && length != head.bodyBytes)) {
        head.errorStatus = 400;
        head.error = "Invalid Content-Length";
        return Framing::Bad;
      }
      haveLength = true;
      head.bodyBytes = length;
    } else if (IEquals(name, "Transfer-Encoding") && !IEquals(value, "identity")) {
      // Bodies are framed by Content-Length alone. If a chunked body were let through, its bytes
      // would be read as the next request on the connection.
      head.errorStatus = 411;
      head.error = "Send the body with a Content-Length";
      return Framing::Bad;
    } else if (IEquals(name, "Expect") && IEquals(value, "100-continue")) {
      head.expectContinue = true;
    }
    if (req) headers.emplace(std::string(name), std::string(value));
  }
  // This comes before the sum below, so head and body lengths are both within their limits when
  // they are added.
  if (head.bodyBytes > options.maxBodyBytes) {
    head.errorStatus = 413;
    head.error = "Request body too large";
    return Framing::Bad;
  }
  if (in.size() < head.headBytes + head.bodyBytes) return Framing::Incomplete;
  // With a null req the caller learns only the framing; nothing is copied out.
  if (!req) return Framing::Whole;

  req->method = std::string(method);
  req->version = std::string(version);
  req->target = std::string(target);
  // The target is split before decoding, so an encoded question mark stays in the path:
  // "/a%3Fb?x=1" gives path "/a?b" and parameter x = 1. Passing false leaves a plus sign in the
  // path as it is.
  const size_t query = target.find('?');
  req->path = httplib::detail::decode_url(std::string(target.substr(0, query)), false);
  if (query != std::string_view::npos)
    httplib::detail::parse_query_text(std::string(target.substr(query + 1)), req->params);
  req->headers = std::move(headers);
  req->body = std::string(in.substr(head.headBytes, head.bodyBytes));
  return Framing::Whole;
}

// HTTP/1.0 closes unless the client asks to keep the connection, later versions keep it unless the
// client asks to close. A missing header reads as empty text and so falls to the default of the
// version.
bool WantsKeepAlive(const httplib::Request& req) {
  const std::string connection = req.get_header_value("Connection");
  if (req.version == "HTTP/1.0") return IEquals(connection, "keep-alive");
  return !IEquals(connection, "close");
}

std::string Serialize(const httplib::Response& res, bool keepAlive, bool headOnly) {
  // These statuses never carry a body. Sending one would make the client take its bytes for the
  // start of the next answer.
  const bool noBody = res.status == 204 || res.status == 304 || res.status < 200;
  std::string out;
  out.reserve(160 + res.body.size());
  out += "HTTP/1.1 ";
  out += std::to_string(res.status);
  out += ' ';
  out += Reason(res.status);
  out += "\r\n";
  for (const auto& [name, value] : res.headers) {
    // Both headers are written below from the real body size and the transport's own decision; a
    // handler's copy could contradict them.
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
  // An answer to HEAD still announces the length that GET would send, but leaves the body out.
  if (!noBody && !headOnly) out += res.body;
  return out;
}
}  // namespace

struct HttpTransport::Impl {
  explicit Impl(HttpTransportOptions o) : options(std::move(o)) {}

  // While busy is set the connection belongs to one worker, otherwise to the waiting thread, and
  // only the owner touches the buffer and the times. busy and closeAfterAnswer are the fields both
  // sides use, under connMutex.
  struct Conn {
    int fd = -1;
    // Tells this connection from an earlier one that had the same descriptor number.
    uint32_t generation = 0;
    std::string remoteAddr;
    int remotePort = -1;
    std::string in;
    Clock::time_point firstByte;  // of the request being received (when `in` is not empty)
    Clock::time_point lastActive;
    bool busy = false;  // a worker has it; the waiting thread does not touch it
    bool continueSent = false;
    bool closeAfterAnswer = false;
  };
  struct RouteEntry {
    std::string method;
    std::regex pattern;
    Handler handler;
  };
  // Sharing the Conn keeps it alive for the worker even after it has left the table.
  struct Job {
    std::shared_ptr<Conn> conn;
    std::unique_ptr<httplib::Request> request;
  };

  HttpTransportOptions options;
  std::vector<RouteEntry> routes;
  ExceptionHandler onException;

  std::string host;
  // The port really bound, which Listen uses again after StopListening.
  int port = -1;
  int family = AF_INET;
  int listenFd = -1;
  int epollFd = -1;
  int wakeFd = -1;

  // Guards conns, nextGeneration and the busy and closeAfterAnswer flags. It is not recursive, so
  // CloseConn must not be called with it held.
  mutable std::mutex connMutex;
  std::unordered_map<int, std::shared_ptr<Conn>> conns;  // by fd
  uint32_t nextGeneration = 1;

  std::mutex jobMutex;
  std::condition_variable jobCv;
  std::deque<Job> jobs;
  bool stopWorkers = false;

  // Commands for the waiting thread, which alone touches the listener.
  std::mutex commandMutex;
  std::vector<std::pair<std::function<void()>, std::promise<void>>> commands;
  std::atomic<bool> stopping{false};

  std::thread waiter;
  std::vector<std::thread> workers;
  Clock::time_point lastRefusalLog;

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
    // Unlike connections, the listener is level-triggered and not one-shot: it keeps reporting as
    // long as connections wait to be accepted, and needs no re-arming.
    ev.events = EPOLLIN;
    ev.data.u64 = kListenTag;
    if (::epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) return false;
    listenFd = fd;
    return true;
  }

  void CloseListener() {
    if (listenFd < 0) return;
    ::epoll_ctl(epollFd, EPOLL_CTL_DEL, listenFd, nullptr);
    ::close(listenFd);
    listenFd = -1;
  }

  // Runs `fn` on the waiting thread and returns when it has run.
  void OnWaiter(std::function<void()> fn) {
    // Must not be called on the waiting thread, which would then wait for itself. Because the
    // caller blocks until the function has run, that function may capture the caller's locals by
    // reference.
    std::future<void> done;
    {
      std::lock_guard lock(commandMutex);
      commands.emplace_back(std::move(fn), std::promise<void>());
      done = commands.back().second.get_future();
    }
    Wake();
    done.wait();
  }

  void Wake() {
    // The write adds to the eventfd's counter, so several wakes before the next read merge into
    // one event. That loses nothing, as the reader takes all queued commands at once.
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd, &one, sizeof one);
  }

  // --- Connections --------------------------------------------------------------------------------

  static uint64_t Tag(const Conn& c) { return (uint64_t{c.generation} << 32) | static_cast<uint32_t>(c.fd); }

  void Arm(const Conn& c, int op) {
    // One-shot means that one event disarms the descriptor until the next Arm. No further event
    // for this connection arrives while a worker has it, and every path that keeps it open must
    // arm it again or queue its buffered bytes.
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    ev.data.u64 = Tag(c);
    ::epoll_ctl(epollFd, op, c.fd, &ev);
  }

  void CloseConn(const std::shared_ptr<Conn>& c) {
    {
      std::lock_guard lock(connMutex);
      auto it = conns.find(c->fd);
      // Whoever erases the entry closes the descriptor, so it is closed once. Comparing the
      // pointer protects a newer connection that has been given the same number.
      if (it == conns.end() || it->second != c) return;
      conns.erase(it);
    }
    ::close(c->fd);  // also leaves the epoll set
  }

  void Accept() {
    for (;;) {
      sockaddr_storage addr{};
      socklen_t len = sizeof addr;
      const int fd =
          ::accept4(listenFd, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        return;  // EAGAIN, or out of descriptors (tried again at the next event)
      }
      // Sends small answers at once instead of holding them back to be merged with later data.
      int yes = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      auto c = std::make_shared<Conn>();
      c->fd = fd;
      c->lastActive = Clock::now();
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
      bool full = false;
      {
        std::lock_guard lock(connMutex);
        // Busy connections count too, as they stay in the table while a worker has them.
        full = static_cast<int>(conns.size()) >= options.maxConnections;
        if (!full) {
          c->generation = nextGeneration++;
          conns.emplace(fd, c);
        }
      }
      if (full) {
        // With the deadline already reached this is a single attempt, so a slow peer cannot hold
        // up the waiting thread.
        SendAll(fd, ClosingAnswer(503, "Too many open connections; try again shortly"), Clock::now());
        ::close(fd);
        // At most one warning a second, however many connections are refused.
        if (Clock::now() - lastRefusalLog > std::chrono::seconds(1)) {
          lastRefusalLog = Clock::now();
          Log::Warning("title server: refused a connection: " + std::to_string(options.maxConnections) +
                       " connections are open");
        }
        continue;
      }
      // The entry must be in the table by the time an event comes: WaitLoop ignores unknown tags,
      // and a one-shot event ignored once would not come again.
      Arm(*c, EPOLL_CTL_ADD);
    }
  }

  // Bytes arrived on a connection no worker has.
  void Read(const std::shared_ptr<Conn>& c) {
    char buffer[16 * 1024];
    bool closed = false;
    for (;;) {
      const ssize_t n = ::recv(c->fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        // Set for the first byte only. A peer that trickles its request byte by byte therefore
        // does not push back the deadline that Sweep applies.
        if (c->in.empty()) c->firstByte = Clock::now();
        c->in.append(buffer, static_cast<size_t>(n));
        // Beyond this size the parser can no longer answer Incomplete: without a blank line the
        // head is too large, and with one the request is either whole or refused. Reading can stop
        // here without stalling the connection.
        if (c->in.size() > options.maxHeadBytes + options.maxBodyBytes + 4096) break;  // judged below
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      closed = true;  // the peer is gone (0) or the socket failed
      break;
    }
    if (closed) {
      CloseConn(c);
      return;
    }
    Dispatch(c, Clock::now());
  }

  // Hands a whole request to the workers, answers a bad one, or waits for more bytes.
  void Dispatch(const std::shared_ptr<Conn>& c, Clock::time_point now) {
    // An event may bring no bytes at all; the connection is armed again because the event has
    // disarmed it.
    if (c->in.empty()) {
      Arm(*c, EPOLL_CTL_MOD);
      return;
    }
    Head head;
    auto request = std::make_unique<httplib::Request>();
    const Framing framing = ParseRequest(c->in, options, head, request.get());
    if (framing == Framing::Bad) {
      // The short deadline bounds how long a peer that does not read can hold the waiting thread,
      // and with it all other connections.
      SendAll(c->fd, ClosingAnswer(head.errorStatus, head.error), now + std::chrono::milliseconds(100));
      CloseConn(c);
      return;
    }
    if (framing == Framing::Incomplete) {
      // The client is holding the body back until it gets this interim answer. continueSent keeps
      // it to one per request, since this code runs again with each part of the body that arrives.
      if (head.expectContinue && head.headBytes > 0 && !c->continueSent) {
        c->continueSent = true;
        SendAll(c->fd, "HTTP/1.1 100 Continue\r\n\r\n", now + std::chrono::milliseconds(100));
      }
      Arm(*c, EPOLL_CTL_MOD);
      return;
    }
    // Only this request's bytes go; whatever follows is the start of the next one and stays
    // buffered.
    c->in.erase(0, head.headBytes + head.bodyBytes);
    c->continueSent = false;
    if (!c->in.empty()) c->firstByte = now;  // the next pipelined request starts now
    request->remote_addr = c->remoteAddr;
    request->remote_port = c->remotePort;
    {
      std::lock_guard lock(connMutex);
      // Must be set before the job is queued, as a worker may take it immediately and clear the
      // flag when it is done.
      c->busy = true;
    }
    {
      std::lock_guard lock(jobMutex);
      jobs.push_back({c, std::move(request)});
    }
    jobCv.notify_one();
  }

  // Cuts off requests that did not arrive in time and connections idle for too long.
  void Sweep(Clock::time_point now) {
    // Collected first and closed afterwards, because CloseConn takes connMutex itself and sending
    // under the lock would stall the workers.
    std::vector<std::shared_ptr<Conn>> late, idle;
    {
      std::lock_guard lock(connMutex);
      for (auto& [fd, c] : conns) {
        if (c->busy) continue;
        // An empty buffer means that no request has begun, so the idle limit applies; with bytes
        // in it the request deadline does.
        if (!c->in.empty() && now - c->firstByte > options.requestDeadline) {
          late.push_back(c);
        } else if (c->in.empty() && now - c->lastActive > options.keepAliveIdle) {
          idle.push_back(c);
        }
      }
    }
    for (auto& c : late) {
      SendAll(c->fd, ClosingAnswer(408, "The request did not arrive in time"),
              now + std::chrono::milliseconds(50));
      CloseConn(c);
    }
    for (auto& c : idle) CloseConn(c);
  }

  void ShutdownConnections() {
    std::lock_guard lock(connMutex);
    for (auto& [fd, c] : conns) {
      if (c->busy) {
        // Cutting a busy connection would lose the answer in progress. Answer reads this flag
        // after the handler and sends that answer with "Connection: close".
        c->closeAfterAnswer = true;
      } else {
        ::shutdown(fd, SHUT_RDWR);  // its next event closes it
      }
    }
  }

  void WaitLoop() {
    std::vector<epoll_event> events(256);
    auto nextSweep = Clock::now() + kSweepEvery;
    while (!stopping) {
      // The timeout keeps the sweep going when no events arrive. On an error n is -1 and the event
      // loop is skipped.
      const int n = ::epoll_wait(epollFd, events.data(), static_cast<int>(events.size()),
                                 static_cast<int>(kSweepEvery.count()));
      for (int i = 0; i < n; ++i) {
        const uint64_t tag = events[i].data.u64;
        if (tag == kListenTag) {
          // A command handled earlier in the same batch may have closed the listener.
          if (listenFd >= 0) Accept();
        } else if (tag == kWakeTag) {
          uint64_t count = 0;
          [[maybe_unused]] ssize_t r = ::read(wakeFd, &count, sizeof count);
          std::vector<std::pair<std::function<void()>, std::promise<void>>> pending;
          {
            std::lock_guard lock(commandMutex);
            // The commands run without commandMutex, so workers can go on queueing meanwhile;
            // those new ones come with their own wake.
            pending.swap(commands);
          }
          for (auto& [fn, done] : pending) {
            fn();
            done.set_value();
          }
        } else {
          std::shared_ptr<Conn> c;
          {
            std::lock_guard lock(connMutex);
            auto it = conns.find(static_cast<int>(tag & 0xffffffffu));
            // An event can be out of date when an earlier one in the batch closed its connection
            // and the descriptor was given out again. The number then matches but the generation
            // does not, and the event is dropped.
            if (it != conns.end() && it->second->generation == (tag >> 32) && !it->second->busy)
              c = it->second;
          }
          if (c) Read(c);
        }
      }
      const auto now = Clock::now();
      if (now >= nextSweep) {
        Sweep(now);
        nextSweep = now + kSweepEvery;
      }
    }
  }

  // --- Workers ------------------------------------------------------------------------------------

  void Answer(Conn& c, httplib::Request& req, bool& keepAlive) {
    httplib::Response res;
    const bool head = req.method == "HEAD";
    // HEAD runs the GET route, and Serialize drops the body afterwards.
    const std::string method = head ? "GET" : req.method;
    const RouteEntry* route = nullptr;
    for (const RouteEntry& r : routes) {
      // The pattern must match the whole decoded path, and the first route added wins. The matches
      // left in the request are there for the handler to use.
      if (r.method == method && std::regex_match(req.path, req.matches, r.pattern)) {
        route = &r;
        break;
      }
    }
    if (!route) {
      res.status = 404;
    } else {
      try {
        route->handler(req, res);
      } catch (...) {
        // Starts afresh, so that nothing the handler had filled in before it threw reaches the
        // client.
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
      // A handler that set no status leaves -1, which counts as success.
      if (res.status == -1) res.status = 200;
    }
    keepAlive = WantsKeepAlive(req) && !stopping;
    {
      std::lock_guard lock(connMutex);
      if (c.closeAfterAnswer) keepAlive = false;
    }
    const std::string out = Serialize(res, keepAlive, head);
    // After a partly sent answer the client could no longer tell where the next one starts, so the
    // connection has to close.
    if (!SendAll(c.fd, out, Clock::now() + options.writeDeadline)) keepAlive = false;
  }

  void WorkLoop() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(jobMutex);
        jobCv.wait(lock, [&] { return stopWorkers || !jobs.empty(); });
        // Reached with no jobs only when stopWorkers is set, so jobs still queued at shutdown are
        // run before the workers leave.
        if (jobs.empty()) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      const std::shared_ptr<Conn> c = job.conn;
      bool keepAlive = false;
      Answer(*c, *job.request, keepAlive);
      // A client usually sends its next request right after an answer. While no other request
      // waits for a worker, stay a moment for it: that saves handing the connection back and forth.
      while (keepAlive && c->in.empty() && options.linger.count() > 0 && NoJobsWaiting()) {
        pollfd p{c->fd, POLLIN, 0};
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(options.linger).count();
        // Splits microseconds into seconds and nanoseconds: 1,500,000 becomes 1 s and 500,000,000
        // ns.
        const timespec wait{static_cast<time_t>(micros / 1000000),
                            static_cast<long>(micros % 1000000) * 1000};
        if (::ppoll(&p, 1, &wait, nullptr) <= 0) break;
        char buffer[16 * 1024];
        const ssize_t n = ::recv(c->fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
          // Readable but without data after all is no reason to close; an end of stream or a real
          // error is.
          keepAlive = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
          break;
        }
        c->firstByte = Clock::now();
        c->in.append(buffer, static_cast<size_t>(n));
        Head head;
        auto request = std::make_unique<httplib::Request>();
        if (ParseRequest(c->in, options, head, request.get()) != Framing::Whole)
          break;  // the waiter judges it
        c->in.erase(0, head.headBytes + head.bodyBytes);
        request->remote_addr = c->remoteAddr;
        request->remote_port = c->remotePort;
        Answer(*c, *request, keepAlive);
      }
      if (!keepAlive) {
        CloseConn(c);
        continue;
      }
      c->lastActive = Clock::now();
      // Read before busy is cleared, because from then on the buffer belongs to the waiting
      // thread.
      const bool pipelined = !c->in.empty();
      {
        // Handing back and arming happen under the lock, so a connection closed meanwhile (its
        // descriptor maybe already reused) is never armed.
        std::lock_guard lock(connMutex);
        auto it = conns.find(c->fd);
        if (it == conns.end() || it->second != c) continue;
        c->busy = false;
        // With bytes already buffered, no new event might ever come for them. Such a connection is
        // left unarmed, and Dispatch arms it or queues its request.
        if (!pipelined) Arm(*c, EPOLL_CTL_MOD);
      }
      // A request sent behind the last one: the waiting thread frames it with whatever follows.
      if (pipelined) OnWaiterAsync(c);
    }
  }

  bool NoJobsWaiting() {
    std::lock_guard lock(jobMutex);
    return jobs.empty();
  }

  // Frames bytes already buffered on a connection (pipelined requests) on the waiting thread.
  void OnWaiterAsync(const std::shared_ptr<Conn>& c) {
    // A weak pointer lets a connection closed in the meantime go; the command then does nothing.
    std::weak_ptr<Conn> weak = c;
    {
      std::lock_guard lock(commandMutex);
      commands.emplace_back(
          [this, weak] {
            std::shared_ptr<Conn> conn = weak.lock();
            if (!conn) return;
            {
              std::lock_guard lock(connMutex);
              auto it = conns.find(conn->fd);
              if (it == conns.end() || it->second != conn || conn->busy) return;
            }
            Dispatch(conn, Clock::now());
          },
          std::promise<void>());
    }
    Wake();
  }
};

HttpTransport::HttpTransport(HttpTransportOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

HttpTransport::~HttpTransport() {
  Stop();
}

void HttpTransport::Route(const std::string& method, const std::string& pattern, Handler handler) {
  impl_->routes.push_back({method, std::regex(pattern), std::move(handler)});
}

void HttpTransport::SetExceptionHandler(ExceptionHandler handler) {
  impl_->onException = std::move(handler);
}

int HttpTransport::Start(const std::string& host, int port) {
  Impl& m = *impl_;
  // A second Start changes nothing and returns the port already in use.
  if (m.waiter.joinable()) return m.port;
  m.host = host;
  const int fd = m.OpenListener(port);
  if (fd < 0) return -1;
  m.epollFd = ::epoll_create1(EPOLL_CLOEXEC);
  m.wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.u64 = kWakeTag;
  if (m.epollFd < 0 || m.wakeFd < 0 || ::epoll_ctl(m.epollFd, EPOLL_CTL_ADD, m.wakeFd, &ev) != 0 ||
      !m.AttachListener(fd)) {
    ::close(fd);
    if (m.epollFd >= 0) ::close(m.epollFd);
    if (m.wakeFd >= 0) ::close(m.wakeFd);
    m.epollFd = m.wakeFd = -1;
    return -1;
  }
  m.stopping = false;
  m.stopWorkers = false;
  m.waiter = std::thread([&m] {
    pthread_setname_np(pthread_self(), "http-wait");
    m.WaitLoop();
  });
  const int threads = std::max(1, m.options.workerThreads);
  for (int i = 0; i < threads; ++i) {
    m.workers.emplace_back([&m] {
      pthread_setname_np(pthread_self(), "http-work");
      m.WorkLoop();
    });
  }
  return m.port;
}

// Joins the workers, so a handler must not call it. A call before Start or after an earlier Stop
// does nothing.
void HttpTransport::Stop() {
  Impl& m = *impl_;
  if (!m.waiter.joinable()) return;
  m.OnWaiter([&m] {
    m.CloseListener();
    m.ShutdownConnections();
  });
  // Set only after the command has run, as OnWaiter needs the loop alive. The wake spares the join
  // a full epoll timeout.
  m.stopping = true;
  m.Wake();
  m.waiter.join();
  {
    std::lock_guard lock(m.jobMutex);
    // Changed under the lock so that no worker can check the condition, miss the change and then
    // sleep through the notification.
    m.stopWorkers = true;
  }
  m.jobCv.notify_all();
  for (std::thread& t : m.workers) t.join();
  m.workers.clear();
  m.jobs.clear();
  {
    std::lock_guard lock(m.connMutex);
    // What is left here had no closing event handled before the loop ended. Both sides have been
    // joined, so nothing uses these descriptors any more.
    for (auto& [fd, c] : m.conns) ::close(fd);
    m.conns.clear();
  }
  {
    std::lock_guard lock(m.commandMutex);
    // Workers may have queued commands after the waiting thread left; these are dropped without
    // being run.
    for (auto& [fn, done] : m.commands) done.set_value();
    m.commands.clear();
  }
  ::close(m.epollFd);
  ::close(m.wakeFd);
  // The descriptors are closed only now because the workers used them, through Arm and Wake, until
  // they were joined.
  m.epollFd = m.wakeFd = -1;
}

// The threads and the port number are kept, so Listen can take up service again. Idle connections
// are cut, and those with a request in progress get their answer first.
void HttpTransport::StopListening() {
  Impl& m = *impl_;
  if (!m.waiter.joinable()) return;
  m.OnWaiter([&m] {
    m.CloseListener();
    m.ShutdownConnections();
  });
}

bool HttpTransport::Listen() {
  Impl& m = *impl_;
  if (!m.waiter.joinable()) return false;
  bool ok = false;
  m.OnWaiter([&m, &ok] {
    // Already listening counts as success, and the open listener is left alone.
    if (m.listenFd >= 0) {
      ok = true;
      return;
    }
    const int fd = m.OpenListener(m.port);
    ok = fd >= 0 && m.AttachListener(fd);
    if (!ok && fd >= 0) ::close(fd);
  });
  return ok;
}

int HttpTransport::openConnections() const {
  std::lock_guard lock(impl_->connMutex);
  return static_cast<int>(impl_->conns.size());
}

}  // namespace wr::server
