#include "app/GameSetup.h"

#include <algorithm>
#include <filesystem>

#include "game/economy/ChestHandler.h"
#include "game/online/LocalTitle.h"
#include "game/online/RunSession.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/net/HttpClient.h"

namespace wr {

void OpenServices(const StartOptions& options) {
  if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
  Log::SetConsole(options.logToConsole);
  Log::OpenFile(Paths::DataDir());
  PlayerPrefs::Open(Paths::DataDir() / "prefs.sqlite3");
  ChestHandler::PayOwedPrizes();
  QualitySettings::Load();
  Config::Load();
  if (options.seed) Random::InitState(*options.seed);
  // A seeded run also repeats the local title's fortune-wheel draws, unless a seed of its own is set.
  if (options.seed && !Config::Find("backend.localWheelSeed"))
    Config::Set("backend.localWheelSeed", std::max(1, static_cast<int>(*options.seed % 1000000u)));
}

namespace {
// Runs the answers of finished HTTP requests on the main thread, at the start of each frame, and
// tries again to save preference writes a blocked store refused (a no-op when none wait).
class NetPump final : public EngineSystem {
 public:
  void OnInput() override {
    net::Http().Pump();
    PlayerPrefs::RetryKeptWrites();
  }
};
}  // namespace

void InstallServices(Engine& engine) {
  // The in-process title server starts before the first request, so the game works with no network.
  StartLocalTitleIfConfigured();
  engine.GetOrCreateSystem<NetPump>(SystemOrder::Network);
  // Runs of the endless mode and of levels are recorded on the title's tickets when it can be reached.
  RunSession::Install(engine);
}

void RegisterGameScenes(Engine& engine) {
  struct Entry {
    int index;
    const char* name;
    const char* file;
  };
  const Entry scenes[] = {
      {0, "Boot", "scenes/boot.json"},
      {1, "Level", "scenes/level.json"},
      {2, "Bonus", "bonus/bonus_scene.json"},
      {3, "Main", "scenes/endless_main.json"},
      {4, "StartMenu", "scenes/endless_menu.json"},
  };
  for (const Entry& e : scenes)
    if (std::filesystem::exists(Paths::AssetsDir() / e.file)) engine.RegisterScene(e.index, e.name, e.file);
}

}  // namespace wr
