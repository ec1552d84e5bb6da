/*
 * Rotates numbered copies of a store file and puts a chosen copy back. Take finishes the new copy
 * under a temporary name before it touches the numbered ones, so a failed copy costs no older
 * backup. Restore checks the backup first, then moves the old store aside and copies the backup
 * in.
 */
#include "server/TitleBackup.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace wr::server::TitleBackup {

namespace fs = std::filesystem;

std::string Numbered(const std::string& dbPath, int number) {
  return dbPath + ".backup." + std::to_string(number);
}

std::string Take(TitleDatabase& db, int kept) {
  if (db.path() == ":memory:") throw std::runtime_error("an in-memory title store has no backups");
  kept = std::max(kept, 1);
  const std::string fresh = db.path() + ".backup.tmp";
  std::error_code ec;
  fs::remove(fresh, ec);
  db.BackupTo(fresh);
  fs::remove(Numbered(db.path(), kept), ec);
  // Goes from the oldest down so each rename lands on a freed number: with kept 3, 2 becomes 3,
  // then 1 becomes 2.
  for (int n = kept - 1; n >= 1; --n) {
    if (fs::exists(Numbered(db.path(), n), ec))
      fs::rename(Numbered(db.path(), n), Numbered(db.path(), n + 1));
  }
  fs::rename(fresh, Numbered(db.path(), 1));
  return Numbered(db.path(), 1);
}

bool Restore(const std::string& backup, const std::string& dbPath, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(backup, ec)) {
    error = backup + " is not a file";
    return false;
  }
  if (const std::string report = TitleDatabase::IntegrityReport(backup); !report.empty()) {
    error = backup + " is damaged too (PRAGMA integrity_check: " + report + ")";
    return false;
  }
  if (fs::exists(dbPath, ec)) {
    std::string aside = dbPath + ".replaced";
    for (int n = 2; fs::exists(aside, ec); ++n) aside = dbPath + ".replaced." + std::to_string(n);
    fs::rename(dbPath, aside, ec);
    if (ec) {
      error = "cannot move " + dbPath + " aside: " + ec.message();
      return false;
    }
    // A log left behind belongs to the old store, and SQLite could apply it to the restored one.
    for (const char* suffix : {"-wal", "-shm"}) {
      if (fs::exists(dbPath + suffix, ec)) fs::rename(dbPath + suffix, aside + suffix, ec);
    }
  }
  fs::copy_file(backup, dbPath, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    error = "cannot copy " + backup + " to " + dbPath + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace wr::server::TitleBackup
