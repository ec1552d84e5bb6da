#pragma once
// Desktop deep links: a second start of the game with a link (`wrigglo --deeplink URL`, what the link
// scheme's handler runs) hands the link to the game already running on the same data folder and ends.
// The running game listens on a Unix-domain socket in a folder of the data folder that only its user
// may enter (0700; the socket itself 0600) and takes a link only from a peer of its own user id. A link
// is one line of at most kMaxLinkBytes; anything else is dropped. Nothing here blocks: the listener is
// polled once a frame on the main thread. Links can carry authorisation codes and are never logged.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wr::device {

class DeepLinkSocket {
 public:
  static constexpr size_t kMaxLinkBytes = 8192;
  // A sender that has not finished its line by then is dropped.
  static constexpr std::chrono::milliseconds kSenderTimeout{2000};

  // Where the game on `dataDir` listens: `dataDir`/run/deeplink.sock.
  static std::filesystem::path PathIn(const std::filesystem::path& dataDir);
  // Hands `url` to the game listening at `path`. False (with the reason) when no game listens there,
  // the link is not one line of at most kMaxLinkBytes, or the link could not be written whole.
  static bool Send(const std::filesystem::path& path, std::string_view url, std::string& error);

  DeepLinkSocket() = default;
  DeepLinkSocket(const DeepLinkSocket&) = delete;
  DeepLinkSocket& operator=(const DeepLinkSocket&) = delete;
  // Stops listening and removes the socket file.
  ~DeepLinkSocket();

  // Starts listening at `path`, replacing a socket file nobody listens on. False (with the reason) when
  // another game listens there or the folder or socket cannot be made private.
  bool Listen(const std::filesystem::path& path, std::string& error);
  bool listening() const { return fd_ >= 0; }
  // The links that arrived since the last call, oldest first; never waits.
  std::vector<std::string> Poll();

 private:
  struct Sender {
    int fd = -1;
    std::string line;
    std::chrono::steady_clock::time_point since;
  };
  void Drop(Sender& s);
  int fd_ = -1;
  std::filesystem::path path_;
  std::vector<Sender> senders_;
};

}  // namespace wr::device
