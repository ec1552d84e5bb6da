// The bonus game reached from the level game, as a player reaches it: the example scenario script.
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameSetup.h"
#include "app/ScenarioRunner.h"
#include "platform/ads/AdSdk.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

using namespace wr;
using Json = nlohmann::json;

TEST(BonusScenario, TheBonusButtonLeadsToADigThatPaysFiveHundredCoinsAndAZorit) {
  Log::SetConsole(false);
  PlayerPrefs::OpenInMemory();
  InputFeed::Reset();
  std::vector<Json> snaps;
  std::string output;
  {
    Engine engine(std::make_unique<ManualClock>(1.0 / 60.0));
    InstallServices(engine);
    RegisterGameScenes(engine);
    std::ostringstream out;
    ScenarioRunner runner(engine, out);
    ScenarioResult r = runner.RunFile(std::string(WRIGGLO_SOURCE_DIR) + "/assets/scenarios/bonus_win.json");
    output = out.str();
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
      Json j = Json::parse(line);
      if (j["kind"] == "snapshot") snaps.push_back(j);
    }
    EXPECT_TRUE(r.ok) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
  }
  ads::SetSdk(nullptr);
  ASSERT_EQ(snaps.size(), 5u) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
  EXPECT_EQ(snaps[0]["prefs"]["totalCoins"], 100);
  const double zoritBefore = snaps[0]["prefs"]["zorit"].get<double>();
  EXPECT_EQ(snaps[1]["fields"]["GameManagerb.level"], 1);
  EXPECT_EQ(snaps[1]["fields"]["Levels/Level01.active"], true);
  EXPECT_EQ(snaps[2]["fields"]["Finish.currentAmount"], 1);
  EXPECT_EQ(snaps[3]["fields"]["Canvas/WinPopup.active"], true);
  EXPECT_EQ(snaps[3]["fields"]["Canvas/WinPopup/Panel/Reward/Amount.text"], "+500");
  EXPECT_EQ(snaps[3]["prefs"]["totalCoins"], 600);
  EXPECT_EQ(snaps[3]["prefs"]["LastLevel"], 2);
  EXPECT_DOUBLE_EQ(snaps[3]["prefs"]["zorit"].get<double>(), zoritBefore + 1);
  EXPECT_EQ(snaps[4]["prefs"]["totalCoins"], 600) << "back in the level game with the coins";
}
