/*
 * Decides whether a request may see the dashboard by comparing the SHA-256 digest of the presented
 * key with the stored one, and counts wrong keys per address. Check holds the mutex across the
 * lock-out test, the comparison and the count, so parallel requests cannot slip between them. When
 * the table is full it calls Forget, which relies on that lock being held.
 */
#include "server/AdminKeyGuard.h"

#include <algorithm>

#include "server/ServerCrypto.h"

namespace wr::server {

namespace {
// Addresses remembered at most; past it the oldest clean ones are dropped first.
constexpr size_t kMaxRemembered = 4096;
}  // namespace

AdminKeyGuard::AdminKeyGuard(std::string_view key, Limits limits) : limits_(limits) {
  if (!key.empty()) keyDigest_ = ServerCrypto::Sha256(key);
  // A limit of 0 or less becomes 1, where the first wrong key already locks.
  limits_.maxFailures = std::max(1, limits_.maxFailures);
}

AdminKeyGuard::Outcome AdminKeyGuard::Check(const std::string& address, std::string_view presented,
                                            Clock::time_point now) {
  if (!enabled()) return {Verdict::kDisabled, 0};
  std::lock_guard lock(mutex_);
  auto found = failures_.find(address);
  if (found != failures_.end() && found->second.lockedUntil > now) {
    const auto left = std::chrono::ceil<std::chrono::seconds>(found->second.lockedUntil - now);
    return {Verdict::kLockedOut, std::max<int64_t>(1, left.count())};
  }
  const std::vector<uint8_t> digest = ServerCrypto::Sha256(presented);
  const bool right = ServerCrypto::ConstantTimeEquals(
      std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()),
      std::string_view(reinterpret_cast<const char*>(keyDigest_.data()), keyDigest_.size()));
  if (right) {
    if (found != failures_.end()) failures_.erase(found);
    return {Verdict::kAllowed, 0};
  }
  // Forget may erase this address's entry and leave `found` dangling, so the entry is looked up
  // afresh below.
  if (failures_.size() >= kMaxRemembered) Forget(now);
  Failures& f = failures_[address];
  if (f.count == 0 || now - f.firstAt > limits_.window) {
    f.count = 0;
    f.firstAt = now;
  }
  if (++f.count >= limits_.maxFailures) {
    f.lockedUntil = now + limits_.lockout;
    // Counting restarts after the lock-out: with a limit of 5, the fifth wrong key locks and five
    // more within a window lock again.
    f.count = 0;
    return {Verdict::kLockedOut, limits_.lockout.count()};
  }
  return {Verdict::kWrongKey, 0};
}

void AdminKeyGuard::Forget(Clock::time_point now) {
  std::erase_if(failures_, [&](const auto& entry) {
    return entry.second.lockedUntil <= now && now - entry.second.firstAt > limits_.window;
  });
  // Still full (a flood from many addresses): drop the ones that are not locked out.
  if (failures_.size() >= kMaxRemembered)
    std::erase_if(failures_, [&](const auto& entry) { return entry.second.lockedUntil <= now; });
}

}  // namespace wr::server
