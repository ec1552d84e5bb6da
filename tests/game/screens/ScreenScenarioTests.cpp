// The screens' example scenario scripts, run as a player would run them.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScenarioRunner.h"
#include "platform/ads/AdSdk.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

using namespace wr;
using Json = nlohmann::json;

namespace {

std::vector<Json> RunScript(const char* name) {
  Log::SetConsole(false);
  PlayerPrefs::OpenInMemory();
  InputFeed::Reset();
  std::vector<Json> snaps;
  {
    Engine engine(std::make_unique<ManualClock>());
    engine.RegisterScene(0, "Boot", "scenes/boot.json");
    engine.RegisterScene(1, "Level", "scenes/level.json");
    std::ostringstream out;
    ScenarioRunner runner(engine, out);
    ScenarioResult r = runner.RunFile(std::string(WRIGGLO_SOURCE_DIR) + "/assets/scenarios/" + name);
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
      Json j = Json::parse(line);
      if (j["kind"] == "snapshot" || j["kind"] == "error") snaps.push_back(j);
    }
    EXPECT_TRUE(r.ok) << out.str().substr(out.str().size() > 3000 ? out.str().size() - 3000 : 0);
  }
  ads::SetSdk(nullptr);
  return snaps;
}

TEST(ScreensScenarios, TheSkipButtonWaitsForARewardedAd) {
  auto s = RunScript("rewarded_skip.json");
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0]["prefs"]["SelectedLevel"], 3) << "no ad, no skip";
  EXPECT_EQ(s[0]["fields"]["Canvas/LevelSkip.active"], false);
  EXPECT_EQ(s[1]["prefs"]["SelectedLevel"], 4);
  EXPECT_EQ(s[1]["fields"]["Canvas/LevelSkip.active"], true);
  EXPECT_EQ(s[2]["fields"]["GameHandler.levelPlaced"], 4) << "the ad played through and the clock ran on";
  EXPECT_EQ(s[2]["fields"]["GameHandler.m_GameState"], "GamePlay");
}

TEST(ScreensScenarios, ThreeKeysOpenChestsAndTheCoinsBuyASnake) {
  auto s = RunScript("chests_and_shop.json");
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0]["prefs"]["TotalKeys"], 0);
  EXPECT_EQ(s[0]["prefs"]["totalCoins"], 400) << "prizes arrive 2 s after the taps";
  const int afterChests = s[1]["prefs"]["totalCoins"].get<int>();
  EXPECT_GE(afterChests, 400 + 3 * 100);
  EXPECT_LE(afterChests, 400 + 3 * 490);
  EXPECT_EQ((afterChests - 400) % 10, 0);
  EXPECT_EQ(s[1]["fields"]["ChestHandler.chestsOpen"], 3);
  EXPECT_EQ(s[2]["prefs"]["totalCoins"], afterChests - 400) << "model 6 costs 400";
  EXPECT_EQ(s[2]["fields"]["Canvas/Upgrades/SelectButton.active"], true);
  EXPECT_EQ(s[3]["prefs"]["SelectUpgrade"], 6);
  EXPECT_EQ(s[3]["prefs"]["SelectedLevel"], 7);
  EXPECT_EQ(s[3]["fields"]["GameHandler.levelPlaced"], 7);
  EXPECT_EQ(s[3]["fields"]["Snake/Head/Looks/Look6.active"], true) << "the next level's snake wears it";
}

}  // namespace
