#pragma once
// The operator key check of the dashboard. The key is compared in constant time (on SHA-256 digests, so
// that not even its length shows), and an address that keeps sending wrong keys is shut out for a while:
// after `maxFailures` wrong keys within `window`, every request from it is answered 429 with the seconds
// to wait, right or wrong key, until the lock-out ends. The key itself never leaves this class.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wr::server {

class AdminKeyGuard {
 public:
  using Clock = std::chrono::steady_clock;
  struct Limits {
    int maxFailures = 5;
    std::chrono::seconds window{300};
    std::chrono::seconds lockout{60};
  };

  enum class Verdict { kAllowed, kWrongKey, kLockedOut, kDisabled };
  struct Outcome {
    Verdict verdict = Verdict::kDisabled;
    int64_t retryAfterSeconds = 0;  // with kLockedOut
  };

  // An empty key disables the dashboard: every check answers kDisabled.
  AdminKeyGuard(std::string_view key, Limits limits);

  // Checks `presented` for a request from `address` at `now`.
  Outcome Check(const std::string& address, std::string_view presented, Clock::time_point now = Clock::now());
  bool enabled() const { return !keyDigest_.empty(); }

 private:
  struct Failures {
    int count = 0;
    Clock::time_point firstAt;
    Clock::time_point lockedUntil;
  };
  void Forget(Clock::time_point now);

  std::vector<uint8_t> keyDigest_;
  Limits limits_;
  std::mutex mutex_;
  std::unordered_map<std::string, Failures> failures_;
};

}  // namespace wr::server
