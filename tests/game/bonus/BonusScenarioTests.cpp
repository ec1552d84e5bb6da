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
#include "tests/support/ScopedDataDir.h"

using namespace wr;
using Json = nlohmann::json;

namespace {

// Runs a script of assets/scenarios with the game's services (the in-process title server included) and
// returns its snapshots; `output` gets the whole run for failure messages.
std::vector<Json> RunScript(const char* name, std::string& output) {
  const test::ScopedDataDir data;  // the title's database starts empty
  Log::SetConsole(false);
  PlayerPrefs::OpenInMemory();
  InputFeed::Reset();
  std::vector<Json> snaps;
  {
    // The engine lives in an inner block so that it is destroyed before the ad SDK is taken away
    // below and before the data directory goes at the end of the function.
    Engine engine(std::make_unique<ManualClock>(1.0 / 60.0));
    InstallServices(engine);
    RegisterGameScenes(engine);
    std::ostringstream out;
    ScenarioRunner runner(engine, out);
    ScenarioResult r = runner.RunFile(std::string(WRIGGLO_SOURCE_DIR) + "/assets/scenarios/" + name);
    output = out.str();
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
      // The runner writes one JSON object per line. Other kinds of line are parsed and dropped, so
      // the indices used by the tests count snapshots only.
      Json j = Json::parse(line);
      if (j["kind"] == "snapshot") snaps.push_back(j);
    }
    // EXPECT and not ASSERT, because ASSERT needs a function that returns nothing. The message
    // keeps the last 3000 characters, where a failed run stopped.
    EXPECT_TRUE(r.ok) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
  }
  ads::SetSdk(nullptr);
  return snaps;
}

}  // namespace

TEST(BonusScenario, TheShopRefusesOneShortThenBuysSelectsAndStoresAtOnce) {
  std::string output;
  auto s = RunScript("bonus_shop.json", output);
  ASSERT_EQ(s.size(), 3u) << output;
  EXPECT_EQ(s[0]["prefs"]["Money"], 499);
  EXPECT_EQ(s[0]["prefs"]["Selected"], "default");
  EXPECT_TRUE(s[0]["prefs"]["diceIsUnlocked"].is_null());
  EXPECT_EQ(s[0]["fields"]["Canvas/Shop/Panel/Content/dice/ForSale.active"], true);
  EXPECT_EQ(s[1]["prefs"]["Money"], 99)
      << "499 + the win's 100 claimed once (pressed twice), less the price of 500";
  EXPECT_EQ(s[1]["prefs"]["Selected"], "dice");
  EXPECT_EQ(s[1]["prefs"]["diceIsUnlocked"], 1);
  EXPECT_EQ(s[1]["fields"]["Canvas/Shop/Panel/Money/Amount.text"], "99$");
  EXPECT_EQ(s[1]["fields"]["Canvas/Shop/Panel/Content/dice/Selected.active"], true);
  EXPECT_EQ(s[2]["fields"]["Canvas/Shop.active"], false);
}

// The win's Zorit is the title's to book after replaying the run (tests/app/RunClientTests.cpp): the client
// pays none itself.
TEST(BonusScenario, TheBonusButtonLeadsToADigThatPaysFiveHundredCoinsAndNoZoritOfItsOwn) {
  std::string output;
  auto snaps = RunScript("bonus_win.json", output);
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
  EXPECT_DOUBLE_EQ(snaps[3]["prefs"]["zorit"].get<double>(), zoritBefore);
  EXPECT_EQ(snaps[4]["prefs"]["totalCoins"], 600) << "back in the level game with the coins";
}
