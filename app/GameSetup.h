#pragma once
// What every way of running the game shares: the data directory, the preference store, the log file,
// settings, the random seed, and the scenes by build index and name.
#include <optional>
#include <string>

namespace wr {

class Engine;

struct StartOptions {
  std::string dataDir;  // empty: the user data directory
  std::optional<unsigned> seed;
  bool logToConsole = true;
};

// Opens the services of a run (prefs, log file, settings, seed).
void OpenServices(const StartOptions& options);
// Plugs the run's shared services into the engine's frame (network completions).
void InstallServices(Engine& engine);
// Registers the game's scenes with the engine: 0 boot, 1 level game, 2 bonus game, "Main" and "StartMenu"
// (endless mode), each when its data file exists under assets/scenes/.
void RegisterGameScenes(Engine& engine);

}  // namespace wr
