#include "platform/base/SqliteSetup.h"

#include <sqlite3.h>

#include <mutex>

namespace wr {

bool PrepareSqlite() {
  static std::once_flag once;
  static bool applied = false;
  std::call_once(once, [] {
    // Fails with SQLITE_MISUSE once the library is initialised; the defaults then stay.
    applied = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    sqlite3_initialize();
  });
  return applied;
}

}  // namespace wr
