#include "platform/base/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/base/Log.h"

#ifndef WRIGGLO_ASSETS_DIR
#define WRIGGLO_ASSETS_DIR "assets"
#endif

namespace wr::Paths {
namespace {

struct State {
  std::mutex mutex;
  std::filesystem::path dataDir;    // empty: the default
  std::filesystem::path assetsDir;  // empty: the default
};

State& GetState() {
  static State* state = new State;
  return *state;
}

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "wrigglo3d";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "wrigglo3d";
  std::error_code ec;
  std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  return (ec ? std::filesystem::path("/tmp") : tmp) / "wrigglo3d";
}

}  // namespace

std::filesystem::path DataDir() {
  std::filesystem::path dir;
  std::error_code ec;
  {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    dir = s.dataDir.empty() ? DefaultDataDir() : s.dataDir;
  }
  // Checked on every call (a stat when it exists), so a directory removed meanwhile comes back.
  std::filesystem::create_directories(dir, ec);
  if (ec) Log::Warning("Could not create the data directory " + dir.string() + ": " + ec.message());
  return dir;
}

void SetDataDir(const std::filesystem::path& dir) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.dataDir = dir;
}

std::filesystem::path AssetsDir() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  if (!s.assetsDir.empty()) return s.assetsDir;
  const char* env = std::getenv("WRIGGLO_ASSETS");
  if (env && *env) return env;
  return WRIGGLO_ASSETS_DIR;
}

void SetAssetsDir(const std::filesystem::path& dir) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.assetsDir = dir;
}

}  // namespace wr::Paths
