#include "platform/base/Prefs.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <system_error>
#include <utility>
#include <variant>

#include <sqlite3.h>

#include "platform/base/Log.h"
#include "platform/base/Prefs_local.h"

namespace wr::PlayerPrefs {
namespace {

using Value = std::variant<int, float, std::string>;

// Stored in the kind column; never renumber.
enum StoredKind : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

// Main thread only, like the rest of the game's state.
struct Store {
  // std::less<> lets reads look a string_view up without building a std::string.
  std::map<std::string, Value, std::less<>> values;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  std::filesystem::path file;
};

Store& GetStore() {
  static Store* store = new Store;
  return *store;
}

// A failed step of opening: the SQLite result code and a readable reason.
struct OpenError {
  int code = SQLITE_OK;
  std::string reason;
};

// Binding an empty string_view may pass a null pointer, which SQLite would store as NULL.
const char* TextPtr(std::string_view text) {
  return text.empty() ? "" : text.data();
}

void CloseDb(Store& s) {
  for (sqlite3_stmt** stmt : {&s.upsert, &s.erase, &s.eraseAll}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
}

OpenError DbError(sqlite3* db, int code) {
  return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

OpenError Exec(sqlite3* db, const char* sql) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? OpenError{} : DbError(db, rc);
}

OpenError QuickCheck(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return DbError(db, rc);
  OpenError result;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!verdict || std::string_view(verdict) != "ok") {
      // The report can list every damaged page; the first few lines say enough for a log line.
      std::string reason = verdict ? verdict : "integrity check failed";
      if (reason.size() > 160) reason = reason.substr(0, 160) + "...";
      std::replace(reason.begin(), reason.end(), '\n', ' ');
      result = {SQLITE_CORRUPT, reason};
    }
  } else if (rc != SQLITE_DONE) {
    result = DbError(db, rc);
  }
  sqlite3_finalize(stmt);
  return result;
}

// Reads every row into the mirror. Rows that no version of this code writes are skipped with a
// warning: one odd key must not cost the player the rest.
OpenError LoadRows(Store& s, std::vector<std::string>& warnings) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(s.db, "SELECT key, kind, ivalue, svalue FROM prefs", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return DbError(s.db, rc);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    const int kind = sqlite3_column_int(stmt, 1);
    const bool hasInt = sqlite3_column_type(stmt, 2) == SQLITE_INTEGER;
    const sqlite3_int64 i = sqlite3_column_int64(stmt, 2);
    if (kind == kStoredInt && hasInt && i >= std::numeric_limits<int>::min() &&
        i <= std::numeric_limits<int>::max()) {
      s.values.insert_or_assign(std::move(key), Value(static_cast<int>(i)));
    } else if (kind == kStoredFloat && hasInt && i >= 0 && i <= std::numeric_limits<uint32_t>::max()) {
      s.values.insert_or_assign(std::move(key), Value(std::bit_cast<float>(static_cast<uint32_t>(i))));
    } else if (kind == kStoredString) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3));
      int bytes = sqlite3_column_bytes(stmt, 3);
      s.values.insert_or_assign(std::move(key),
                                Value(std::string(text ? text : "", static_cast<size_t>(bytes))));
    } else {
      warnings.push_back("Preference " + key + " has an unreadable value and was ignored");
    }
  }
  OpenError result = rc == SQLITE_DONE ? OpenError{} : DbError(s.db, rc);
  sqlite3_finalize(stmt);
  return result;
}

OpenError TryOpen(Store& s, const std::filesystem::path& file, std::vector<std::string>& warnings) {
  int rc = sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return DbError(s.db, rc);
  sqlite3_busy_timeout(s.db, 2000);

  // WAL with full sync: each set is one committed transaction that survives a kill of the process
  // and a loss of power; a torn write at the end of the log is discarded on the next open.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                          "kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT)"}) {
    if (OpenError e = Exec(s.db, sql); e.code != SQLITE_OK) return e;
  }
  if (OpenError e = QuickCheck(s.db); e.code != SQLITE_OK) return e;

  // A float keeps its exact bits in ivalue (SQLite turns NaN into NULL and may store -0.0 as the
  // integer 0); fvalue holds the same number for people reading the file with other tools.
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"INSERT INTO prefs (key, kind, ivalue, fvalue, svalue) VALUES (?1, ?2, ?3, ?4, ?5) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, "
       "fvalue = excluded.fvalue, svalue = excluded.svalue",
       &s.upsert},
      {"DELETE FROM prefs WHERE key = ?1", &s.erase},
      {"DELETE FROM prefs", &s.eraseAll},
  };
  for (const auto& [sql, stmt] : statements) {
    rc = sqlite3_prepare_v2(s.db, sql, -1, stmt, nullptr);
    if (rc != SQLITE_OK) return DbError(s.db, rc);
  }
  return LoadRows(s, warnings);
}

bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Moves the store and its side files out of the way; returns where it went.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  target += ".corrupt";
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path from = file;
    from += suffix;
    std::filesystem::path to = target;
    to += suffix;
    std::filesystem::remove(to, ec);
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
  }
  return target;
}

// Runs a prepared write and clears its bindings. `what` and `key` name the write in the error line.
bool Step(Store& s, sqlite3_stmt* stmt, const char* what, std::string_view key) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc == SQLITE_DONE) return true;
  Log::Error("Could not save " + std::string(what) + std::string(key) +
             " in the preference store: " + sqlite3_errmsg(s.db));
  return false;
}

bool Persist(Store& s, std::string_view key, const Value& value) {
  if (!s.db) return true;
  sqlite3_stmt* stmt = s.upsert;
  // SQLITE_STATIC is safe: the texts outlive the step, and Step clears the bindings.
  sqlite3_bind_text(stmt, 1, TextPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(stmt, 2, kStoredInt);
    sqlite3_bind_int64(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(stmt, 2, kStoredFloat);
    sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
    sqlite3_bind_double(stmt, 4, *f);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_int(stmt, 2, kStoredString);
    sqlite3_bind_text(stmt, 5, TextPtr(text), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return Step(s, stmt, "the preference ", key);
}

bool Set(std::string_view key, Value value) {
  Store& s = GetStore();
  auto it = s.values.find(key);
  if (it == s.values.end()) it = s.values.emplace(std::string(key), Value()).first;
  it->second = std::move(value);
  return Persist(s, key, it->second);
}

template <typename T>
const T* Find(std::string_view key) {
  Store& s = GetStore();
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

void Open(const std::filesystem::path& file) {
  Close();
  Store& s = GetStore();
  s.file = file;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

  std::vector<std::string> warnings;
  OpenError error = TryOpen(s, file, warnings);
  if (error.code != SQLITE_OK) {
    CloseDb(s);
    s.values.clear();
    warnings.clear();
    // Only a damaged file is moved aside. One that is locked by another instance, unreadable or on
    // a full disk may be perfectly good, so it is left alone and this run keeps its prefs in memory.
    if (IsCorruption(error.code)) {
      std::filesystem::path aside = MoveAside(file);
      Log::Error("Preference store " + file.string() + " is corrupt (" + error.reason + "); moved it to " +
                 aside.string() + " and started a new one");
      error = TryOpen(s, file, warnings);
    }
  }
  if (error.code != SQLITE_OK) {
    CloseDb(s);
    s.values.clear();
    Log::Error("Could not open the preference store " + file.string() + " (" + error.reason +
               "); preferences are kept in memory for this run");
  }
  for (const std::string& warning : warnings) Log::Warning(warning);
}

void OpenInMemory() {
  Close();
}

void Close() {
  Store& s = GetStore();
  CloseDb(s);
  s.values.clear();
  s.file.clear();
}

int GetInt(std::string_view key, int defaultValue) {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) {
  Set(key, Value(value));
}
void SetFloat(std::string_view key, float value) {
  Set(key, Value(value));
}
void SetString(std::string_view key, std::string_view value) {
  Set(key, Value(std::string(value)));
}

bool HasKey(std::string_view key) {
  Store& s = GetStore();
  return s.values.find(key) != s.values.end();
}

void DeleteKey(std::string_view key) {
  Store& s = GetStore();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  if (!s.db) return;
  sqlite3_bind_text(s.erase, 1, TextPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
  Step(s, s.erase, "the removal of ", key);
}

void DeleteAll() {
  Store& s = GetStore();
  s.values.clear();
  if (s.db) Step(s, s.eraseAll, "the removal of every preference", "");
}

void Save() {
  Store& s = GetStore();
  if (!s.db) return;
  int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK)
    Log::Warning(std::string("Preference store checkpoint failed: ") + sqlite3_errmsg(s.db));
}

std::optional<Kind> KindOf(std::string_view key) {
  Store& s = GetStore();
  auto it = s.values.find(key);
  if (it == s.values.end()) return std::nullopt;
  if (std::holds_alternative<int>(it->second)) return Kind::Int;
  if (std::holds_alternative<float>(it->second)) return Kind::Float;
  return Kind::String;
}

namespace detail {
bool StoreString(std::string_view key, std::string_view value) {
  return Set(key, Value(std::string(value)));
}
}  // namespace detail

}  // namespace wr::PlayerPrefs
