#pragma once
// Internals shared by the preference store and its boolean-array codec.
#include <string_view>

namespace wr::PlayerPrefs::detail {
// SetString that reports whether the value reached the file (always true for the in-memory store).
// The value is visible to readers either way.
bool StoreString(std::string_view key, std::string_view value);
}  // namespace wr::PlayerPrefs::detail
