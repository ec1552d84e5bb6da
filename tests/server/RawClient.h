#pragma once
// A plain TCP connection to a loopback server, for byte-exact requests and for clients that misbehave
// (never read, close half-way).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace wr::server::testing {

class RawClient {
 public:
  using Clock = std::chrono::steady_clock;

  // `receiveBuffer` > 0 shrinks the socket's receive buffer before connecting (a client that reads
  // little fills up quickly).
  explicit RawClient(int port, int receiveBuffer = 0) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawClient() { ::close(fd_); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }
  int fd() const { return fd_; }
  bool Send(std::string_view data) {
    return ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL) == ssize_t(data.size());
  }
  // Says that nothing more will be sent (FIN), keeping the reading side open.
  void FinishSending() { ::shutdown(fd_, SHUT_WR); }
  // Everything received until the peer closes or `timeout` passes.
  std::string ReadUntilClosed(std::chrono::milliseconds timeout) {
    std::string out;
    const auto end = Clock::now() + timeout;
    while (ReadSome(out, end)) {
    }
    return out;
  }
  // Reads until `count` answers (by their status lines) have arrived or `timeout` passes.
  std::string ReadAnswers(int count, std::chrono::milliseconds timeout) {
    std::string out;
    const auto end = Clock::now() + timeout;
    auto answers = [&] {
      int n = 0;
      for (size_t at = out.find("HTTP/1.1 "); at != std::string::npos; at = out.find("HTTP/1.1 ", at + 1))
        ++n;
      return n;
    };
    while (answers() < count && ReadSome(out, end)) {
    }
    return out;
  }
  bool closed() const { return closed_; }

 private:
  // One read into `out`; false at the deadline or when the peer has closed.
  bool ReadSome(std::string& out, Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) {
      closed_ = true;
      return false;
    }
    out.append(buffer, static_cast<size_t>(n));
    return true;
  }

  int fd_ = -1;
  bool connected_ = false;
  bool closed_ = false;
};

}  // namespace wr::server::testing
