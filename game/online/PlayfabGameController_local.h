#pragma once
// Helpers shared by the online controller's feature files; not part of any public interface.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace online_local {

inline void SetActive(const wr::Ref<wr::GameObject>& go, bool on) {
  if (wr::GameObject* g = go.get()) g->SetActive(on);
}

inline int ClampToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// A decimal 32-bit integer written as text ("50", "-3"); nothing else, no blanks, no overflow.
inline std::optional<int> ParseDecimalInt32(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (begin == end || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The shortest decimal form of a float, so that 0.1f is sent as 0.1 rather than 0.10000000149011612.
inline double ShortestDouble(float f) {
  if (!std::isfinite(f)) return f;
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  double d = f;
  if (ec == std::errc()) std::from_chars(buffer, end, d);
  return d;
}

inline std::string FloatText(float f) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Shows a notice through the notice service of the online screens, when there is one.
void ShowNotice(const std::string& message, int popupType);

}  // namespace online_local
