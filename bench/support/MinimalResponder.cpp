// wrigglo-minimal-responder: the least an HTTP/1.1 server on epoll can do, as the peer of the title
// server's benchmark. Every request (head up to the blank line, then Content-Length bytes of body) gets
// the same 200 with a body the size of a getPoints answer, on kept-alive connections, pipelining
// included. `--threads N` runs N event threads, each with its own listener on the same port
// (SO_REUSEPORT), like the title server's event threads. It prints "listening on 127.0.0.1:PORT" and
// runs until killed.
//
//   wrigglo-minimal-responder [--threads 2]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// The same bound as the title server's on answers a client leaves unread.
constexpr size_t kMaxQueued = 256 * 1024;

const std::string& Answer() {
  static const std::string body =
      R"({"code":200,"status":"OK","data":{"FunctionName":"getPoints","FunctionResult":{"type":"getPoints",)"
      R"("success":true,"data":"1"},"Logs":[],"ExecutionTimeSeconds":0.0}})";
  static const std::string answer =
      "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\n"
      "Content-Length: " +
      std::to_string(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body;
  return answer;
}

struct Conn {
  std::string in;
  std::string out;
  bool watchingOut = false;
};

// The length of the first whole request in `in`, or 0.
size_t WholeRequest(std::string_view in) {
  const size_t end = in.find("\r\n\r\n");
  if (end == std::string_view::npos) return 0;
  size_t length = 0;
  const std::string_view head = in.substr(0, end);
  for (const char* name : {"\r\nContent-Length:", "\r\ncontent-length:"}) {
    if (const size_t at = head.find(name); at != std::string_view::npos) {
      length = std::strtoul(head.data() + at + std::strlen(name), nullptr, 10);
      break;
    }
  }
  return in.size() >= end + 4 + length ? end + 4 + length : 0;
}

int Listen(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 1024) != 0) {
    std::perror("minimal responder: listen");
    std::exit(1);
  }
  return fd;
}

void Serve(int listenFd) {
  const int ep = ::epoll_create1(0);
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.fd = listenFd;
  ::epoll_ctl(ep, EPOLL_CTL_ADD, listenFd, &ev);
  std::unordered_map<int, Conn> conns;
  std::vector<epoll_event> events(256);
  char buffer[16 * 1024];
  auto close = [&](int fd) {
    conns.erase(fd);
    ::close(fd);
  };
  for (;;) {
    const int n = ::epoll_wait(ep, events.data(), static_cast<int>(events.size()), -1);
    for (int i = 0; i < n; ++i) {
      const int fd = events[i].data.fd;
      if (fd == listenFd) {
        for (int c; (c = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
          int yes = 1;
          ::setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
          epoll_event cev{};
          cev.events = EPOLLIN;
          cev.data.fd = c;
          ::epoll_ctl(ep, EPOLL_CTL_ADD, c, &cev);
          conns[c];
        }
        continue;
      }
      auto it = conns.find(fd);
      if (it == conns.end()) continue;
      Conn& c = it->second;
      bool gone = false;
      if (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
          gone = got == 0 || (errno != EAGAIN && errno != EINTR);
        } else {
          c.in.append(buffer, static_cast<size_t>(got));
          size_t used = 0;
          for (size_t len; (len = WholeRequest(std::string_view(c.in).substr(used))) > 0; used += len)
            c.out += Answer();
          c.in.erase(0, used);
        }
      }
      if (gone) {
        close(fd);
        continue;
      }
      while (!c.out.empty()) {
        const ssize_t sent = ::send(fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        c.out.erase(0, static_cast<size_t>(sent));
      }
      if (c.out.size() > kMaxQueued) {
        close(fd);
        continue;
      }
      const bool wantOut = !c.out.empty();
      if (wantOut != c.watchingOut) {
        epoll_event cev{};
        cev.events = EPOLLIN | (wantOut ? EPOLLOUT : 0u);
        cev.data.fd = fd;
        ::epoll_ctl(ep, EPOLL_CTL_MOD, fd, &cev);
        c.watchingOut = wantOut;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  int threads = 2;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "--threads") threads = std::max(1, std::atoi(argv[i + 1]));
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  std::vector<int> listeners{Listen(0)};
  sockaddr_in bound{};
  socklen_t len = sizeof bound;
  ::getsockname(listeners[0], reinterpret_cast<sockaddr*>(&bound), &len);
  const int port = ntohs(bound.sin_port);
  for (int t = 1; t < threads; ++t) listeners.push_back(Listen(port));
  std::printf("listening on 127.0.0.1:%d\n", port);
  std::fflush(stdout);
  std::vector<std::thread> loops;
  for (int fd : listeners) loops.emplace_back(Serve, fd);
  for (auto& t : loops) t.join();
}
