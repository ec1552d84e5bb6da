#pragma once
// One prepared SQLite statement borrowed from the database's cache. Values are only ever bound, never
// spliced into the SQL text. The statement is reset when the borrower is done with it.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace wr::server {

// A statement tried to change the store inside a read-only transaction; the caller runs the call again
// in a write transaction.
struct SqlReadOnlyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SqlStatement {
 public:
  SqlStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~SqlStatement();
  SqlStatement(SqlStatement&& other) noexcept;
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  SqlStatement& operator=(SqlStatement&&) = delete;

  // Binds the next "?" in order.
  SqlStatement& Bind(int64_t value);
  SqlStatement& Bind(int value) { return Bind(static_cast<int64_t>(value)); }
  SqlStatement& Bind(bool value) { return Bind(static_cast<int64_t>(value ? 1 : 0)); }
  SqlStatement& Bind(double value);
  SqlStatement& Bind(std::string_view value);
  SqlStatement& Bind(const char* value) { return Bind(std::string_view(value)); }
  SqlStatement& Bind(const std::string& value) { return Bind(std::string_view(value)); }
  SqlStatement& BindNull();

  // Advances to the next row; false when there is none. Throws std::runtime_error on an SQLite error.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();

  int64_t Int(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  int next_ = 1;
};

}  // namespace wr::server
