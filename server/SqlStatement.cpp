/*
 * Takes one borrowed SQLite statement through a single use: binds fill the placeholders in order,
 * Step moves to a row, and the column getters read that row. Binding comes before the first Step,
 * as SQLite refuses it mid-run. Destruction readies the statement for its next borrower without
 * finalizing it.
 */
#include "server/SqlStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace wr::server {

namespace {
void Check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK) throw std::runtime_error(std::string("database error: ") + sqlite3_errmsg(db));
}
}  // namespace

SqlStatement::~SqlStatement() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // A reset keeps bound values, which would otherwise carry over into the next use.
  sqlite3_clear_bindings(stmt_);
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), next_(other.next_) {
  // Keeps the moved-from destructor from resetting the statement under its new owner.
  other.stmt_ = nullptr;
}

SqlStatement& SqlStatement::Bind(int64_t value) {
  Check(db_, sqlite3_bind_int64(stmt_, next_++, value));
  return *this;
}

SqlStatement& SqlStatement::Bind(double value) {
  Check(db_, sqlite3_bind_double(stmt_, next_++, value));
  return *this;
}

SqlStatement& SqlStatement::Bind(std::string_view value) {
  // SQLite copies the text here, so the view need not outlive this call.
  Check(db_,
        sqlite3_bind_text(stmt_, next_++, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
  return *this;
}

SqlStatement& SqlStatement::BindNull() {
  Check(db_, sqlite3_bind_null(stmt_, next_++));
  return *this;
}

bool SqlStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  if (rc == SQLITE_READONLY) throw SqlReadOnlyError(std::string("database error: ") + sqlite3_errmsg(db_));
  throw std::runtime_error(std::string("database error: ") + sqlite3_errmsg(db_));
}

void SqlStatement::Run() {
  while (Step()) {
  }
}

int64_t SqlStatement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqlStatement::Double(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string SqlStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  // NULL reads as an empty string; IsNull tells the two apart.
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column));
}

bool SqlStatement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

}  // namespace wr::server
