/*
 * Keeps a bounded map from ticket hash to player under a reader-writer lock: lookups share it,
 * while inserts and clears hold it alone.
 */
#include "server/SessionCache.h"

#include <mutex>

namespace wr::server {

std::optional<std::string> SessionCache::Find(const std::string& ticketHash, int64_t now) const {
  std::shared_lock lock(mutex_);
  auto it = sessions_.find(ticketHash);
  if (it == sessions_.end() || it->second.expires <= now) return std::nullopt;
  return it->second.playerId;
}

void SessionCache::Remember(const std::string& ticketHash, const std::string& playerId, int64_t expires,
                            int64_t now) {
  if (expires <= now || capacity_ == 0) return;
  std::unique_lock lock(mutex_);
  // Overwriting a known hash adds no entry, so it evicts nothing even at capacity.
  if (sessions_.size() >= capacity_ && !sessions_.contains(ticketHash)) {
    std::erase_if(sessions_, [now](const auto& entry) { return entry.second.expires <= now; });
    // With capacity 2 and both entries live, a third hash leaves only itself.
    if (sessions_.size() >= capacity_) sessions_.clear();
  }
  sessions_.insert_or_assign(ticketHash, Entry{playerId, expires});
}

void SessionCache::Clear() {
  std::unique_lock lock(mutex_);
  sessions_.clear();
}

size_t SessionCache::size() const {
  std::shared_lock lock(mutex_);
  return sessions_.size();
}

}  // namespace wr::server
