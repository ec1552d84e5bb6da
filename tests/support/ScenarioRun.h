#pragma once
// Runs one of the example scenario scripts (assets/scenarios/NAME) on a fresh headless engine with prefs in
// memory, a fresh data folder and the game's scenes, as `wrigglo --headless --script` does, and returns its
// snapshot and error lines. The run must end ok (a failure is reported with the tail of the output). Leaves
// no ad SDK behind.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/ScenarioRunner.h"
#include "platform/ads/AdSdk.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "tests/support/ScopedDataDir.h"

namespace wr::test {

inline std::vector<nlohmann::json> RunScenario(const std::string& name) {
  const ScopedDataDir data;
  Log::SetConsole(false);
  PlayerPrefs::OpenInMemory();
  InputFeed::Reset();
  std::vector<nlohmann::json> lines;
  {
    Engine engine(std::make_unique<ManualClock>());
    RegisterGameScenes(engine);
    std::ostringstream out;
    ScenarioRunner runner(engine, out);
    ScenarioResult r = runner.RunFile(std::string(WRIGGLO_SOURCE_DIR) + "/assets/scenarios/" + name);
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
      nlohmann::json j = nlohmann::json::parse(line);
      if (j["kind"] == "snapshot" || j["kind"] == "error") lines.push_back(j);
    }
    const std::string all = out.str();
    EXPECT_TRUE(r.ok) << all.substr(all.size() > 3000 ? all.size() - 3000 : 0);
  }
  ads::SetSdk(nullptr);
  return lines;
}

}  // namespace wr::test
