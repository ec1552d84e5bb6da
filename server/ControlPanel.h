#pragma once
// The test controls' state: the access token printed at start and the pending injected failures.
// The clock shift and the connection refusal live with the clock and the listener.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/ApiError.h"

namespace wr::server {

class ControlPanel {
 public:
  ControlPanel();  // makes a fresh random token

  const std::string& token() const { return token_; }
  // Only a loopback peer that presents the token may use the controls.
  bool Allows(std::string_view remoteAddress, std::string_view presentedToken) const;

  // The next `count` calls named `api` fail with the error `errorName` (a name ApiError knows). `api`
  // is a client call ("LoginWithCustomID"), a cloud-script function ("addPoint") or one of the other
  // endpoints ("WorldTime", "TimeManager", "Connectivity", "Database", "Authorize").
  void FailNext(const std::string& api, int count, const std::string& errorName, const std::string& message);
  // Takes one pending failure of `api`, if there is one.
  std::optional<ApiError> TakeFailure(std::string_view api);
  void ClearFailures();

  static bool IsLoopback(std::string_view address);

  // Logs a control request refused for its token: the first from an address, then at most one line per
  // address a minute, which counts the refusals since that address's last line.
  void LogRefusedToken(std::string_view remoteAddress,
                       std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

 private:
  struct Pending {
    int remaining = 0;
    std::string errorName;
    std::string message;
  };
  std::string token_;
  std::mutex mutex_;
  std::map<std::string, Pending, std::less<>> failures_;
  // failures_.size(), readable without the lock: every call asks, and almost always none is pending.
  std::atomic<size_t> pendingApis_{0};

  struct RefusalWindow {
    std::chrono::steady_clock::time_point logged;
    int64_t unlogged = 0;
  };
  std::mutex refusalMutex_;
  std::map<std::string, RefusalWindow, std::less<>> refusals_;
};

}  // namespace wr::server
