#pragma once
// Where the game keeps its data (prefs, logs, device id, high scores) and finds its assets.
#include <filesystem>
#include <string>

namespace wr::Paths {
// The user data directory: --data-dir if given, else $XDG_DATA_HOME/wrigglo3d, else
// ~/.local/share/wrigglo3d. Created on first use.
std::filesystem::path DataDir();
// An empty path restores the default (here and in SetAssetsDir).
void SetDataDir(const std::filesystem::path& dir);
// The assets folder: $WRIGGLO_ASSETS if set, else the source tree's assets/ (compiled in).
std::filesystem::path AssetsDir();
void SetAssetsDir(const std::filesystem::path& dir);
}  // namespace wr::Paths
