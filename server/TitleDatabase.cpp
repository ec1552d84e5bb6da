#include "server/TitleDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace wr::server {

namespace {
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(
  id TEXT PRIMARY KEY,
  custom_id_hash TEXT NOT NULL UNIQUE,
  display_name TEXT,
  display_name_key TEXT UNIQUE,
  created INTEGER NOT NULL,
  last_login INTEGER,
  profile_created INTEGER NOT NULL DEFAULT 0,
  zorit_cents INTEGER NOT NULL DEFAULT 0,
  redemption_day INTEGER NOT NULL,
  zbd_gamertag TEXT,
  zbd_email TEXT,
  high_score INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions(
  ticket_hash TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players(id),
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS currencies(
  player_id TEXT NOT NULL REFERENCES players(id),
  code TEXT NOT NULL,
  balance INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(player_id, code));
CREATE TABLE IF NOT EXISTS daily_grants(
  player_id TEXT NOT NULL REFERENCES players(id),
  day INTEGER NOT NULL,
  kind TEXT NOT NULL,
  total INTEGER NOT NULL,
  PRIMARY KEY(player_id, day, kind));
CREATE TABLE IF NOT EXISTS statistics(
  player_id TEXT NOT NULL REFERENCES players(id),
  name TEXT NOT NULL,
  period INTEGER NOT NULL,
  value INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY(player_id, name, period));
CREATE INDEX IF NOT EXISTS statistics_rank ON statistics(name, period, value DESC, seq, player_id);
CREATE TABLE IF NOT EXISTS counters(
  name TEXT PRIMARY KEY,
  value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS enrolments(
  player_id TEXT NOT NULL REFERENCES players(id),
  statistic TEXT NOT NULL,
  period INTEGER NOT NULL,
  fee INTEGER NOT NULL,
  enrolled_at INTEGER NOT NULL,
  PRIMARY KEY(player_id, statistic, period));
CREATE TABLE IF NOT EXISTS inventory(
  instance_id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players(id),
  item_id TEXT NOT NULL,
  item_class TEXT NOT NULL,
  granted_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS referrals(
  redeemer_id TEXT PRIMARY KEY REFERENCES players(id),
  referrer_id TEXT NOT NULL REFERENCES players(id),
  redeemed_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS payouts(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players(id),
  gamertag TEXT NOT NULL,
  amount INTEGER NOT NULL,
  paid_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS zorit_ledger(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players(id),
  delta_cents INTEGER NOT NULL,
  reason TEXT NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS zorit_payouts(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players(id),
  address TEXT NOT NULL,
  amount_cents INTEGER NOT NULL,
  symbol TEXT NOT NULL,
  market TEXT NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS oauth_codes(
  code_hash TEXT PRIMARY KEY,
  client_id TEXT NOT NULL,
  redirect_uri TEXT NOT NULL,
  challenge TEXT NOT NULL,
  expires INTEGER NOT NULL,
  used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS accepted_scores(
  player_id TEXT PRIMARY KEY REFERENCES players(id),
  score INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS share_rewards(
  player_id TEXT NOT NULL REFERENCES players(id),
  url TEXT NOT NULL,
  granted_at INTEGER NOT NULL,
  PRIMARY KEY(player_id, url));
CREATE TABLE IF NOT EXISTS wheel_spins(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players(id),
  day INTEGER NOT NULL,
  piece INTEGER NOT NULL,
  category TEXT NOT NULL,
  amount INTEGER NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS call_results(
  player_id TEXT NOT NULL REFERENCES players(id),
  call_id TEXT NOT NULL,
  function TEXT NOT NULL,
  request_hash TEXT NOT NULL,
  answer TEXT NOT NULL,
  at INTEGER NOT NULL,
  PRIMARY KEY(player_id, call_id));
CREATE TABLE IF NOT EXISTS db_records(
  tag TEXT PRIMARY KEY,
  body TEXT NOT NULL,
  updated INTEGER NOT NULL);
)sql";
// True (and the reason) when the file at `path` is there but is not a sound SQLite database. A file
// that is merely busy or unreadable is not called corrupt: it may be perfectly good.
bool IsCorrupt(const std::string& path, std::string& reason) {
  std::error_code ec;
  if (path == ":memory:" || !std::filesystem::is_regular_file(path, ec)) return false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  bool corrupt = false;
  if (rc == SQLITE_ROW) {
    const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    corrupt = !verdict || std::string_view(verdict) != "ok";
    reason = verdict ? std::string(verdict).substr(0, 160) : "integrity check failed";
  } else if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB) {
    corrupt = true;
    reason = sqlite3_errmsg(db);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  for (char& c : reason)
    if (c == '\n') c = ' ';
  return corrupt;
}

// A damaged store is moved aside (never over an earlier backup) so that a new one can start.
void SetAsideIfCorrupt(const std::string& path) {
  std::string reason;
  if (!IsCorrupt(path, reason)) return;
  std::string moveError;
  const std::filesystem::path aside = Paths::MoveAsideCorrupt(path, moveError);
  if (aside.empty()) {
    throw std::runtime_error("the title database " + path + " is corrupt (" + reason +
                             ") and could not be moved aside: " + moveError);
  }
  Log::Error("Title database " + path + " is corrupt (" + reason + "); moved it to " + aside.string() +
             " and started a new one");
}
}  // namespace

TitleDatabase::TitleDatabase(const std::string& path) {
  SetAsideIfCorrupt(path);
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot open the title database " + path + ": " + message);
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    if (path != ":memory:") Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    Exec("PRAGMA foreign_keys=ON;");
    CreateSchema();
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

TitleDatabase::~TitleDatabase() {
  for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void TitleDatabase::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("database error: " + message);
  }
}

void TitleDatabase::CreateSchema() {
  Exec(kSchema);
}

TitleDatabase::Transaction::Transaction(TitleDatabase& db) : db_(db), lock_(db.mutex_) {
  db_.Exec("BEGIN IMMEDIATE");
}

TitleDatabase::Transaction::~Transaction() {
  if (done_) return;
  char* error = nullptr;
  sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, &error);
  sqlite3_free(error);
}

void TitleDatabase::Transaction::Commit() {
  db_.Exec("COMMIT");
  done_ = true;
}

SqlStatement TitleDatabase::Query(const char* sql) {
  auto it = cache_.find(sql);
  if (it == cache_.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("database error: ") + sqlite3_errmsg(db_));
    }
    it = cache_.emplace(sql, stmt).first;
  }
  return SqlStatement(db_, it->second);
}

int64_t TitleDatabase::NextSequence(const char* name) {
  SqlStatement q = Query(
      "INSERT INTO counters(name, value) VALUES(?, 1) "
      "ON CONFLICT(name) DO UPDATE SET value = value + 1 RETURNING value");
  q.Bind(name);
  if (!q.Step()) throw std::runtime_error("database error: no sequence value");
  const int64_t value = q.Int(0);
  q.Run();
  return value;
}

int TitleDatabase::Changes() const {
  return sqlite3_changes(db_);
}

int64_t TitleDatabase::LastInsertId() const {
  return sqlite3_last_insert_rowid(db_);
}

int64_t TitleDatabase::Balance(const std::string& playerId, const char* code) {
  SqlStatement q = Query("SELECT balance FROM currencies WHERE player_id = ? AND code = ?");
  q.Bind(playerId).Bind(code);
  return q.Step() ? q.Int(0) : 0;
}

void TitleDatabase::AddBalance(const std::string& playerId, const char* code, int64_t delta) {
  SqlStatement q = Query(
      "INSERT INTO currencies(player_id, code, balance) VALUES(?, ?, ?) "
      "ON CONFLICT(player_id, code) DO UPDATE SET balance = balance + excluded.balance");
  q.Bind(playerId).Bind(code).Bind(delta).Run();
}

void TitleDatabase::SetBalance(const std::string& playerId, const char* code, int64_t value) {
  SqlStatement q = Query(
      "INSERT INTO currencies(player_id, code, balance) VALUES(?, ?, ?) "
      "ON CONFLICT(player_id, code) DO UPDATE SET balance = excluded.balance");
  q.Bind(playerId).Bind(code).Bind(value).Run();
}

}  // namespace wr::server
