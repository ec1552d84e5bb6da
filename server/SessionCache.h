#pragma once
// Session tickets already checked against the store, by the SHA-256 of the ticket, so that a call does
// not open a read transaction only to look its ticket up again. Sessions are only ever added (at login)
// and, once expired, removed, so a remembered one holds for as long as it has not expired; an expired
// one is not answered from here (the store says whether it is still there). Safe to share between
// threads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace wr::server {

class SessionCache {
 public:
  explicit SessionCache(size_t capacity = 65536) : capacity_(capacity) {}

  // The player of a remembered session that has not expired at `now` (seconds since 1970).
  std::optional<std::string> Find(const std::string& ticketHash, int64_t now) const;
  // Remembers a session found in the store. When full, expired sessions are dropped first, and when
  // that frees nothing, all of them (they are looked up in the store again).
  void Remember(const std::string& ticketHash, const std::string& playerId, int64_t expires, int64_t now);

  void Clear();
  size_t size() const;

 private:
  struct Entry {
    std::string playerId;
    int64_t expires = 0;
  };
  size_t capacity_;
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::string, Entry> sessions_;
};

}  // namespace wr::server
