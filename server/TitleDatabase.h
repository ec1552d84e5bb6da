#pragma once
// The title's SQLite store. Every backend call runs inside one Transaction. Write transactions use the
// one writing connection, one at a time (BEGIN IMMEDIATE ... COMMIT under a mutex), so a call's reads and
// writes are atomic and calls from many connections are applied one after another: concurrent grants add
// up exactly. Calls write through Write(), which runs them on the store's writing thread in batches.
// Read transactions of a file-backed store run on read-only connections of their own (WAL readers) and
// wait for no writer. The write-ahead log is checkpointed by a thread of its own, never on a request's
// path.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/SqlStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wr::server {

// A store the server must not serve: damaged (PRAGMA integrity_check fails), of a layout it cannot read or
// upgrade, or with balances that disagree with their ledger. The message names the file and what to do.
class TitleStoreError : public std::runtime_error {
 public:
  enum class Kind { Damaged, Layout, Ledger };
  TitleStoreError(Kind kind, std::string path, const std::string& message);
  Kind kind() const { return kind_; }
  const std::string& path() const { return path_; }
  static std::string DamagedMessage(const std::string& path, const std::string& report);

 private:
  Kind kind_;
  std::string path_;
};

class TitleDatabase {
  struct Connection;

 public:
  // Opens (and creates) the store; ":memory:" keeps everything in memory. A store of an older layout is
  // upgraded in one transaction. Throws TitleStoreError for a store that must not be served (left as it
  // is), std::runtime_error when the file cannot be opened.
  // `restartPages`: see kRestartPages.
  explicit TitleDatabase(const std::string& path, int restartPages = kRestartPages);
  ~TitleDatabase();
  TitleDatabase(const TitleDatabase&) = delete;
  TitleDatabase& operator=(const TitleDatabase&) = delete;

  enum class Access { Write, Read };
  // A write transaction holds the store's write lock for its lifetime; a read transaction holds a
  // reader connection (or, for ":memory:", the write lock too). Rolls back unless Commit() was called.
  // One transaction per thread at a time.
  class Transaction {
   public:
    explicit Transaction(TitleDatabase& db, Access access = Access::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    Connection* Begin(Access access);
    TitleDatabase& db_;
    std::unique_lock<std::mutex> lock_;
    Connection* conn_ = nullptr;
    bool reader_ = false;
    bool done_ = false;
  };

  // Runs `work` as one write, on the store's writing thread, batched with the writes other threads are
  // waiting to make: the batch is one transaction with one COMMIT, each write in a savepoint of its
  // own, applied in the order they came. A write that throws leaves no trace and its exception is
  // rethrown here; the others commit. Returns once the batch is committed (so an answer sent after it
  // is durable). `work` must not call Write() itself.
  void Write(const std::function<void()>& work);
  // The same without waiting: `work` joins the next batch and `then` is called on the writing thread
  // once the batch is committed, with what `work` threw (null when its write is kept). `then` must be
  // short and must not throw. Throws std::runtime_error, calling neither, when the store is closing.
  void WriteAsync(std::function<void()> work, std::function<void(std::exception_ptr)> then);

  // Opens reader connections up front (else they open on first use), e.g. one per worker thread.
  void OpenReaders(int count);

  // True when read transactions have connections of their own (file-backed stores).
  bool hasReaders() const { return pool_ != nullptr; }

  // WAL checkpoints run after this many pages have been written to the log (and every 10 s when any
  // were): rarely, since a checkpoint syncs the files and a write landing meanwhile can wait for it.
  static constexpr int kCheckpointPages = 4000;
  // A log that is this long after a checkpoint is started over with the writer held back for a
  // moment (see the checkpoint thread): about 250 MB of log at the most.
  static constexpr int kRestartPages = 16 * kCheckpointPages;
  // Checkpoints done so far by the checkpoint thread (for tests).
  int64_t checkpoints() const;

  // A cached prepared statement. Only to be used while a Transaction of this thread is open.
  SqlStatement Query(const char* sql);
  int Changes() const;
  // The next value of a named counter that only grows (1, 2, 3, ...), kept in the store.
  int64_t NextSequence(const char* name);
  int64_t LastInsertId() const;

  // Balance of a virtual currency ("PT", "SR"); 0 when the player has none. Balances change only
  // through Ledger::Book.
  int64_t Balance(const std::string& playerId, const char* code);

  // Copies the whole store, while it serves, into a new file `file` (one consistent snapshot). Throws
  // std::runtime_error. File-backed stores only.
  void BackupTo(const std::string& file);
  // What PRAGMA integrity_check says of a store file, on one line; empty when it is sound (or missing).
  static std::string IntegrityReport(const std::string& file);

  // The store's layout version (PRAGMA user_version). Inside a transaction.
  int SchemaVersion();
  const std::string& path() const { return path_; }

 private:
  void Exec(const char* sql);
  struct Layout {
    int version = 0;
    bool empty = true;
  };
  Layout InspectLayout();
  void CreateSchema(const Layout& layout);
  void CheckLedger();
  void StartWalUpkeep(const std::string& path);
  void StopWalUpkeep();
  Connection& Current();
  static std::unique_ptr<Connection> OpenReader(const std::string& path);

  // A connection and its prepared statements (transaction control included: parsing "BEGIN" again
  // for every call cost more than the call's own query).
  struct Connection {
    sqlite3* db = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> cache;
    // A reader keeps its read transaction open between calls while nothing was committed or
    // checkpointed since it began (`snapshot`: commits_ plus checkpoints then): the next call reads the
    // same, newest state without a BEGIN and a COMMIT of its own, each of which locks and unlocks the
    // log's index.
    bool snapshotOpen = false;
    uint64_t snapshot = 0;
    std::chrono::steady_clock::time_point snapshotSince;
    void EndSnapshot();
    sqlite3_stmt* Prepared(const char* sql);
    // Runs a cached statement that returns no rows; throws std::runtime_error with SQLite's message.
    void Run(const char* sql);
  };
  std::string path_;
  int restartPages_;
  std::atomic<uint64_t> commits_{0};  // write transactions committed, counted before their answers go
  sqlite3* db_ = nullptr;             // the writing connection
  std::mutex mutex_;                  // held by write transactions
  Connection writer_;                 // db_ with its statements

  // Writes waiting to be run in a batch, and the thread that runs them.
  struct PendingWrite {
    const std::function<void()>* work = nullptr;
    std::exception_ptr error;  // set before `done`
    // 0 or 1. A 4-byte atomic waits on its own address: a smaller one would share a wait queue with
    // other addresses, and every notify would wake all the threads sleeping in that queue.
    std::atomic<uint32_t> done{0};
    std::atomic<bool> leftAlone{false};  // set once the writing thread no longer touches this record
    // A write nobody waits for (WriteAsync): its work and what is called when it is committed. The
    // record belongs to the writing thread, which deletes it.
    std::function<void()> ownedWork;
    std::function<void(std::exception_ptr)> then;
  };
  void Enqueue(PendingWrite* write);
  void WriteLoop();
  void RunBatch(const std::vector<PendingWrite*>& batch);
  void StopWriter();
  std::mutex writeQueueMutex_;
  std::vector<PendingWrite*> writeQueue_;
  bool stopWriter_ = false;
  std::atomic<int> spinners_{0};           // callers spinning for their write to be done
  std::atomic<uint32_t> writesQueued_{0};  // counts every write queued: the writing thread waits on it
  std::thread writer_thread_;

  // Reader connections and the checkpoint thread (file-backed stores only).
  struct Pool;
  std::unique_ptr<Pool> pool_;
};

}  // namespace wr::server
