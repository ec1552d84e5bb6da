#pragma once
// Typed, checked reading of a request's JSON fields. Every reader throws ApiError InvalidParams naming
// the field when it is missing (for the required forms) or of the wrong JSON type: a "32-bit integer"
// must be a JSON integer in range (10.0, "10" and true are refused), a text must be a JSON string.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wr::server {

class RequestParams {
 public:
  // `object` must be a JSON object; null (no parameter object at all) reads as an empty one. Anything
  // else is refused, with `what` as the field name of the error.
  RequestParams(const nlohmann::json& object, std::string_view what);

  bool Has(std::string_view key) const;

  int32_t Int32(std::string_view key) const;
  std::optional<int32_t> OptionalInt32(std::string_view key) const;
  int64_t Int64(std::string_view key) const;
  // Any finite JSON number.
  double Number(std::string_view key) const;
  bool Bool(std::string_view key) const;
  std::optional<bool> OptionalBool(std::string_view key) const;
  // A string of at most `maxLength` bytes.
  std::string String(std::string_view key, size_t maxLength) const;
  std::optional<std::string> OptionalString(std::string_view key, size_t maxLength) const;
  // A JSON object or absent (an empty object then).
  const nlohmann::json& Object(std::string_view key) const;

 private:
  const nlohmann::json* Find(std::string_view key) const;
  const nlohmann::json& Require(std::string_view key) const;

  const nlohmann::json* object_ = nullptr;
};

}  // namespace wr::server
