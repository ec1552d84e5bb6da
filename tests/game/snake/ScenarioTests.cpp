// The example scenario scripts, run as a player would run them.
#include <gtest/gtest.h>

#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "tests/support/ScenarioRun.h"

using namespace wr;
using Json = nlohmann::json;

namespace {

TEST(Scenarios, WonLevelMovesOnToLevelTwo) {
  auto s = test::RunScenario("won_level.json");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]["fields"]["GameHandler.m_GameState"], "LC");
  EXPECT_EQ(s[0]["fields"]["Canvas/LevelComplete.active"], true);
  EXPECT_GE(s[0]["fields"]["SnakeController.nBodyParts"].get<int>(), 5) << "the snake ate on its way";
  EXPECT_EQ(s[1]["prefs"]["SelectedLevel"], 2);
  EXPECT_EQ(s[1]["prefs"]["UnlockedLevels"], 2);
  EXPECT_EQ(s[1]["fields"]["GameHandler.levelPlaced"], 2);
}

TEST(Scenarios, LostLevelShowsTheFailPageAndRetries) {
  auto s = test::RunScenario("lost_level.json");
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0]["fields"]["GameHandler.m_GameState"], "LF");
  EXPECT_EQ(s[1]["fields"]["Canvas/LevelFail.active"], true);
  EXPECT_EQ(s[2]["prefs"]["SelectedLevel"], 4) << "a retry keeps the level";
  EXPECT_EQ(s[2]["fields"]["GameHandler.m_GameState"], "GamePlay");
}

TEST(Scenarios, SkipOnLevelSevenPlaysLevelEight) {
  auto s = test::RunScenario("skip_level.json");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]["prefs"]["SelectedLevel"], 8);
  EXPECT_EQ(s[0]["prefs"]["UnlockedLevels"], 8);
  EXPECT_EQ(s[0]["fields"]["Canvas/LevelSkip.active"], true);
  EXPECT_EQ(s[0]["fields"]["GameHandler.m_GameState"], "Pause");
  EXPECT_EQ(s[0]["fields"]["GameHandler.levelPlaced"], 7);
  EXPECT_EQ(s[1]["fields"]["GameHandler.m_GameState"], "GamePlay");
  EXPECT_EQ(s[1]["fields"]["GameHandler.levelPlaced"], 8);
}

}  // namespace
