#pragma once
// The title's SQLite store: one connection, guarded by one mutex. Every backend call runs inside one
// Transaction (BEGIN IMMEDIATE ... COMMIT), so a call's reads and writes are atomic and calls from many
// connections are applied one after another: concurrent grants add up exactly.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "server/SqlStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wr::server {

class TitleDatabase {
 public:
  // Opens (and creates) the store; ":memory:" keeps everything in memory. Throws std::runtime_error when
  // the file cannot be opened or its schema cannot be created.
  explicit TitleDatabase(const std::string& path);
  ~TitleDatabase();
  TitleDatabase(const TitleDatabase&) = delete;
  TitleDatabase& operator=(const TitleDatabase&) = delete;

  // Holds the store's lock for its lifetime. Rolls back unless Commit() was called.
  class Transaction {
   public:
    explicit Transaction(TitleDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    TitleDatabase& db_;
    std::unique_lock<std::mutex> lock_;
    bool done_ = false;
  };

  // A cached prepared statement. Only to be used while a Transaction of this thread is open.
  SqlStatement Query(const char* sql);
  int Changes() const;
  // The next value of a named counter that only grows (1, 2, 3, ...), kept in the store.
  int64_t NextSequence(const char* name);
  int64_t LastInsertId() const;

  // Balance of a virtual currency ("PT", "SR"); 0 when the player has none.
  int64_t Balance(const std::string& playerId, const char* code);
  void AddBalance(const std::string& playerId, const char* code, int64_t delta);
  void SetBalance(const std::string& playerId, const char* code, int64_t value);

 private:
  void Exec(const char* sql);
  void CreateSchema();

  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::map<std::string, sqlite3_stmt*> cache_;
};

}  // namespace wr::server
