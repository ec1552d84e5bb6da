/*
 * Holds failures to be handed out per call name, and admits a caller by peer address and token.
 * FailNext sets failures and TakeFailure uses them up one call at a time; both work under the
 * mutex and keep the atomic count in step, so the usual empty case takes no lock.
 */
#include "server/ControlPanel.h"

#include "server/ServerCrypto.h"

namespace wr::server {

ControlPanel::ControlPanel() : token_(ServerCrypto::RandomHex(24)) {}

bool ControlPanel::IsLoopback(std::string_view address) {
  return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

bool ControlPanel::Allows(std::string_view remoteAddress, std::string_view presentedToken) const {
  return IsLoopback(remoteAddress) && ServerCrypto::ConstantTimeEquals(presentedToken, token_);
}

void ControlPanel::FailNext(const std::string& api, int count, const std::string& errorName,
                            const std::string& message) {
  std::lock_guard lock(mutex_);
  // A count of zero or less withdraws whatever was pending for this name.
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
  ApiError error(it->second.errorName, it->second.message);
  // A count of 2 drops to 1 and stays; the next take reaches 0 and erases the entry.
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
