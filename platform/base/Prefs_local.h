#pragma once
// Internals shared by the preference store and its boolean-array codec.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wr::PlayerPrefs::detail {
// SetString that reports whether the value was taken: false only when it was to be saved at once (the
// browser build) and the store refused it, so it is kept for later. The value is visible to readers
// either way.
bool StoreString(std::string_view key, std::string_view value);

using Value = std::variant<int, float, std::string>;

// Checkpoints (copies of the log into the store) done since the start.
int CheckpointCount();

// A write that has not reached the file yet (the store was held by another program, or the disk
// refused it). Kept in order and retried until it lands.
struct PendingWrite {
  enum Kind : char { kSet = 'S', kErase = 'D', kEraseAll = 'A' };
  Kind kind = kSet;
  std::string key;
  Value value;
};

// The side file "<store>.pending" that keeps such writes across a restart. Its records: kind ('S',
// 'D', 'A'), then for 'S' and 'D' the key as "<bytes>:<key>", then for 'S' the value kind ('i', 'f',
// 's') and the value as "<bytes>:<text>" (an int in decimal, a float as the decimal of its bits, a text
// as it is). Decoding gives nullopt for a damaged file.
std::string EncodeKeptWrites(const std::vector<PendingWrite>& writes);
std::optional<std::vector<PendingWrite>> DecodeKeptWrites(std::string_view data);
}  // namespace wr::PlayerPrefs::detail
