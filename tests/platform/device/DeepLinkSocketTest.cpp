// The desktop hand-over of deep links from a second start of the game to the running one.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/DeepLinkSocket.h"
#include "tests/support/TempDir.h"

namespace wr::device {
namespace {

// A raw sender: connects and writes `bytes` as given, optionally leaving the connection open.
int RawSend(const std::filesystem::path& path, const std::string& bytes) {
  // Going around Send lets a test write lines that Send itself would refuse. The caller owns the
  // returned descriptor and must close it.
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Copies at most one byte less than the field holds; the zeroed struct then supplies the
  // terminator. A longer path would be cut short without notice.
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  // MSG_NOSIGNAL turns a write to a closed peer into a failed expectation instead of a SIGPIPE
  // that ends the test process.
  EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  return fd;
}

// Polls until `count` links arrived or about a second passed.
std::vector<std::string> PollFor(DeepLinkSocket& socket, size_t count) {
  std::vector<std::string> links;
  // 200 rounds of 5 ms make up the second. One poll may bring more links than asked for, and they
  // are kept, so a surplus shows up in the caller's comparison.
  for (int i = 0; i < 200 && links.size() < count; ++i) {
    for (std::string& l : socket.Poll()) links.push_back(std::move(l));
    if (links.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return links;
}

TEST(DeepLinkSocket, LinksReachTheRunningGameInOrderThroughAPrivateSocket) {
  test::TempDir dir("wr-dl");
  const auto path = DeepLinkSocket::PathIn(dir.path());
  std::string error;
  EXPECT_FALSE(DeepLinkSocket::Send(path, "wrigglo://zbd?code=1", error)) << "nobody listens yet";

  DeepLinkSocket socket;
  ASSERT_TRUE(socket.Listen(path, error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(path.parent_path().c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: the folder must be open to its
  // owner alone, and so must the socket below.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  ASSERT_TRUE(DeepLinkSocket::Send(path, "wrigglo://zbd?code=1&state=a", error)) << error;
  // Both sends must succeed before the first Poll, so a second start of the game does not have to
  // wait for the running one to reach its next poll.
  ASSERT_TRUE(DeepLinkSocket::Send(path, "wrigglo://zbd?code=2&state=b", error)) << error;
  EXPECT_EQ(PollFor(socket, 2),
            (std::vector<std::string>{"wrigglo://zbd?code=1&state=a", "wrigglo://zbd?code=2&state=b"}));

  DeepLinkSocket second;
  // The first socket is still in scope and listening, so its file is in use and must not be
  // replaced as a stale one would be.
  EXPECT_FALSE(second.Listen(path, error)) << "one game per data folder takes the links";
  EXPECT_NE(error.find("another game"), std::string::npos) << error;
}

TEST(DeepLinkSocket, ASocketLeftByAnEndedGameIsReplacedAndRemovedAtTheEnd) {
  test::TempDir dir("wr-dl");
  const auto path = DeepLinkSocket::PathIn(dir.path());
  std::string error;
  {
    // A game that crashed leaves its socket file behind; nobody accepts on it.
    std::filesystem::create_directories(path.parent_path());
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the file and closing the descriptor does not remove it, which gives the same
    // leftover as a crash. Without a listen call, connections to it are refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
  }
  EXPECT_FALSE(DeepLinkSocket::Send(path, "wrigglo://x", error)) << "a stale file is no running game";
  {
    // The inner scope matters: the socket is destroyed at its end, and the check after it expects
    // the file to be gone by then.
    DeepLinkSocket socket;
    ASSERT_TRUE(socket.Listen(path, error)) << error;
    ASSERT_TRUE(DeepLinkSocket::Send(path, "wrigglo://x", error)) << error;
    EXPECT_EQ(PollFor(socket, 1), std::vector<std::string>{"wrigglo://x"});
  }
  // Looks at the directory entry itself without following links, so a dangling link left at the
  // path would also count as existing.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
}

TEST(DeepLinkSocket, WhatIsNotOneShortLineIsDropped) {
  test::TempDir dir("wr-dl");
  const auto path = DeepLinkSocket::PathIn(dir.path());
  std::string error;
  for (const std::string& bad : {std::string(), std::string("a\nb"), std::string("a\rb"),
                                 std::string(DeepLinkSocket::kMaxLinkBytes + 1, 'x')})
    EXPECT_FALSE(DeepLinkSocket::Send(path, bad, error)) << bad.size();

  // From here the listener is tested on its own: the raw writes reach it without passing through
  // Send's checks.
  DeepLinkSocket socket;
  ASSERT_TRUE(socket.Listen(path, error)) << error;
  ::close(RawSend(path, std::string(DeepLinkSocket::kMaxLinkBytes + 10, 'y') + "\n"));  // too long
  ::close(RawSend(path, "no line end"));                                                // cut off
  ::close(RawSend(path, std::string("ctl\x01") + "\n"));                                // not printable
  // Stays open until after the polling, so the good link has to get through while an earlier
  // sender is still unfinished.
  const int slow = RawSend(path, "wrigglo://half");                                     // never ends
  ASSERT_TRUE(DeepLinkSocket::Send(path, "wrigglo://good", error)) << error;
  // Asks for two links although one is expected. The count is never reached, so polling goes on
  // for the full second and a bad line accepted late would still be caught.
  EXPECT_EQ(PollFor(socket, 2), std::vector<std::string>{"wrigglo://good"});
  ::close(slow);
}

}  // namespace
}  // namespace wr::device
