/*
 * Keeps one merged JSON tree of settings, which the typed getters read through Find. Load builds
 * the tree in layers: the assets file, then the data directory's file, then the overrides in the
 * order they were set, so a later layer wins. The first lookup or Set with a key triggers that
 * load. The shared state has no lock, so calls from several threads must be kept apart by the
 * callers.
 */
#include "platform/base/Config.h"

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/DataFile.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace wr::Config {
namespace {
// A settings file is a handful of keys; anything far larger is not one.
constexpr size_t kMaxSettingsBytes = 1u << 20;

struct State {
  nlohmann::json values = nlohmann::json::object();
  // Set() values, re-applied after every Load so that a reload keeps command-line overrides.
  std::vector<std::pair<std::string, nlohmann::json>> overrides;
  bool loaded = false;
};

State& GetState() {
  static State* state = new State;
  return *state;
}

// Objects merge key by key; anything else in `source` replaces what `target` held.
void Merge(nlohmann::json& target, const nlohmann::json& source) {
  for (auto it = source.begin(); it != source.end(); ++it) {
    auto existing = target.find(it.key());
    // With {"a":{"x":1,"y":2}} held, a source of {"a":{"y":3}} keeps x and changes y. A null in
    // the source is stored as a null; it does not delete the key.
    if (existing != target.end() && existing->is_object() && it->is_object()) {
      Merge(*existing, *it);
    } else {
      target[it.key()] = *it;
    }
  }
}

void MergeFile(nlohmann::json& target, const std::filesystem::path& file, bool warnIfMissing) {
  const DataFileRead read = ReadDataFile(file, kMaxSettingsBytes);
  if (read.status == DataFileRead::Status::Missing) {
    if (warnIfMissing) Log::Warning("Settings file " + file.string() + " not found");
    return;
  }
  if (read.status == DataFileRead::Status::Refused) {
    Log::Warning("Could not read settings file " + file.string() + ": " + read.error);
    return;
  }
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(read.bytes);
  } catch (const nlohmann::json::exception& e) {
    Log::Warning("Settings file " + file.string() + " is not valid JSON, skipped: " + e.what());
    return;
  }
  if (!parsed.is_object()) {
    Log::Warning("Settings file " + file.string() + " does not hold a JSON object, skipped");
    return;
  }
  // Reached only with a whole parsed object, so a bad file leaves `target` as it was.
  Merge(target, parsed);
}

void Apply(nlohmann::json& root, std::string_view key, const nlohmann::json& value) {
  nlohmann::json* node = &root;
  for (;;) {
    size_t dot = key.find('.');
    std::string part(key.substr(0, dot));
    // A missing or plain value in the way becomes an object: setting "a.b" while a is 5 drops the
    // 5 and leaves {"a":{"b":value}}.
    if (!node->is_object()) *node = nlohmann::json::object();
    if (dot == std::string_view::npos) {
      (*node)[part] = value;
      return;
    }
    node = &(*node)[part];
    key.remove_prefix(dot + 1);
  }
}

void EnsureLoaded() {
  if (!GetState().loaded) Load();
}

void WarnKind(std::string_view key, const char* kind) {
  Log::Warning("Setting " + std::string(key) + " is not " + kind + "; using the default");
}

}  // namespace

void Load() {
  State& s = GetState();
  // Built aside and moved in at the end, which is when pointers that Find gave out earlier stop
  // being valid.
  nlohmann::json values = nlohmann::json::object();
  MergeFile(values, Paths::AssetsDir() / "config" / "settings.json", true);
  MergeFile(values, Paths::DataDir() / "settings.json", false);
  for (const auto& [key, value] : s.overrides) Apply(values, key, value);
  s.values = std::move(values);
  // Set even when both files were missing or skipped, so lookups do not read the disk and warn
  // again each time.
  s.loaded = true;
}

void Set(std::string_view key, nlohmann::json value) {
  if (key.empty()) return;
  EnsureLoaded();
  State& s = GetState();
  Apply(s.values, key, value);
  // Appended even when the key was set before: the replay in Load runs in order, so the last value
  // wins. Apply has to come first, because this moves `value` away.
  s.overrides.emplace_back(std::string(key), std::move(value));
}

void ClearOverrides() {
  State& s = GetState();
  s.overrides.clear();
  if (s.loaded) Load();
}

const nlohmann::json* Find(std::string_view key) {
  if (key.empty()) return nullptr;
  EnsureLoaded();
  const nlohmann::json* node = &GetState().values;
  for (;;) {
    size_t dot = key.find('.');
    // A path that runs through a plain value is missing, not an error: "a.b" with a = 5 gives
    // nullptr.
    if (!node->is_object()) return nullptr;
    auto it = node->find(key.substr(0, dot));
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string_view::npos) return node;
    key.remove_prefix(dot + 1);
  }
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const nlohmann::json* value = Find(key);
  if (!value) return std::string(fallback);
  if (!value->is_string()) {
    WarnKind(key, "a text");
    return std::string(fallback);
  }
  return value->get<std::string>();
}

int GetInt(std::string_view key, int fallback) {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  // The unsigned test comes first because is_number_integer is true for unsigned values too. An
  // unsigned 3000000000 does not fit an int and falls through to the warning below.
  if (value->is_number_unsigned()) {
    auto n = value->get<uint64_t>();
    if (n <= uint64_t(std::numeric_limits<int>::max())) return static_cast<int>(n);
  } else if (value->is_number_integer()) {
    auto n = value->get<int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
      return static_cast<int>(n);
    }
  } else if (value->is_number_float()) {
    double d = value->get<double>();
    // Whole floats count as integers: 1e3 is parsed as a float and gives 1000, while 2.5 is
    // refused. The range is checked before the cast, since casting a double that does not fit is
    // undefined.
    if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
      return static_cast<int>(d);
    }
  }
  WarnKind(key, "an integer");
  return fallback;
}

double GetDouble(std::string_view key, double fallback) {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_number()) {
    WarnKind(key, "a number");
    return fallback;
  }
  return value->get<double>();
}

bool GetBool(std::string_view key, bool fallback) {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_boolean()) {
    WarnKind(key, "true or false");
    return fallback;
  }
  return value->get<bool>();
}

}  // namespace wr::Config
