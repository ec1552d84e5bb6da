#include "platform/base/Prefs.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include <sqlite3.h>
#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "platform/base/DataFile.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Paths_local.h"
#include "platform/base/Prefs_local.h"
#include "platform/base/SqliteSetup.h"

namespace wr::PlayerPrefs {
namespace {

using detail::PendingWrite;
using detail::Value;

// Stored in the kind column; never renumber.
enum StoredKind : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

// How long opening waits for another program holding the store, and how long closing waits to save
// writes still kept. Neither happens during play.
constexpr int kOpenBusyMs = 1000;
// The side file holds one write per key; far more than the game's preferences ever reach.
constexpr size_t kMaxJournalBytes = 64u << 20;
// How often a blocked store is tried again.
constexpr std::chrono::milliseconds kRetryInterval{500};
// The log size (in pages) at which the writer copies it into the store; SQLite's own default.
constexpr int kCheckpointPages = 1000;
// Keys with writes handed over and not yet taken by the writer, past which a set waits for it. Writes to
// a key already waiting replace that write, so only a run of writes to this many different keys, faster
// than the disk takes them, reaches it; it keeps memory bounded.
constexpr size_t kMaxQueuedWrites = 1u << 16;
#if defined(__linux__)
// The writer thread's nice value (Linux and Android).
constexpr int kWriterNice = 5;
#endif

// Where each waiting key's write sits in the writer's queue: open addressing over a power-of-two table of
// queue positions, so that once the table has grown neither a lookup nor an insert allocates (a map's
// nodes were allocated on the main thread and freed on the writer's, and the two then queued on the
// allocator's lock).
class QueueIndex {
 public:
  // The position of `key`'s write in `queue`, or -1.
  int Find(std::string_view key, const std::vector<PendingWrite>& queue) const {
    if (slots_.empty()) return -1;
    for (size_t i = Hash(key) & Mask();; i = (i + 1) & Mask()) {
      const int at = slots_[i];
      if (at < 0 || queue[static_cast<size_t>(at)].key == key) return at;
    }
  }
  // Notes that queue[at] holds the (new) key's write.
  void Insert(int at, const std::vector<PendingWrite>& queue) {
    if ((count_ + 1) * 2 > slots_.size()) Grow(queue);
    Place(at, queue);
    ++count_;
  }
  void swap(QueueIndex& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(count_, other.count_);
  }
  void Clear() {
    if (count_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), -1);
    count_ = 0;
  }

 private:
  static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
  size_t Mask() const { return slots_.size() - 1; }
  void Place(int at, const std::vector<PendingWrite>& queue) {
    size_t i = Hash(queue[static_cast<size_t>(at)].key) & Mask();
    while (slots_[i] >= 0) i = (i + 1) & Mask();
    slots_[i] = at;
  }
  void Grow(const std::vector<PendingWrite>& queue) {
    std::vector<int> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), -1);
    for (int at : old)
      if (at >= 0) Place(at, queue);
  }

  std::vector<int> slots_;
  size_t count_ = 0;
};

struct Store;
void CommitOrKeep(Store& s, std::vector<PendingWrite>& writes);
void RetryKept(Store& s);

// Commits the main thread's writes in order on a thread of its own, so that a set costs the main thread
// a lock and a lookup, never the file. Whatever is waiting when the thread comes round goes into one
// transaction; a batch is handed over whole, so no transaction holds part of one. A kill therefore loses
// at most the newest writes, never half a batch, and never an older write while keeping a newer one.
// Because the waiting writes land together, a write to a key that already has one waiting replaces it:
// however fast the game writes, the writer has at most one write a key to do.
// The writer also copies the log into the store (a passive checkpoint after the commit that fills it);
// no other connection of ours writes meanwhile, so the copy always catches up and the log starts over.
class Writer {
 public:
  explicit Writer(Store& s) : store_(s), thread_([this] { Run(); }) {}
  // Commits (or keeps) everything handed over, then stops.
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Hands over one write, or a whole batch (moved out of `writes`).
  void Submit(PendingWrite w) {
    std::unique_lock lock(mutex_);
    WaitForRoom(lock);
    const bool wasEmpty = queue_.empty();
    Put(std::move(w));
    ++submitted_;
    lock.unlock();
    // Only a writer that found nothing to do sleeps; waking one that is busy is a wasted call.
    if (wasEmpty) wake_.notify_one();
  }
  void Submit(std::vector<PendingWrite>& writes) {
    std::unique_lock lock(mutex_);
    WaitForRoom(lock);
    const bool wasEmpty = queue_.empty();
    for (PendingWrite& w : writes) Put(std::move(w));
    writes.clear();
    ++submitted_;
    lock.unlock();
    if (wasEmpty) wake_.notify_one();
  }
  // Returns once everything handed over before the call is in the file or kept for later.
  void Flush() {
    std::unique_lock lock(mutex_);
    const uint64_t target = submitted_;
    handled_.wait(lock, [&] { return handled_up_to_ >= target; });
  }
  // Tries the kept writes again now and waits for the outcome.
  void Retry() {
    std::unique_lock lock(mutex_);
    const uint64_t ask = ++retriesAsked_;
    wake_.notify_one();
    handled_.wait(lock, [&] { return retriesDone_ >= ask; });
  }

 private:
  // Adds a write to the waiting ones, in place of the one of its key. Every key in the index comes after
  // the last erase-all, which drops what waited before it.
  void Put(PendingWrite&& w) {
    if (w.kind == PendingWrite::kEraseAll) {
      queue_.clear();
      index_.Clear();
      queue_.push_back(std::move(w));
      return;
    }
    if (const int at = index_.Find(w.key, queue_); at >= 0) {
      queue_[static_cast<size_t>(at)] = std::move(w);
      return;
    }
    queue_.push_back(std::move(w));
    index_.Insert(static_cast<int>(queue_.size() - 1), queue_);
  }

  void WaitForRoom(std::unique_lock<std::mutex>& lock) {
    if (queue_.size() >= kMaxQueuedWrites) room_.wait(lock, [&] { return queue_.size() < kMaxQueuedWrites; });
  }

  void Run() {
#if defined(__linux__)
    // A notch below the game's own threads, so that a commit does not take the CPU from a frame when
    // both want it; the writer still gets its share.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWriterNice);
#endif
    std::vector<PendingWrite> taken;
    QueueIndex takenIndex;
    for (;;) {
      uint64_t upTo = 0, retries = 0;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || !queue_.empty() || retriesAsked_ != retriesDone_; });
        if (stop_ && queue_.empty() && retriesAsked_ == retriesDone_) break;
        // The two buffers take turns, so neither allocates once both have grown.
        taken.swap(queue_);
        takenIndex.swap(index_);
        upTo = submitted_;
        retries = retriesAsked_;
      }
      room_.notify_all();
      if (!taken.empty()) CommitOrKeep(store_, taken);
      taken.clear();
      takenIndex.Clear();
      if (retries != retriesDone_) RetryKept(store_);
      {
        std::lock_guard lock(mutex_);
        handled_up_to_ = upTo;
        retriesDone_ = retries;
      }
      handled_.notify_all();
    }
  }

  Store& store_;
  std::mutex mutex_;
  std::condition_variable wake_, handled_, room_;
  std::vector<PendingWrite> queue_;
  QueueIndex index_;
  uint64_t submitted_ = 0, handled_up_to_ = 0;  // hand-overs (a write or a batch)
  uint64_t retriesAsked_ = 0, retriesDone_ = 0;
  bool stop_ = false;
  std::thread thread_;  // last: starts once the members above exist
};

// The mirror and the open batch belong to the main thread, like the rest of the game's state. The
// connection, its statements and the kept writes belong to the writer thread while one runs, and to the
// main thread only before it starts (opening, the last run's side file) and after it stopped (closing).
// Without a writer thread (the browser build) everything runs on the main thread.
struct Store {
  std::atomic<uint64_t> committed{0};  // transactions that reached the file
  std::atomic<size_t> keptCount{0};    // pending.size(), for the main thread
  std::atomic<int> checkpoints{0};
  // std::less<> lets reads look a string_view up without building a std::string.
  std::map<std::string, Value, std::less<>> values;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  std::filesystem::path file;
  std::vector<PendingWrite> pending;
  std::chrono::steady_clock::time_point lastRetry{};     // the writer's last try of the kept writes
  std::chrono::steady_clock::time_point lastRetryAsk{};  // the main thread's last call for one
  bool journalFailed = false;  // the side file could not be written either (said once)
  int batchDepth = 0;
  std::vector<PendingWrite> batch;  // the writes of the open batch, one per key
  std::unique_ptr<Writer> writer;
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

// The writer must have stopped (see StopWriter).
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
  PrepareSqlite();
  int rc = sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return DbError(s.db, rc);
  // Opening may wait a little for another program that holds the file; a write during play never
  // waits (see the busy timeout set after opening).
  sqlite3_busy_timeout(s.db, kOpenBusyMs);

  // WAL with synchronous=NORMAL: each commit is written to the log before the writer takes the next,
  // so a kill of the process loses only writes not yet committed, and a torn write at the end of the log
  // is discarded on the next open. NORMAL skips the fsync of every commit; only a loss of power can take
  // back the last few commits, and the store stays whole either way.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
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
  OpenError loaded = LoadRows(s, warnings);
  sqlite3_busy_timeout(s.db, 0);
  // The hook replaces SQLite's own checkpoint at commit: the same copy, counted. It runs on the thread
  // that commits, the writer's (the browser build's main thread, which has no other).
  sqlite3_wal_hook(
      s.db,
      [](void* arg, sqlite3* db, const char*, int pages) {
        if (pages >= kCheckpointPages &&
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
          static_cast<Store*>(arg)->checkpoints.fetch_add(1, std::memory_order_relaxed);
        return SQLITE_OK;
      },
      &s);
  return loaded;
}

bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs a prepared write and clears its bindings; false and the reason in `error` when it failed.
bool Step(Store& s, sqlite3_stmt* stmt, std::string& error) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc == SQLITE_DONE) return true;
  error = sqlite3_errmsg(s.db);
  return false;
}

bool Apply(Store& s, PendingWrite::Kind kind, std::string_view key, const Value& value, std::string& error) {
  if (kind == PendingWrite::kEraseAll) return Step(s, s.eraseAll, error);
  if (kind == PendingWrite::kErase) {
    sqlite3_bind_text(s.erase, 1, TextPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(s, s.erase, error);
  }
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
  return Step(s, stmt, error);
}

// --- Kept writes --------------------------------------------------------------------------------
// Writes that failed wait in Store::pending and, so that a restart does not lose them, in a side file
// "<store>.pending" next to the store (its format: Prefs_local.h).

std::filesystem::path JournalFile(const Store& s) {
  std::filesystem::path journal = s.file;
  journal += ".pending";
  return journal;
}

void PutField(std::string& out, std::string_view text) {
  out += std::to_string(text.size());
  out += ':';
  out.append(text);
}

std::string EncodeJournalText(const std::vector<PendingWrite>& writes) {
  std::string out = "wrigglo-prefs-pending 1\n";
  for (const PendingWrite& w : writes) {
    out += static_cast<char>(w.kind);
    if (w.kind == PendingWrite::kEraseAll) continue;
    PutField(out, w.key);
    if (w.kind == PendingWrite::kErase) continue;
    if (const int* i = std::get_if<int>(&w.value)) {
      out += 'i';
      PutField(out, std::to_string(*i));
    } else if (const float* f = std::get_if<float>(&w.value)) {
      out += 'f';
      PutField(out, std::to_string(std::bit_cast<uint32_t>(*f)));
    } else {
      out += 's';
      PutField(out, std::get<std::string>(w.value));
    }
  }
  return out;
}

bool TakeField(std::string_view& in, std::string& out) {
  size_t n = 0, digits = 0;
  while (digits < in.size() && digits < 10 && in[digits] >= '0' && in[digits] <= '9')
    n = n * 10 + size_t(in[digits++] - '0');
  if (digits == 0 || digits >= in.size() || in[digits] != ':' || in.size() - digits - 1 < n) return false;
  out.assign(in.substr(digits + 1, n));
  in.remove_prefix(digits + 1 + n);
  return true;
}

bool TakeNumber(std::string_view& in, long long lo, long long hi, long long& out) {
  std::string text;
  if (!TakeField(in, text) || text.empty() || text.size() > 11) return false;
  size_t used = 0;
  try {
    out = std::stoll(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size() && out >= lo && out <= hi;
}

// The writes of a side file; nullopt when it is damaged.
std::optional<std::vector<PendingWrite>> DecodeJournalText(std::string_view in) {
  constexpr std::string_view kHeader = "wrigglo-prefs-pending 1\n";
  if (!in.starts_with(kHeader)) return std::nullopt;
  in.remove_prefix(kHeader.size());
  std::vector<PendingWrite> writes;
  while (!in.empty()) {
    PendingWrite w;
    const char kind = in.front();
    in.remove_prefix(1);
    if (kind == PendingWrite::kEraseAll) {
      w.kind = PendingWrite::kEraseAll;
      writes.push_back(std::move(w));
      continue;
    }
    if (kind != PendingWrite::kSet && kind != PendingWrite::kErase) return std::nullopt;
    w.kind = static_cast<PendingWrite::Kind>(kind);
    if (!TakeField(in, w.key)) return std::nullopt;
    if (w.kind == PendingWrite::kSet) {
      if (in.empty()) return std::nullopt;
      const char valueKind = in.front();
      in.remove_prefix(1);
      long long n = 0;
      if (valueKind == 'i' &&
          TakeNumber(in, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n)) {
        w.value = static_cast<int>(n);
      } else if (valueKind == 'f' && TakeNumber(in, 0, std::numeric_limits<uint32_t>::max(), n)) {
        w.value = std::bit_cast<float>(static_cast<uint32_t>(n));
      } else if (valueKind == 's') {
        std::string text;
        if (!TakeField(in, text)) return std::nullopt;
        w.value = std::move(text);
      } else {
        return std::nullopt;
      }
    }
    writes.push_back(std::move(w));
  }
  return writes;
}

// Writes the side file whole (a new file renamed over the old), or removes it when nothing waits.
void SaveJournal(Store& s) {
  const std::filesystem::path journal = JournalFile(s);
  std::error_code ec;
  if (s.pending.empty()) {
    std::filesystem::remove(journal, ec);
    return;
  }
  std::filesystem::path temp = journal;
  temp += ".tmp";
  bool ok = false;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    const std::string data = EncodeJournalText(s.pending);
    ok = out && out.write(data.data(), std::streamsize(data.size())) && out.flush();
  }
  if (ok) std::filesystem::rename(temp, journal, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    if (!s.journalFailed) {
      Log::Error("Could not keep the unsaved preferences in " + journal.string() +
                 " either; they are kept in memory and retried while the game runs");
    }
    s.journalFailed = true;
  }
}

// Adds a write to the waiting ones. An earlier waiting write it makes pointless is dropped, so the list
// stays as long as the number of keys, however long the store stays blocked.
void Keep(std::vector<PendingWrite>& list, PendingWrite w) {
  if (w.kind == PendingWrite::kEraseAll) {
    list.clear();
  } else {
    std::erase_if(list,
                  [&](const PendingWrite& p) { return p.kind != PendingWrite::kEraseAll && p.key == w.key; });
  }
  list.push_back(std::move(w));
}

// Writes `writes` in one transaction; false (and nothing written) when that failed.
bool Commit(Store& s, const std::vector<PendingWrite>& writes, std::string& error) {
  if (sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(s.db);
    return false;
  }
  for (const PendingWrite& w : writes) {
    if (!Apply(s, w.kind, w.key, w.value, error)) {
      sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  if (sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(s.db);
    sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  s.committed.fetch_add(1, std::memory_order_release);
  return true;
}

// Keeps the kept-write count the main thread reads in step with the list.
void NoteKept(Store& s) {
  s.keptCount.store(s.pending.size(), std::memory_order_release);
}

// Writes every waiting write in one transaction; false (and everything kept) when that failed.
bool FlushPending(Store& s, std::string& error) {
  if (s.pending.empty() || !s.db) return s.pending.empty();
  if (!Commit(s, s.pending, error)) return false;
  Log::Info("Preference store " + s.file.string() + " accepts writes again; saved " +
            std::to_string(s.pending.size()) + " kept " + (s.pending.size() == 1 ? "write" : "writes"));
  s.pending.clear();
  NoteKept(s);
  s.journalFailed = false;
  SaveJournal(s);
  return true;
}

// Keeps changes that could not be saved now (`error` says why when nothing waited before) with the
// waiting ones, retrying all of them when a retry is due.
void KeepForLater(Store& s, std::vector<PendingWrite>& writes, std::string& error) {
  const auto now = std::chrono::steady_clock::now();
  const bool first = s.pending.empty();
  if (first) {
    Log::Error("Could not save preferences in " + s.file.string() + " (" + error +
               "); the changes are kept and saved as soon as the store accepts writes");
    s.lastRetry = now;
  }
  for (PendingWrite& w : writes) Keep(s.pending, std::move(w));
  NoteKept(s);
  if (!first && now - s.lastRetry >= kRetryInterval) {
    s.lastRetry = now;
    if (FlushPending(s, error)) return;
  }
  SaveJournal(s);
}

// Commits writes handed over together in one transaction, or keeps them, all together, for later. Once
// writes are kept, newer ones join them, so the file never holds a newer write without an older one.
void CommitOrKeep(Store& s, std::vector<PendingWrite>& writes) {
  if (writes.empty() || !s.db) return;
  std::string error;
  if (s.pending.empty() && Commit(s, writes, error)) return;
  KeepForLater(s, writes, error);
}

void RetryKept(Store& s) {
  s.lastRetry = std::chrono::steady_clock::now();
  std::string error;
  FlushPending(s, error);
}

// Hands one change, or the batch that ended, to the writer (or, without one, saves it at once). Never
// waits for the file: a blocked store costs a frame nothing, and the change stays visible to readers
// either way. Inside a batch the change waits for the batch's end. True unless the change was saved at
// once and failed (it is kept then).
bool Write(Store& s, PendingWrite::Kind kind, std::string_view key, const Value& value) {
  if (!s.db) return true;
  if (s.batchDepth > 0) {
    Keep(s.batch, PendingWrite{kind, std::string(key), value});
    return true;
  }
  if (s.writer) {
    s.writer->Submit(PendingWrite{kind, std::string(key), value});
    return true;
  }
  std::vector<PendingWrite> one;
  one.push_back(PendingWrite{kind, std::string(key), value});
  const uint64_t before = s.committed.load(std::memory_order_relaxed);
  CommitOrKeep(s, one);
  return s.committed.load(std::memory_order_relaxed) != before;
}

void CommitBatch(Store& s) {
  std::vector<PendingWrite> writes = std::move(s.batch);
  s.batch.clear();
  if (writes.empty() || !s.db) return;
  if (s.writer)
    s.writer->Submit(writes);
  else
    CommitOrKeep(s, writes);
}

// Lets the writer commit what it was handed and stop; what it kept stays in Store::pending.
void StopWriter(Store& s) {
  s.writer.reset();
}

// Takes in writes a previous run could not save; they are newer than anything in the store.
void ReplayJournal(Store& s) {
  const std::filesystem::path journal = JournalFile(s);
  const DataFileRead read = ReadDataFile(journal, kMaxJournalBytes);
  if (read.status == DataFileRead::Status::Missing) return;
  const std::optional<std::vector<PendingWrite>> writes =
      read.status == DataFileRead::Status::Read ? DecodeJournalText(read.bytes) : std::nullopt;
  if (!writes) {
    std::string moveError;
    const std::filesystem::path aside = Paths::MoveAsideCorrupt(journal, moveError);
    Log::Error("Unsaved preferences in " + journal.string() + " are unreadable; " +
               (aside.empty() ? "left them (" + moveError + ")" : "moved them to " + aside.string()));
    return;
  }
  for (const PendingWrite& w : *writes) {
    if (w.kind == PendingWrite::kEraseAll) {
      s.values.clear();
    } else if (w.kind == PendingWrite::kErase) {
      s.values.erase(w.key);
    } else {
      s.values.insert_or_assign(w.key, w.value);
    }
    Keep(s.pending, w);
  }
  NoteKept(s);
  std::string error;
  if (!FlushPending(s, error)) {
    Log::Error("Could not yet save " + std::to_string(s.pending.size()) +
               " preference writes kept from the last run (" + error + "); retrying while the game runs");
  }
}

bool Set(std::string_view key, Value value) {
  Store& s = GetStore();
  auto it = s.values.find(key);
  if (it == s.values.end()) it = s.values.emplace(std::string(key), Value()).first;
  it->second = std::move(value);
  return Write(s, PendingWrite::kSet, key, it->second);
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
      std::string moveError;
      const std::filesystem::path aside = Paths::MoveAsideCorrupt(file, moveError);
      if (aside.empty()) {
        error.reason += "; it could not be moved aside: " + moveError;
      } else {
        Log::Error("Preference store " + file.string() + " is corrupt (" + error.reason + "); moved it to " +
                   aside.string() + " and started a new one");
        error = TryOpen(s, file, warnings);
      }
    }
  }
  if (error.code != SQLITE_OK) {
    CloseDb(s);
    s.values.clear();
    Log::Error("Could not open the preference store " + file.string() + " (" + error.reason +
               "); preferences are kept in memory for this run");
  }
  for (const std::string& warning : warnings) Log::Warning(warning);
  if (!s.db) return;
  ReplayJournal(s);
#if !defined(__EMSCRIPTEN__)  // a page has no threads: there every write is saved at once
  s.writer = std::make_unique<Writer>(s);
  // The game leaves without closing the store: the writes still waiting are saved on the way out.
  static const bool drainAtExit = std::atexit([] { Save(); }) == 0;
  (void)drainAtExit;
#endif
}

void OpenInMemory() {
  Close();
}

void Close() {
  Store& s = GetStore();
  assert(s.batchDepth == 0 && "the store closed inside a batch");
  if (s.batchDepth > 0) CommitBatch(s);
  s.batchDepth = 0;
  StopWriter(s);
  if (s.db && !s.pending.empty()) {
    // The last chance in this run: wait a little for the other program.
    sqlite3_busy_timeout(s.db, kOpenBusyMs);
    std::string error;
    if (!FlushPending(s, error)) {
      Log::Warning(std::to_string(s.pending.size()) + " preference writes could not be saved yet (" + error +
                   "); they are kept in " + JournalFile(s).string() + " and saved at the next start");
    }
  }
  s.pending.clear();
  NoteKept(s);
  s.journalFailed = false;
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
  Write(s, PendingWrite::kErase, key, Value());
}

uint64_t CommittedWrites() {
  return GetStore().committed.load(std::memory_order_acquire);
}

void DeleteAll() {
  Store& s = GetStore();
  s.values.clear();
  Write(s, PendingWrite::kEraseAll, "", Value());
}

bool RetryKeptWrites() {
  Store& s = GetStore();
  if (KeptWriteCount() == 0) return true;
  if (!s.db) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now - s.lastRetryAsk < kRetryInterval) return false;
  s.lastRetryAsk = now;
  if (s.writer)
    s.writer->Retry();
  else
    RetryKept(s);
  return KeptWriteCount() == 0;
}

size_t KeptWriteCount() {
  return GetStore().keptCount.load(std::memory_order_acquire);
}

void Save() {
  Store& s = GetStore();
  if (s.writer) s.writer->Flush();
}

Batch::Batch() {
  ++GetStore().batchDepth;
}

Batch::~Batch() {
  Store& s = GetStore();
  if (s.batchDepth == 0) return;  // the store was closed (and the batch saved) meanwhile
  if (--s.batchDepth == 0) CommitBatch(s);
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
std::string EncodeKeptWrites(const std::vector<PendingWrite>& writes) {
  return EncodeJournalText(writes);
}
std::optional<std::vector<PendingWrite>> DecodeKeptWrites(std::string_view data) {
  return DecodeJournalText(data);
}

bool StoreString(std::string_view key, std::string_view value) {
  return Set(key, Value(std::string(value)));
}

int CheckpointCount() {
  return GetStore().checkpoints.load(std::memory_order_relaxed);
}
}  // namespace detail

}  // namespace wr::PlayerPrefs
