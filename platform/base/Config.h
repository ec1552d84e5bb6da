#pragma once
// Settings: endpoint addresses, the title id, SDK keys, ad-unit ids, tuning. Read from
// assets/config/settings.json, then overridden by <data dir>/settings.json when that file exists.
// Keys are dotted paths ("backend.titleId").
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wr::Config {
// (Re)loads both files; a missing or malformed file logs a warning and is skipped. The first Find, Get
// or Set loads them when Load has not run yet.
void Load();
// Replaces a value for this run only (tests, command-line overrides).
void Set(std::string_view key, nlohmann::json value);
// Forgets every Set value; the files' values are read again at once (tests clear what they set, so
// that they pass in any order).
void ClearOverrides();
// Walks the dotted path through nested objects; nullptr when any part is missing. The pointer stays
// valid until the next Load or Set.
const nlohmann::json* Find(std::string_view key);
// A value of another type logs a warning and gives the fallback; a missing one gives it silently.
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
double GetDouble(std::string_view key, double fallback = 0.0);
bool GetBool(std::string_view key, bool fallback = false);
}  // namespace wr::Config
