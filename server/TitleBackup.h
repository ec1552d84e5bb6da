#pragma once
// Online backups of a file-backed title store: copies taken while the server serves (SQLite's backup API,
// one consistent snapshot each), numbered <store>.backup.1 (the newest) up to <store>.backup.<kept>.
#include <string>

#include "server/TitleDatabase.h"

namespace wr::server::TitleBackup {

// "<dbPath>.backup.<number>".
std::string Numbered(const std::string& dbPath, int number);

// Takes a backup of `db` as number 1; the earlier ones move up by one and those past `kept` are dropped.
// Returns the file written. Throws std::runtime_error (the earlier backups are then left as they were).
std::string Take(TitleDatabase& db, int kept);

// Puts `backup` in the place of the store at `dbPath`, with no server running on it. The backup must pass
// PRAGMA integrity_check; the file it replaces (with its -wal and -shm files) is kept as
// <dbPath>.replaced (.replaced.2, ... when earlier ones exist). False with the reason in `error`.
bool Restore(const std::string& backup, const std::string& dbPath, std::string& error);

}  // namespace wr::server::TitleBackup
