#pragma once
// What the C++ library of the web build's toolchain (emscripten with clang 14) lacks of C++20, in one
// place. Elsewhere the header only includes <coroutine>.
//   - <coroutine>: its <experimental/coroutine> with the names in std (the compiler finds
//     std::experimental::coroutine_traits itself);
//   - std::to_chars of float and double (shortest form that reads back to the same value);
//   - std::from_chars of double (the plain decimal and exponent forms it reads);
//   - std::bit_cast.
#if defined(__EMSCRIPTEN__)
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <experimental/coroutine>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std

namespace wr::compat {
// The shortest of the fixed and the scientific forms with the fewest digits that read back exactly
// (ties go to the fixed form), as std::to_chars(first, last, value) writes it.
template <typename T>
std::to_chars_result ShortestChars(char* first, char* last, T value) {
  char best[64];
  int bestSize = std::snprintf(best, sizeof best, "%.*g", std::is_same_v<T, float> ? 9 : 17, double(value));
  for (int digits = 1; digits <= (std::is_same_v<T, float> ? 9 : 17); ++digits) {
    char sci[64];
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, double(value));
    const T back = std::is_same_v<T, float> ? T(std::strtof(sci, nullptr)) : T(std::strtod(sci, nullptr));
    if (back != value) continue;
    bestSize = std::snprintf(best, sizeof best, "%s", sci);
    const char* e = std::strchr(sci, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    const int decimals = digits - 1 - exponent;
    char fixed[400];
    const int fixedSize =
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals > 0 ? decimals : 0, double(value));
    if (fixedSize > 0 && fixedSize <= bestSize) bestSize = std::snprintf(best, sizeof best, "%s", fixed);
    break;
  }
  if (bestSize < 0 || bestSize > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, best, static_cast<size_t>(bestSize));
  return {first + bestSize, std::errc{}};
}
}  // namespace wr::compat

namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
  return wr::compat::ShortestChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return wr::compat::ShortestChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  // strtod would also take spaces, a '+', hex and "inf"/"nan" words: from_chars takes none of those.
  if (first == last || !(*first == '-' || *first == '.' || (*first >= '0' && *first <= '9')))
    return {first, errc::invalid_argument};
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  if (errno == ERANGE) return {first + (end - text.c_str()), errc::result_out_of_range};
  value = parsed;
  return {first + (end - text.c_str()), errc{}};
}
}  // namespace std
#else
#include <coroutine>
#endif
