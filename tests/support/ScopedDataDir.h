#pragma once
// A fresh, empty data folder for the game (prefs, logs, the local title's database) while it lives, so a
// test never reads or fills the player's real one (~/.local/share/wrigglo3d). Removed afterwards.
#include <filesystem>

#include "platform/base/Paths.h"
#include "tests/support/TempDir.h"

namespace wr::test {

class ScopedDataDir {
 public:
  ScopedDataDir() { Paths::SetDataDir(dir_.path()); }
  ~ScopedDataDir() { Paths::SetDataDir({}); }
  ScopedDataDir(const ScopedDataDir&) = delete;
  ScopedDataDir& operator=(const ScopedDataDir&) = delete;
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_{"wrigglo-data"};
};

}  // namespace wr::test
