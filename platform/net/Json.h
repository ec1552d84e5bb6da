#pragma once
// JSON helpers over nlohmann::json that never throw: reading network answers, prefs and data files
// must not take the game down. Readers look one key up in an object and give nullopt when the value
// is not an object, the key is missing or null, or the value has another kind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wr::net {

// nullopt for anything that is not one complete JSON text; `error` (if given) gets the reason.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);
// Compact text. Invalid UTF-8 inside strings is written as U+FFFD instead of throwing.
std::string DumpJson(const nlohmann::json& value);
std::string DumpJson(const nlohmann::ordered_json& value);

// One value as an integer: integers in range, and numbers without a fraction (3.0 is 3; 3.5 and
// out-of-range values give nullopt).
std::optional<int32_t> ToInt32(const nlohmann::json& value);
std::optional<int64_t> ToInt64(const nlohmann::json& value);

// The value under `key`, or nullptr; null values count as missing.
const nlohmann::json* FindKey(const nlohmann::json& object, std::string_view key);
std::optional<std::string> FindString(const nlohmann::json& object, std::string_view key);
std::optional<bool> FindBool(const nlohmann::json& object, std::string_view key);
// Integers as ToInt32 / ToInt64 read them.
std::optional<int32_t> FindInt(const nlohmann::json& object, std::string_view key);
std::optional<int64_t> FindInt64(const nlohmann::json& object, std::string_view key);
std::optional<double> FindNumber(const nlohmann::json& object, std::string_view key);

// The same with a fallback, for records whose missing keys read as defaults.
std::string GetString(const nlohmann::json& object, std::string_view key, std::string_view fallback = "");
bool GetBool(const nlohmann::json& object, std::string_view key, bool fallback = false);
int32_t GetInt(const nlohmann::json& object, std::string_view key, int32_t fallback = 0);
float GetFloat(const nlohmann::json& object, std::string_view key, float fallback = 0.0f);
double GetDouble(const nlohmann::json& object, std::string_view key, double fallback = 0.0);

}  // namespace wr::net
