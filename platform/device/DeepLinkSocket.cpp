/*
 * Passes links from another process to the running game over a Unix domain socket. Send()
 * connects, writes the link as one line ending in a newline, and closes. On the other side
 * Listen() prepares the folder and the socket file, and each Poll() takes in waiting connections
 * and their bytes without blocking, keeping unfinished lines in senders_ until a later call. Both
 * ends apply ValidLink(), so they agree on what a link may contain.
 */
#include "platform/device/DeepLinkSocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wr::device {
namespace {

bool FillAddress(const std::filesystem::path& path, sockaddr_un& addr, std::string& error) {
  const std::string p = path.string();
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  // The path must leave room for its terminating zero, hence >= and the "- 1" in the message.
  if (p.empty() || p.size() >= sizeof addr.sun_path) {
    error = "the socket path is empty or longer than " + std::to_string(sizeof addr.sun_path - 1) + " bytes";
    return false;
  }
  std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
  return true;
}

// Reads errno, so it must be called before close() or another call can overwrite the cause.
std::string Reason(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// A connected socket to `path`, or -1 (errno set) when nobody listens there.
int Connect(const std::filesystem::path& path, std::string& error) {
  sockaddr_un addr{};
  if (!FillAddress(path, addr, error)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = Reason("socket");
    return -1;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    error = Reason("no running game");
    ::close(fd);
    return -1;
  }
  return fd;
}

// Refuses control bytes, the newline among them because it ends a message. The unsigned cast lets
// bytes from 0x80 up, as in UTF-8 text, through where char is signed.
bool ValidLink(std::string_view url) {
  if (url.empty() || url.size() > DeepLinkSocket::kMaxLinkBytes) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

std::filesystem::path DeepLinkSocket::PathIn(const std::filesystem::path& dataDir) {
  return dataDir / "run" / "deeplink.sock";
}

bool DeepLinkSocket::Send(const std::filesystem::path& path, std::string_view url, std::string& error) {
  if (!ValidLink(url)) {
    error = "a link is one line of 1 to " + std::to_string(kMaxLinkBytes) + " printable bytes";
    return false;
  }
  const int fd = Connect(path, error);
  if (fd < 0) return false;
  std::string line(url);
  line += '\n';
  size_t sent = 0;
  while (sent < line.size()) {
    // send() may take only part of the line, so the loop goes on from the first unsent byte.
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
    // the process.
    const ssize_t n = ::send(fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = Reason("send");
      ::close(fd);
      return false;
    }
    sent += static_cast<size_t>(n);
  }
  ::close(fd);
  return true;
}

DeepLinkSocket::~DeepLinkSocket() {
  for (Sender& s : senders_) Drop(s);
  // fd_ is set only after Listen() has fully succeeded, so the file removed here is the one this
  // object bound.
  if (fd_ >= 0) {
    ::close(fd_);
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
}

bool DeepLinkSocket::Listen(const std::filesystem::path& path, std::string& error) {
  // A second call keeps the socket already open, even if it names another path.
  if (fd_ >= 0) return true;
  const std::filesystem::path folder = path.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make " + folder.string() + ": " + ec.message();
    return false;
  }
  // The folder keeps other users out whatever the umask did to the socket file before its chmod.
  struct stat st {};
  // lstat does not follow links, so a symbolic link in place of the folder fails the directory
  // test.
  if (::chmod(folder.c_str(), 0700) != 0 || ::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
      st.st_uid != ::geteuid()) {
    error = folder.string() + " is not a private folder of this user";
    return false;
  }
  if (std::filesystem::exists(std::filesystem::symlink_status(path))) {
    std::string ignored;
    // bind() fails on a path that exists, so a leftover file has to go first. A connection that
    // succeeds tells a live listener from a leftover.
    const int other = Connect(path, ignored);
    if (other >= 0) {
      ::close(other);
      error = "another game listens on " + path.string();
      return false;
    }
    std::filesystem::remove(path, ec);  // left by a game that ended without removing it
  }
  sockaddr_un addr{};
  if (!FillAddress(path, addr, error)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = Reason("socket");
    return false;
  }
  // Leaves at most owner read and write on the new socket file. The umask belongs to the whole
  // process, so it is put back right after bind().
  const mode_t old = ::umask(0177);
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  ::umask(old);
  if (!bound || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
    error = Reason(bound ? "listen" : "bind");
    ::close(fd);
    // If bind() failed, whatever is at the path was not made here and stays.
    if (bound) std::filesystem::remove(path, ec);
    return false;
  }
  // Set last, so a failed call leaves the object not listening and Listen() can be tried again.
  fd_ = fd;
  path_ = path;
  return true;
}

// Only marks the entry with -1; Poll() erases marked entries after its loop, so the list does not
// change while it is being walked.
void DeepLinkSocket::Drop(Sender& s) {
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
}

std::vector<std::string> DeepLinkSocket::Poll() {
  std::vector<std::string> links;
  if (fd_ < 0) return links;
  const auto now = std::chrono::steady_clock::now();
  for (;;) {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0) break;  // EAGAIN: nobody else waits
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid()) {
      ::close(client);  // only this user's own programs may hand over a link
      continue;
    }
    senders_.push_back({client, {}, now});
  }
  for (Sender& s : senders_) {
    char buffer[1024];
    bool done = false;
    for (;;) {
      const ssize_t n = ::recv(s.fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        s.line.append(buffer, static_cast<size_t>(n));
        // The extra byte is for the newline. Clearing the line keeps the search below from finding
        // a link in it.
        if (s.line.size() > kMaxLinkBytes + 1) {
          done = true;  // too long: dropped
          s.line.clear();
          break;
        }
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      done = true;  // the sender closed (or failed)
      break;
    }
    // Also runs after the sender has closed, so a full line that came just before the close is
    // still delivered; without a newline nothing is.
    const size_t end = s.line.find('\n');
    if (end != std::string::npos) {
      std::string link = s.line.substr(0, end);
      if (ValidLink(link)) links.push_back(std::move(link));
      // One link per connection: bytes after the first newline are dropped.
      done = true;
    }
    // `since` is the time of acceptance and is not renewed by arriving bytes, so a slow sender
    // cannot hold its place by trickling data.
    if (done || now - s.since > kSenderTimeout) Drop(s);
  }
  std::erase_if(senders_, [](const Sender& s) { return s.fd < 0; });
  return links;
}

}  // namespace wr::device
