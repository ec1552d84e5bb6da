#include "server/TitleDatabase.h"

#include <pthread.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/SqliteSetup.h"
#include "server/Ledger.h"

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
  at INTEGER NOT NULL,
  claimed INTEGER NOT NULL DEFAULT 1);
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
CREATE TABLE IF NOT EXISTS refusals(
  id INTEGER PRIMARY KEY,
  player_id TEXT,
  function TEXT NOT NULL,
  kind TEXT NOT NULL,
  server_time INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS refusals_time ON refusals(server_time);
)sql";
// The layout this server writes (PRAGMA user_version): 2 added the ledger, 3 the claim of a wheel spin, 4 the
// record of refused calls and the ledger's indexes by time.
// Version 0 is a store written before the store had a version. Older layouts are upgraded at start.
constexpr int kSchemaVersion = 4;

// Columns added over time, which a store of an older layout may lack: (table, column, declaration).
// Spins of an older store were paid when they were drawn, so they count as claimed.
constexpr const char* kAddedColumns[][3] = {
    {"players", "display_name", "TEXT"},
    {"players", "last_login", "INTEGER"},
    {"players", "profile_created", "INTEGER NOT NULL DEFAULT 0"},
    {"players", "zorit_cents", "INTEGER NOT NULL DEFAULT 0"},
    {"players", "redemption_day", "INTEGER NOT NULL DEFAULT 0"},
    {"players", "zbd_gamertag", "TEXT"},
    {"players", "zbd_email", "TEXT"},
    {"players", "high_score", "INTEGER NOT NULL DEFAULT 0"},
    {"wheel_spins", "claimed", "INTEGER NOT NULL DEFAULT 1"},
};

// The columns of every table of the layout this server writes, "table.column" (built once from the
// schema text in a scratch in-memory database).
const std::set<std::string>& LayoutColumns() {
  static const std::set<std::string> columns = [] {
    std::set<std::string> out;
    sqlite3* scratch = nullptr;
    sqlite3_open(":memory:", &scratch);
    sqlite3_exec(scratch, kSchema, nullptr, nullptr, nullptr);
    sqlite3_exec(scratch, Ledger::kSchema, nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(scratch,
                       "SELECT t.name || '.' || c.name FROM sqlite_schema t, pragma_table_info(t.name) c "
                       "WHERE t.type = 'table'",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
      out.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(scratch);
    return out;
  }();
  return columns;
}

std::string DamageReport(const std::string& path) {
  std::error_code ec;
  if (path == ":memory:" || !std::filesystem::is_regular_file(path, ec)) return {};
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return {};
  }
  sqlite3_busy_timeout(db, 2000);
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(20)", -1, &stmt, nullptr);
  std::string report;
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const char* line = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      const std::string_view text = line ? line : "";
      if (text == "ok") continue;
      if (!report.empty()) report += "; ";
      report += text;
    }
  }
  if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB) {
    if (!report.empty()) report += "; ";
    report += sqlite3_errmsg(db);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  for (char& c : report)
    if (c == '\n') c = ' ';
  if (report.size() > 2000) report = report.substr(0, 2000) + "...";
  return report;
}
}  // namespace

std::string TitleDatabase::IntegrityReport(const std::string& file) {
  return DamageReport(file);
}

void TitleDatabase::BackupTo(const std::string& file) {
  if (path_ == ":memory:") throw std::runtime_error("an in-memory title store has no backups");
  sqlite3* source = nullptr;
  sqlite3* target = nullptr;
  std::string error;
  if (sqlite3_open_v2(path_.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = "cannot open " + path_ + ": " + sqlite3_errmsg(source);
  } else if (sqlite3_open_v2(file.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
             SQLITE_OK) {
    error = "cannot create " + file + ": " + sqlite3_errmsg(target);
  } else {
    sqlite3_busy_timeout(source, 5000);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) {
      error = sqlite3_errmsg(target);
    } else {
      // All pages in one step: one read transaction, so one consistent snapshot that writes beside it
      // (WAL) neither wait for nor restart.
      int rc = SQLITE_OK;
      for (int attempt = 0; attempt < 50; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
        sqlite3_sleep(100);
      }
      sqlite3_backup_finish(backup);
      if (rc != SQLITE_DONE) error = std::string("backup failed: ") + sqlite3_errstr(rc);
    }
  }
  sqlite3_close(target);
  sqlite3_close(source);
  if (!error.empty()) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    throw std::runtime_error("title database backup to " + file + ": " + error);
  }
}

TitleStoreError::TitleStoreError(Kind kind, std::string path, const std::string& message)
    : std::runtime_error(message), kind_(kind), path_(std::move(path)) {}

std::string TitleStoreError::DamagedMessage(const std::string& path, const std::string& report) {
  return "the title database " + path + " is damaged (PRAGMA integrity_check: " + report +
         "). Nothing was changed and no empty store is served in its place. To recover: stop every "
         "program using it, then restore the newest good backup with `wrigglo-title-server --db " +
         path + " --restore " + path +
         ".backup.1` (backups are numbered, 1 the newest), or move the file "
         "aside to start a new, empty title.";
}

TitleDatabase::TitleDatabase(const std::string& path, int restartPages)
    : path_(path), restartPages_(restartPages) {
  PrepareSqlite();
  if (const std::string report = IntegrityReport(path); !report.empty())
    throw TitleStoreError(TitleStoreError::Kind::Damaged, path,
                          TitleStoreError::DamagedMessage(path, report));
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot open the title database " + path + ": " + message);
  }
  writer_.db = db_;
  try {
    sqlite3_busy_timeout(db_, 5000);
    // Judged before anything is written: a store that is refused is left exactly as it was.
    const Layout layout = InspectLayout();
    if (path != ":memory:") Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    Exec("PRAGMA foreign_keys=ON;");
    CreateSchema(layout);
    CheckLedger();
  } catch (...) {
    for (auto& [sql, stmt] : writer_.cache) sqlite3_finalize(stmt);
    writer_.cache.clear();
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
  if (path != ":memory:") StartWalUpkeep(path);
  writer_thread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), "title-writer");
    WriteLoop();
  });
}

TitleDatabase::~TitleDatabase() {
  StopWriter();
  StopWalUpkeep();
  for (auto& [sql, stmt] : writer_.cache) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

// --- Batched writes -----------------------------------------------------------------------------------

// One thread runs every write. Each caller queues its write and waits for its batch to be committed;
// the thread takes everything queued at once and runs it as one batch. A batch takes tens of
// microseconds, about what it takes to wake a sleeping thread, so both sides spin for a while before
// they sleep: a batch starts as soon as writes are queued and a committed write's answer goes out at
// once. One thread also keeps the writing connection's pages in one core's caches.
namespace {
constexpr auto kWriteSpin = std::chrono::microseconds(250);
constexpr int kMaxSpinners = 4;

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Spins until `ready()` or `kWriteSpin` has passed; true when it became ready.
template <typename Ready>
bool SpinFor(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + kWriteSpin;
  for (unsigned i = 1;; ++i) {
    if (ready()) return true;
    Pause();
    if (i % 64 == 0 && std::chrono::steady_clock::now() > until) return false;
  }
}
}  // namespace

void TitleDatabase::Write(const std::function<void()>& work) {
  // A write inside a write would wait for itself for ever.
  if (std::this_thread::get_id() == writer_thread_.get_id())
    throw std::logic_error("database error: a write cannot start another write");
  PendingWrite me;
  me.work = &work;
  Enqueue(&me);
  // Only a few waiters spin: more would take the cores the writing thread and the answers need.
  const bool spin = spinners_.fetch_add(1, std::memory_order_relaxed) < kMaxSpinners;
  const bool done = spin && SpinFor([&] { return me.done.load(std::memory_order_acquire) != 0; });
  spinners_.fetch_sub(1, std::memory_order_relaxed);
  if (!done)
    while (me.done.load(std::memory_order_acquire) == 0) me.done.wait(0, std::memory_order_acquire);
  // `me` lives on this stack: it must outlast the writing thread's last touch of it.
  while (!me.leftAlone.load(std::memory_order_acquire)) std::this_thread::yield();
  if (me.error) std::rethrow_exception(me.error);
}

void TitleDatabase::Enqueue(PendingWrite* write) {
  {
    std::lock_guard lock(writeQueueMutex_);
    if (stopWriter_) throw std::runtime_error("database error: the title database is closing");
    writeQueue_.push_back(write);
  }
  writesQueued_.fetch_add(1, std::memory_order_release);
  writesQueued_.notify_one();  // a system call only when the writing thread went to sleep
}

void TitleDatabase::WriteAsync(std::function<void()> work, std::function<void(std::exception_ptr)> then) {
  if (std::this_thread::get_id() == writer_thread_.get_id())
    throw std::logic_error("database error: a write cannot start another write");
  auto write = std::make_unique<PendingWrite>();
  write->ownedWork = std::move(work);
  write->work = &write->ownedWork;
  write->then = std::move(then);
  Enqueue(write.get());
  write.release();  // the writing thread's now
}

void TitleDatabase::WriteLoop() {
  constexpr size_t kMaxBatch = 64;
  std::vector<PendingWrite*> batch;
  uint32_t seen = writesQueued_.load(std::memory_order_acquire);
  for (;;) {
    bool stop = false;
    {
      std::lock_guard lock(writeQueueMutex_);
      const size_t take = std::min(writeQueue_.size(), kMaxBatch);
      batch.assign(writeQueue_.begin(), writeQueue_.begin() + static_cast<std::ptrdiff_t>(take));
      writeQueue_.erase(writeQueue_.begin(), writeQueue_.begin() + static_cast<std::ptrdiff_t>(take));
      stop = stopWriter_ && writeQueue_.empty();
    }
    if (!batch.empty()) {
      RunBatch(batch);
      for (PendingWrite* w : batch) {
        if (w->then) {
          const std::unique_ptr<PendingWrite> owned(w);
          try {
            w->then(w->error);
          } catch (...) {
            // `then` must not throw; the write itself is committed either way.
          }
          continue;
        }
        w->done.store(1, std::memory_order_release);
        w->done.notify_one();  // a system call only when that thread went to sleep
        w->leftAlone.store(true, std::memory_order_release);  // after this, *w may be gone
      }
      batch.clear();
      continue;
    }
    if (stop) return;
    const uint32_t before = seen;
    if (!SpinFor([&] { return (seen = writesQueued_.load(std::memory_order_acquire)) != before; })) {
      writesQueued_.wait(before, std::memory_order_acquire);
      seen = writesQueued_.load(std::memory_order_acquire);
    }
  }
}

void TitleDatabase::StopWriter() {
  if (!writer_thread_.joinable()) return;
  {
    std::lock_guard lock(writeQueueMutex_);
    stopWriter_ = true;
  }
  writesQueued_.fetch_add(1, std::memory_order_release);
  writesQueued_.notify_one();
  writer_thread_.join();
}

void TitleDatabase::RunBatch(const std::vector<PendingWrite*>& batch) {
  std::exception_ptr batchError;
  try {
    Transaction tx(*this);
    for (PendingWrite* w : batch) {
      writer_.Run("SAVEPOINT call");
      try {
        (*w->work)();
        writer_.Run("RELEASE call");
      } catch (...) {
        w->error = std::current_exception();
        writer_.Run("ROLLBACK TO call");
        writer_.Run("RELEASE call");
      }
    }
    tx.Commit();
  } catch (...) {
    batchError = std::current_exception();  // nothing of the batch was kept
  }
  if (batchError)
    for (PendingWrite* w : batch)
      if (!w->error) w->error = batchError;
}

// --- Readers and checkpoints -------------------------------------------------------------------------

namespace {
// The connection of the transaction open on this thread.
thread_local void* t_current = nullptr;
constexpr int kLockSpins = 4000;
// A reader's snapshot is taken again after this long even when nothing was committed through this
// store (a bound for changes it cannot see coming, e.g. from another process).
constexpr auto kSnapshotAge = std::chrono::milliseconds(100);

// A lock for a few instructions' work (taking or giving back a reader): spinning for it costs less than
// sleeping and being woken, which on a busy server takes tens of microseconds.
class SpinLock {
 public:
  void lock() {
    for (unsigned i = 0; flag_.test_and_set(std::memory_order_acquire); ++i) {
      if (i < 1000)
        Pause();
      else
        std::this_thread::yield();
    }
  }
  void unlock() { flag_.clear(std::memory_order_release); }

 private:
  std::atomic_flag flag_ = ATOMIC_FLAG_INIT;
};

void CloseConnection(sqlite3* db, std::map<std::string, sqlite3_stmt*, std::less<>>& cache) {
  for (auto& [sql, stmt] : cache) sqlite3_finalize(stmt);
  cache.clear();
  sqlite3_close(db);
}
}  // namespace

struct TitleDatabase::Pool {
  std::string path;
  SpinLock idleLock;                              // guards `idle`
  std::vector<std::unique_ptr<Connection>> idle;  // reader connections not in use (the rest are in
                                                  // transactions, which all end before the store closes)
  // The checkpoint thread, woken when the log has grown by kCheckpointPages, else every 10 s.
  std::mutex mutex;
  sqlite3* checkpointer = nullptr;
  std::condition_variable cv;
  bool stop = false;
  bool due = false;
  std::atomic<int64_t> checkpoints{0};
  std::atomic<bool> restarting{false};  // readers keep no snapshot while the log is emptied
  int restartPages = kRestartPages;
  std::thread thread;

  // Idle readers let go of their snapshots, which would keep the checkpoint from the log's newer part.
  void EndIdleSnapshots() {
    std::lock_guard lock(idleLock);
    for (auto& c : idle) c->EndSnapshot();
  }
};

void TitleDatabase::StartWalUpkeep(const std::string& path) {
  pool_ = std::make_unique<Pool>();
  pool_->path = path;
  pool_->restartPages = restartPages_;
  // Checkpoints leave the writers' path: the writing connection never checkpoints by itself.
  Exec("PRAGMA wal_autocheckpoint=0;");
  sqlite3_wal_hook(
      db_,
      [](void* arg, sqlite3*, const char*, int pages) {
        auto* pool = static_cast<Pool*>(arg);
        if (pages >= kCheckpointPages) {
          {
            std::lock_guard lock(pool->mutex);
            pool->due = true;
          }
          pool->cv.notify_one();
        }
        return SQLITE_OK;
      },
      pool_.get());
  if (sqlite3_open_v2(path.c_str(), &pool_->checkpointer, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    Log::Warning(std::string("title database: no checkpoint connection: ") +
                 sqlite3_errmsg(pool_->checkpointer));
    sqlite3_close(pool_->checkpointer);
    pool_->checkpointer = nullptr;
    Exec("PRAGMA wal_autocheckpoint=1000;");  // then the writer keeps the log short itself
    return;
  }
  sqlite3_busy_timeout(pool_->checkpointer, 1000);
  // A connection sees the log only once it has read the store.
  sqlite3_exec(pool_->checkpointer, "PRAGMA schema_version;", nullptr, nullptr, nullptr);
  Pool* pool = pool_.get();
  pool->thread = std::thread([pool] {
    pthread_setname_np(pthread_self(), "title-wal");
    std::unique_lock lock(pool->mutex);
    while (!pool->stop) {
      pool->cv.wait_for(lock, std::chrono::seconds(10), [pool] { return pool->stop || pool->due; });
      if (pool->stop) break;
      pool->due = false;
      lock.unlock();
      pool->EndIdleSnapshots();
      int logPages = 0, done = 0;
      // PASSIVE: copies what no reader still needs and waits for nobody.
      if (sqlite3_wal_checkpoint_v2(pool->checkpointer, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages,
                                    &done) == SQLITE_OK &&
          logPages > 0) {
        ++pool->checkpoints;
        pool->EndIdleSnapshots();  // the ones taken meanwhile still point into the log
      }
      // Under writes that never pause the log is never copied whole, so it never starts over and grows
      // without end. Past a bound the rest of the log is copied while the writer waits (a stall of
      // writes, once per restartPages written; at most 50 ms of it waiting for readers) and readers
      // give up their snapshots, so that the next write starts the log over.
      if (logPages >= pool->restartPages) {
        pool->restarting.store(true, std::memory_order_release);
        pool->EndIdleSnapshots();
        sqlite3_busy_timeout(pool->checkpointer, 50);
        if (sqlite3_wal_checkpoint_v2(pool->checkpointer, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr,
                                      nullptr) == SQLITE_OK)
          ++pool->checkpoints;
        sqlite3_busy_timeout(pool->checkpointer, 1000);
        pool->restarting.store(false, std::memory_order_release);
      }
      lock.lock();
    }
  });
}

void TitleDatabase::StopWalUpkeep() {
  if (!pool_) return;
  {
    std::lock_guard lock(pool_->mutex);
    pool_->stop = true;
  }
  pool_->cv.notify_all();
  if (pool_->thread.joinable()) pool_->thread.join();
  if (pool_->checkpointer) sqlite3_close(pool_->checkpointer);
  for (auto& c : pool_->idle) CloseConnection(c->db, c->cache);
  sqlite3_wal_hook(db_, nullptr, nullptr);
  pool_.reset();
}

int64_t TitleDatabase::checkpoints() const {
  return pool_ ? pool_->checkpoints.load() : 0;
}

TitleDatabase::Connection& TitleDatabase::Current() {
  return t_current ? *static_cast<Connection*>(t_current) : writer_;
}

std::unique_ptr<TitleDatabase::Connection> TitleDatabase::OpenReader(const std::string& path) {
  auto conn = std::make_unique<Connection>();
  if (sqlite3_open_v2(path.c_str(), &conn->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    const std::string message = sqlite3_errmsg(conn->db);
    sqlite3_close(conn->db);
    throw std::runtime_error("cannot open a reader of the title database: " + message);
  }
  sqlite3_busy_timeout(conn->db, 5000);
  sqlite3_exec(conn->db, "PRAGMA schema_version;", nullptr, nullptr, nullptr);  // reads the schema now
  return conn;
}

void TitleDatabase::OpenReaders(int count) {
  if (!pool_) return;
  size_t have = 0;
  {
    std::lock_guard lock(pool_->idleLock);
    have = pool_->idle.size();
  }
  std::vector<std::unique_ptr<Connection>> opened;
  for (size_t i = have; static_cast<int>(i) < count; ++i) opened.push_back(OpenReader(pool_->path));
  std::lock_guard lock(pool_->idleLock);
  for (auto& c : opened) pool_->idle.push_back(std::move(c));
}

TitleDatabase::Connection* TitleDatabase::Transaction::Begin(Access access) {
  Pool* pool = db_.pool_.get();
  if (access == Access::Read && pool) {
    std::unique_ptr<Connection> conn;
    {
      std::lock_guard lock(pool->idleLock);
      if (!pool->idle.empty()) {
        conn = std::move(pool->idle.back());
        pool->idle.pop_back();
      }
    }
    if (!conn) conn = OpenReader(pool->path);
    reader_ = true;
    Connection* raw = conn.release();
    conn_ = raw;  // given back to the pool if BEGIN throws
    // Read before the snapshot is taken: a commit in between makes the snapshot look older than it is,
    // never newer. A checkpoint counts too: a snapshot taken after one reads the store file alone and
    // lets the next write start the log over, while an older one would keep it growing.
    const uint64_t commits = db_.commits_.load(std::memory_order_acquire) +
                             static_cast<uint64_t>(pool->checkpoints.load(std::memory_order_acquire));
    const auto now = std::chrono::steady_clock::now();
    if (raw->snapshotOpen && (raw->snapshot != commits || now - raw->snapshotSince > kSnapshotAge))
      raw->EndSnapshot();
    if (!raw->snapshotOpen) {
      raw->Run("BEGIN");
      raw->snapshotOpen = true;
      raw->snapshot = commits;
      raw->snapshotSince = now;
    }
    return raw;
  }
  // Write transactions are short: spinning a little for the lock costs less than sleeping and being
  // woken again when another call holds it.
  lock_ = std::unique_lock(db_.mutex_, std::defer_lock);
  for (int spin = 0; spin < kLockSpins && !lock_.try_lock(); ++spin) Pause();
  if (!lock_.owns_lock()) lock_.lock();
  db_.writer_.Run("BEGIN IMMEDIATE");
  return &db_.writer_;
}

void TitleDatabase::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("database error: " + message);
  }
}

int TitleDatabase::SchemaVersion() {
  SqlStatement q = Query("PRAGMA user_version");
  return q.Step() ? static_cast<int>(q.Int(0)) : 0;
}

// The version of the store and whether it holds anything yet. A store of a newer layout than this server
// knows, or of an older one missing columns the upgrade cannot add, is refused here.
TitleDatabase::Layout TitleDatabase::InspectLayout() {
  Layout layout;
  std::set<std::string> have, tables;
  {
    Transaction tx(*this, Access::Write);
    layout.version = SchemaVersion();
    SqlStatement q = Query(
        "SELECT t.name, t.name || '.' || c.name FROM sqlite_schema t, pragma_table_info(t.name) c "
        "WHERE t.type = 'table'");
    while (q.Step()) {
      tables.insert(q.Text(0));
      have.insert(q.Text(1));
    }
  }
  layout.empty = !tables.count("players");
  if (layout.version > kSchemaVersion) {
    throw TitleStoreError(TitleStoreError::Kind::Layout, path_,
                          "the title database " + path_ + " has schema version " +
                              std::to_string(layout.version) + ", newer than this server knows (up to " +
                              std::to_string(kSchemaVersion) + "); run a server of that version or newer");
  }
  if (layout.empty) return layout;
  // Tables missing whole are created; of the columns, only the ones added over time can be added.
  for (const std::string& column : LayoutColumns()) {
    const std::string table = column.substr(0, column.find('.'));
    if (have.count(column) || !tables.count(table)) continue;
    const bool addable = std::any_of(std::begin(kAddedColumns), std::end(kAddedColumns),
                                     [&](const auto& c) { return std::string(c[0]) + "." + c[1] == column; });
    if (addable) continue;
    throw TitleStoreError(TitleStoreError::Kind::Layout, path_,
                          "the title database " + path_ + " has an older layout (schema version " +
                              std::to_string(layout.version) + ") that cannot be upgraded to version " +
                              std::to_string(kSchemaVersion) + ": the column " + column +
                              " is missing; nothing was changed");
  }
  return layout;
}

// A new store gets the whole layout; a store of an older layout is upgraded in one transaction.
void TitleDatabase::CreateSchema(const Layout& layout) {
  if (layout.version == kSchemaVersion) return;
  Transaction tx(*this);
  if (!layout.empty) {
    for (const auto& [table, column, declaration] : kAddedColumns) {
      SqlStatement q = Query(
          "SELECT (SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1), "
          "(SELECT COUNT(*) FROM pragma_table_info(?1) WHERE name = ?2)");
      q.Bind(table).Bind(column);
      if (!q.Step() || q.Int(0) == 0 || q.Int(1) > 0) continue;  // created whole below, or there
      Exec(("ALTER TABLE " + std::string(table) + " ADD COLUMN " + column + " " + declaration).c_str());
    }
  }
  Exec(kSchema);
  Exec(Ledger::kSchema);
  // Balances written before the ledger existed open it; a new store has none.
  Ledger::BookOpeningBalances(*this, static_cast<int64_t>(std::time(nullptr)));
  Exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  tx.Commit();
  if (!layout.empty) {
    Log::Info("title database " + path_ + ": upgraded from schema version " + std::to_string(layout.version) +
              " to " + std::to_string(kSchemaVersion));
  }
}

void TitleDatabase::CheckLedger() {
  Transaction tx(*this);
  if (std::optional<Ledger::Mismatch> m = Ledger::FirstMismatch(*this)) {
    throw TitleStoreError(TitleStoreError::Kind::Ledger, path_,
                          "the title database " + path_ + " does not add up: " + Ledger::Describe(*m) +
                              ". The balance was changed outside the ledger; the title is not served until "
                              "it is restored from a backup or corrected by a booked entry");
  }
}

TitleDatabase::Transaction::Transaction(TitleDatabase& db, Access access) : db_(db) {
  try {
    conn_ = Begin(access);
  } catch (...) {
    if (reader_ && conn_) {
      // Give the reader back; it is fine, only BEGIN failed.
      std::lock_guard lock(db_.pool_->idleLock);
      db_.pool_->idle.emplace_back(conn_);
    }
    throw;
  }
  t_current = conn_;
}

TitleDatabase::Transaction::~Transaction() {
  if (reader_ && !done_) {
    conn_->EndSnapshot();
  } else if (!done_) {
    try {
      conn_->Run("ROLLBACK");
    } catch (const std::exception&) {
      // Nothing was open any more (SQLite rolls back by itself after some errors).
    }
  }
  t_current = nullptr;
  if (reader_) {
    std::lock_guard lock(db_.pool_->idleLock);
    db_.pool_->idle.emplace_back(conn_);
  }
}

void TitleDatabase::Transaction::Commit() {
  if (reader_) {
    done_ = true;  // the snapshot stays open for the next read (see Connection::snapshot)
    if (db_.pool_->restarting.load(std::memory_order_acquire)) conn_->EndSnapshot();
    return;
  }
  conn_->Run("COMMIT");
  done_ = true;
  db_.commits_.fetch_add(1, std::memory_order_acq_rel);
}

void TitleDatabase::Connection::EndSnapshot() {
  if (!snapshotOpen) return;
  snapshotOpen = false;
  try {
    Run("ROLLBACK");
  } catch (const std::exception&) {
    // Nothing was open any more (SQLite rolls back by itself after some errors).
  }
}

sqlite3_stmt* TitleDatabase::Connection::Prepared(const char* sql) {
  auto it = cache.find(std::string_view(sql));
  if (it == cache.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      throw std::runtime_error(std::string("database error: ") + sqlite3_errmsg(db));
    }
    it = cache.emplace(sql, stmt).first;
  }
  return it->second;
}

void TitleDatabase::Connection::Run(const char* sql) {
  sqlite3_stmt* stmt = Prepared(sql);
  int rc = sqlite3_step(stmt);
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) {
    std::string message = std::string("database error: ") + sqlite3_errmsg(db);
    sqlite3_reset(stmt);
    throw std::runtime_error(message);
  }
  sqlite3_reset(stmt);
}

SqlStatement TitleDatabase::Query(const char* sql) {
  Connection& c = Current();
  return SqlStatement(c.db, c.Prepared(sql));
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
  return sqlite3_changes(t_current ? static_cast<Connection*>(t_current)->db : db_);
}

int64_t TitleDatabase::LastInsertId() const {
  return sqlite3_last_insert_rowid(t_current ? static_cast<Connection*>(t_current)->db : db_);
}

int64_t TitleDatabase::Balance(const std::string& playerId, const char* code) {
  SqlStatement q = Query("SELECT balance FROM currencies WHERE player_id = ? AND code = ?");
  q.Bind(playerId).Bind(code);
  return q.Step() ? q.Int(0) : 0;
}

}  // namespace wr::server
