// The side file of preference writes kept while the store was held: any file reads as a list of
// writes or as damaged, and a list that was read is written back to text that reads as the same list.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/Prefs_local.h"

namespace {

using wr::PlayerPrefs::detail::PendingWrite;

bool SameValue(const wr::PlayerPrefs::detail::Value& a, const wr::PlayerPrefs::detail::Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace detail = wr::PlayerPrefs::detail;
  const auto writes = detail::DecodeKeptWrites(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!writes) return 0;
  const auto again = detail::DecodeKeptWrites(detail::EncodeKeptWrites(*writes));
  if (!again || again->size() != writes->size()) __builtin_trap();
  for (size_t i = 0; i < writes->size(); ++i) {
    const PendingWrite& a = (*writes)[i];
    const PendingWrite& b = (*again)[i];
    if (a.kind != b.kind) __builtin_trap();
    if (a.kind == PendingWrite::kEraseAll) continue;
    if (a.key != b.key) __builtin_trap();
    if (a.kind == PendingWrite::kSet && !SameValue(a.value, b.value)) __builtin_trap();
  }
  return 0;
}
