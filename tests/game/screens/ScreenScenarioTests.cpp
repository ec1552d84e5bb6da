// The screens' example scenario scripts, run as a player would run them.
#include <gtest/gtest.h>

#include "platform/ads/AdSdk.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "tests/support/ScenarioRun.h"

using namespace wr;
using Json = nlohmann::json;

namespace {

TEST(ScreensScenarios, TheSkipButtonWaitsForARewardedAd) {
  auto s = test::RunScenario("rewarded_skip.json");
  // The run yields one snapshot per checkpoint, and the count is asserted first because the lines
  // below index into it.
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0]["prefs"]["SelectedLevel"], 3) << "no ad, no skip";
  EXPECT_EQ(s[0]["fields"]["Canvas/LevelSkip.active"], false);
  EXPECT_EQ(s[1]["prefs"]["SelectedLevel"], 4);
  EXPECT_EQ(s[1]["fields"]["Canvas/LevelSkip.active"], true);
  EXPECT_EQ(s[2]["fields"]["GameHandler.levelPlaced"], 4) << "the ad played through and the clock ran on";
  EXPECT_EQ(s[2]["fields"]["GameHandler.m_GameState"], "GamePlay");
}

TEST(ScreensScenarios, ThreeKeysOpenChestsAndTheCoinsBuyASnake) {
  auto s = test::RunScenario("chests_and_shop.json");
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0]["prefs"]["TotalKeys"], 0);
  EXPECT_EQ(s[0]["prefs"]["totalCoins"], 400) << "prizes arrive 2 s after the taps";
  // The prizes vary within a range, so the total is read from the run and the later price check is
  // made relative to it.
  const int afterChests = s[1]["prefs"]["totalCoins"].get<int>();
  // Three chests pay 100 to 490 coins each in steps of ten, so the total lies between 700 and
  // 1870.
  EXPECT_GE(afterChests, 400 + 3 * 100);
  EXPECT_LE(afterChests, 400 + 3 * 490);
  EXPECT_EQ((afterChests - 400) % 10, 0);
  EXPECT_EQ(s[1]["fields"]["ChestHandler.chestsOpen"], 3);
  // With 900 coins after the chests, for example, 500 must remain.
  EXPECT_EQ(s[2]["prefs"]["totalCoins"], afterChests - 400) << "model 6 costs 400";
  EXPECT_EQ(s[2]["fields"]["Canvas/Upgrades/SelectButton.active"], true);
  EXPECT_EQ(s[3]["prefs"]["SelectUpgrade"], 6);
  EXPECT_EQ(s[3]["prefs"]["SelectedLevel"], 7);
  EXPECT_EQ(s[3]["fields"]["GameHandler.levelPlaced"], 7);
  // Look6 matches the stored SelectUpgrade of 6, which shows that the choice survives the move to
  // level 7.
  EXPECT_EQ(s[3]["fields"]["Snake/Head/Looks/Look6.active"], true) << "the next level's snake wears it";
}

}  // namespace
