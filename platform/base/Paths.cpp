/*
 * Works out the data and assets directories and moves damaged stores out of the way. The two
 * directories set by the program sit in one State behind a mutex; while one is empty, its default
 * is worked out anew on each call, from the environment first. MoveAsideCorrupt uses none of that
 * state and takes no lock.
 */
#include "platform/base/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/Paths_local.h"

#ifndef WRIGGLO_ASSETS_DIR
// A relative path, so this fallback depends on the working directory.
#define WRIGGLO_ASSETS_DIR "assets"
#endif

namespace wr::Paths {
namespace {

struct State {
  std::mutex mutex;
  std::filesystem::path dataDir;    // empty: the default
  std::filesystem::path assetsDir;  // empty: the default
};

// Never freed, so code that runs during exit can still ask for a path.
State& GetState() {
  static State* state = new State;
  return *state;
}

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG specification has relative values ignored; one would move the data with the working
  // directory.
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
    // The lock covers only the choice of the path. The disk work and the warning come after it, so
    // logging never runs with this non-recursive mutex held.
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

std::filesystem::path MoveAsideCorrupt(const std::filesystem::path& file, std::string& error) {
  static constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};
  std::error_code ec;
  auto taken = [&](const std::filesystem::path& target) {
    // symlink_status does not follow links, so a dangling link counts as taken. So does a name
    // that cannot be inspected, as its type is then not not_found.
    if (std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found)
      return true;
    // A leftover side file makes the name unusable too: the renames below would replace it.
    for (const char* side : kSideFiles) {
      std::filesystem::path p = target;
      p += side;
      if (std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found) return true;
    }
    return false;
  };
  std::filesystem::path target;
  for (int n = 1; n < 10000; ++n) {
    target = file;
    target += n == 1 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
    if (!taken(target)) break;
    // Cleared so that running out of names leaves `target` empty, which the check after the loop
    // relies on.
    target.clear();
  }
  if (target.empty()) {
    error = "too many earlier backups";
    return {};
  }
  // The store goes first: if this fails, nothing has moved and its side files are still beside it.
  std::filesystem::rename(file, target, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  // The side files belong to the damaged store; left behind they would be applied to the new one.
  for (const char* side : kSideFiles) {
    std::filesystem::path from = file, to = target;
    from += side;
    to += side;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
  }
  return target;
}

}  // namespace wr::Paths
