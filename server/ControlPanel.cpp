/*
 * Gates the test controls behind a loopback check and a random token, and keeps two independent
 * tables: injected failures, armed by FailNext and used up by TakeFailure, and per-address counts
 * of refused requests. Each table has its own mutex, so logging refusals does not hold up calls
 * that ask for a failure. Every change to the failure table stores its new size in the atomic
 * before the mutex is released.
 */
#include "server/ControlPanel.h"

#include "platform/base/Log.h"
#include "server/ServerCrypto.h"

namespace wr::server {

ControlPanel::ControlPanel() : token_(ServerCrypto::RandomHex(24)) {}

bool ControlPanel::IsLoopback(std::string_view address) {
  // The last form is an IPv4 loopback peer seen through an IPv6 socket.
  return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

bool ControlPanel::Allows(std::string_view remoteAddress, std::string_view presentedToken) const {
  return IsLoopback(remoteAddress) && ServerCrypto::ConstantTimeEquals(presentedToken, token_);
}

void ControlPanel::LogRefusedToken(std::string_view remoteAddress,
                                   std::chrono::steady_clock::time_point now) {
  constexpr auto kWindow = std::chrono::minutes(1);
  int64_t since = 0;
  {
    std::lock_guard lock(refusalMutex_);
    auto it = refusals_.find(remoteAddress);
    // The minute runs from the last logged line; refusals inside it do not extend it.
    if (it != refusals_.end() && now - it->second.logged < kWindow) {
      ++it->second.unlogged;
      return;
    }
    if (it == refusals_.end()) {
      // Addresses quiet for a minute have nothing left to count.
      if (refusals_.size() >= 1024)
        std::erase_if(refusals_, [&](const auto& r) { return now - r.second.logged >= kWindow; });
      it = refusals_.emplace(std::string(remoteAddress), RefusalWindow{}).first;
    }
    since = it->second.unlogged;
    it->second = {now, 0};
  }
  std::string line =
      "title server: refused a control request without a valid token from " + std::string(remoteAddress);
  // The count includes the present refusal: 5 unlogged ones give "6 refused".
  if (since > 0) line += " (" + std::to_string(since + 1) + " refused since the last line about it)";
  Log::Warning(line);
}

void ControlPanel::FailNext(const std::string& api, int count, const std::string& errorName,
                            const std::string& message) {
  std::lock_guard lock(mutex_);
  // A new count replaces the old one, so 3 then 2 leaves 2; zero or less disarms the api.
  if (count <= 0) {
    failures_.erase(api);
  } else {
    failures_[api] = {count, errorName, message};
  }
  pendingApis_.store(failures_.size(), std::memory_order_release);
}

std::optional<ApiError> ControlPanel::TakeFailure(std::string_view api) {
  if (pendingApis_.load(std::memory_order_acquire) == 0) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto it = failures_.find(api);
  if (it == failures_.end()) return std::nullopt;
  // Copied first, because the erase below destroys the entry on its last use.
  ApiError error(it->second.errorName, it->second.message);
  if (--it->second.remaining <= 0) failures_.erase(it);
  pendingApis_.store(failures_.size(), std::memory_order_release);
  return error;
}

void ControlPanel::ClearFailures() {
  std::lock_guard lock(mutex_);
  failures_.clear();
  pendingApis_.store(0, std::memory_order_release);
}

}  // namespace wr::server
