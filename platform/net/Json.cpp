/*
 * Parses and writes JSON text and reads typed fields out of parsed objects, with a failed read
 * reported as nullopt or a fallback. Each Find function goes through FindKey and then tests the
 * kind of the value, and each Get function wraps a Find one, so a value of the wrong kind reads
 * the same as a missing key. Integer reads share AsInteger, which refuses a value rather than
 * wrapping or rounding it.
 */
#include "platform/net/Json.h"

#include <cmath>
#include <limits>

namespace wr::net {
namespace {

template <typename Int>
std::optional<Int> AsInteger(const nlohmann::json& v) {
  // Unsigned is tested first because is_number_integer is also true for unsigned values;
  // 18446744073709551615 read as int64_t would turn into -1.
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(u);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) return std::nullopt;
    return static_cast<Int>(i);
  }
  if (v.is_number_float()) {
    // Script servers write every number as a double.
    const double d = v.get<double>();
    // Infinity equals its own trunc, so the fraction test alone would let it through.
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    // The upper bound is the negated minimum, a power of two that a double holds exactly. The
    // int64_t maximum rounds up to 2^63 as a double, so comparing against it with > would pass
    // 2^63 on to a cast with undefined behaviour. For int32_t, 2147483647.0 passes and
    // 2147483648.0 does not.
    if (d < static_cast<double>(std::numeric_limits<Int>::min()) ||
        d >= -static_cast<double>(std::numeric_limits<Int>::min())) {
      return std::nullopt;
    }
    return static_cast<Int>(d);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> ToInt32(const nlohmann::json& value) {
  return AsInteger<int32_t>(value);
}

std::optional<int64_t> ToInt64(const nlohmann::json& value) {
  return AsInteger<int64_t>(value);
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string DumpJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpJson(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const nlohmann::json* FindKey(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  // Points into `object`, so it is good only while that value lives and is not changed.
  return &*it;
}

std::optional<std::string> FindString(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* v = FindKey(object, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<bool> FindBool(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* v = FindKey(object, key);
  if (!v || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

std::optional<int32_t> FindInt(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* v = FindKey(object, key);
  return v ? AsInteger<int32_t>(*v) : std::nullopt;
}

std::optional<int64_t> FindInt64(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* v = FindKey(object, key);
  return v ? AsInteger<int64_t>(*v) : std::nullopt;
}

std::optional<double> FindNumber(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* v = FindKey(object, key);
  if (!v || !v->is_number()) return std::nullopt;
  // Integers are converted too, and beyond 2^53 they can lose low digits; FindInt64 keeps them
  // exact.
  return v->get<double>();
}

std::string GetString(const nlohmann::json& object, std::string_view key, std::string_view fallback) {
  return FindString(object, key).value_or(std::string(fallback));
}

bool GetBool(const nlohmann::json& object, std::string_view key, bool fallback) {
  return FindBool(object, key).value_or(fallback);
}

int32_t GetInt(const nlohmann::json& object, std::string_view key, int32_t fallback) {
  return FindInt(object, key).value_or(fallback);
}

float GetFloat(const nlohmann::json& object, std::string_view key, float fallback) {
  const auto d = FindNumber(object, key);
  return d ? static_cast<float>(*d) : fallback;
}

double GetDouble(const nlohmann::json& object, std::string_view key, double fallback) {
  return FindNumber(object, key).value_or(fallback);
}

}  // namespace wr::net
