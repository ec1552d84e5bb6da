/*
 * Wraps one JSON object and hands out its fields as checked C++ values. Each reader goes through
 * Find, which treats a missing key and an explicit null alike; the required forms then throw
 * through Require, and the optional ones return nullopt. An optional field that is present but of
 * the wrong type still throws. The wrapper stores a pointer and not a copy, so the JSON passed in
 * must outlive it.
 */
#include "server/RequestParams.h"

#include <cmath>
#include <limits>

#include "server/ApiError.h"

namespace wr::server {

namespace {
// A single shared object that lives until the program ends, so pointers and references to it stay
// valid after the call.
const nlohmann::json& EmptyObject() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

// Both callers pass a negative min, so a value held as unsigned needs only the upper check.
int64_t ReadInteger(const nlohmann::json& value, std::string_view key, int64_t min, int64_t max) {
  // This test comes first because the library also counts unsigned values as integers, and one
  // above the int64 range would turn negative in the signed read below. For Int32, 2147483648 is
  // refused here, while -2147483649 is refused by the signed check.
  if (value.is_number_unsigned()) {
    const uint64_t v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(max)) throw ApiError::InvalidParam(key, "is out of range");
    return static_cast<int64_t>(v);
  }
  // 10.0 is stored as a floating-point number and fails here, even though its value is whole.
  if (!value.is_number_integer()) throw ApiError::InvalidParam(key, "must be an integer");
  const int64_t v = value.get<int64_t>();
  if (v < min || v > max) throw ApiError::InvalidParam(key, "is out of range");
  return v;
}
}  // namespace

RequestParams::RequestParams(const nlohmann::json& object, std::string_view what) {
  if (object.is_null()) {
    object_ = &EmptyObject();
  } else if (object.is_object()) {
    object_ = &object;
  } else {
    throw ApiError::InvalidParam(what, "must be a JSON object");
  }
}

const nlohmann::json* RequestParams::Find(std::string_view key) const {
  auto it = object_->find(key);
  if (it == object_->end() || it->is_null()) return nullptr;
  return &*it;
}

const nlohmann::json& RequestParams::Require(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  if (!value) throw ApiError::InvalidParam(key, "is required");
  return *value;
}

bool RequestParams::Has(std::string_view key) const {
  return Find(key) != nullptr;
}

int32_t RequestParams::Int32(std::string_view key) const {
  return static_cast<int32_t>(ReadInteger(Require(key), key, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max()));
}

std::optional<int32_t> RequestParams::OptionalInt32(std::string_view key) const {
  if (!Has(key)) return std::nullopt;
  return Int32(key);
}

int64_t RequestParams::Int64(std::string_view key) const {
  return ReadInteger(Require(key), key, std::numeric_limits<int64_t>::min(),
                     std::numeric_limits<int64_t>::max());
}

double RequestParams::Number(std::string_view key) const {
  const nlohmann::json& value = Require(key);
  if (!value.is_number()) throw ApiError::InvalidParam(key, "must be a number");
  const double v = value.get<double>();
  // A double is the widest form read here; infinity and NaN are refused so that later arithmetic
  // and comparisons stay meaningful.
  if (!std::isfinite(v)) throw ApiError::InvalidParam(key, "must be a finite number");
  return v;
}

bool RequestParams::Bool(std::string_view key) const {
  const nlohmann::json& value = Require(key);
  if (!value.is_boolean()) throw ApiError::InvalidParam(key, "must be true or false");
  return value.get<bool>();
}

std::optional<bool> RequestParams::OptionalBool(std::string_view key) const {
  if (!Has(key)) return std::nullopt;
  return Bool(key);
}

std::string RequestParams::String(std::string_view key, size_t maxLength) const {
  const nlohmann::json& value = Require(key);
  if (!value.is_string()) throw ApiError::InvalidParam(key, "must be a string");
  std::string text = value.get<std::string>();
  // The limit counts UTF-8 bytes, not characters: "é" uses two.
  if (text.size() > maxLength) {
    throw ApiError::InvalidParam(key, "must be at most " + std::to_string(maxLength) + " bytes long");
  }
  return text;
}

std::optional<std::string> RequestParams::OptionalString(std::string_view key, size_t maxLength) const {
  if (!Has(key)) return std::nullopt;
  return String(key, maxLength);
}

// The returned reference points into the wrapped JSON or to the shared empty object, so it must
// not be used after that JSON is gone.
const nlohmann::json& RequestParams::Object(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  if (!value) return EmptyObject();
  if (!value->is_object()) throw ApiError::InvalidParam(key, "must be a JSON object");
  return *value;
}

}  // namespace wr::server
