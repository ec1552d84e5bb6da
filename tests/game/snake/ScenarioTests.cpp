// The example scenario scripts, run as a player would run them.
#include <gtest/gtest.h>

#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "tests/support/ScenarioRun.h"

using namespace wr;
using Json = nlohmann::json;

namespace {

// RunScenario returns the script's results in order. The size check is an ASSERT because the lines
// below index s[0] and s[1].
TEST(Scenarios, WonLevelMovesOnToLevelTwo) {
  auto s = test::RunScenario("won_level.json");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]["fields"]["GameHandler.m_GameState"], "LC");
  EXPECT_EQ(s[0]["fields"]["Canvas/LevelComplete.active"], true);
  // A chain of 3 parts grows by 2 for each food, so 5 is reached with a single food eaten on the
  // way to the finish.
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
  // A win would raise the stored level. After a loss it must still be 4 once play has started
  // again.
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
  // The skip stores level 8 at once, while the course in place is still level 7 and the game is
  // paused. Only the second result shows the new course placed and in play.
  EXPECT_EQ(s[0]["fields"]["GameHandler.levelPlaced"], 7);
  EXPECT_EQ(s[1]["fields"]["GameHandler.m_GameState"], "GamePlay");
  EXPECT_EQ(s[1]["fields"]["GameHandler.levelPlaced"], 8);
}

// Settings opened mid-run hold the snake where it is (it neither crosses the finish nor runs off the course
// while no outcome can count); closed again, the run goes on and ends with its page.
TEST(Scenarios, SettingsMidRunHoldTheRunAndResumeIt) {
  auto s = test::RunScenario("settings_mid_run.json");
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0]["fields"]["GameHandler.m_GameState"], "Pause");
  EXPECT_EQ(s[1]["fields"]["GameHandler.m_GameState"], "Pause");
  const Json& before = s[0]["fields"]["Snake/Head.position"];
  const Json& after = s[1]["fields"]["Snake/Head.position"];
  // Both results come from inside the pause, so the head may differ by no more than 0.05 on each
  // axis. A run that went on behind the page would show up here as movement.
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(after[axis].get<double>(), before[axis].get<double>(), 0.05) << "axis " << axis;
  EXPECT_EQ(s[1]["fields"]["Canvas/LevelComplete.active"], false);
  EXPECT_EQ(s[1]["fields"]["Canvas/LevelFail.active"], false);
  EXPECT_EQ(s[2]["fields"]["GameHandler.m_GameState"], "LC");
  EXPECT_EQ(s[2]["fields"]["Canvas/LevelComplete.active"], true);
}

TEST(Scenarios, HeadPushedOffTheCourseFailsTheLevel) {
  auto s = test::RunScenario("off_course.json");
  ASSERT_EQ(s.size(), 1u);
  // Index 1 is the height. The head has to be below -3, so the loss is checked after a real fall
  // and not after a sideways push alone.
  EXPECT_LT(s[0]["fields"]["Snake/Head.position"][1].get<double>(), -3.0) << "the head left the course";
  EXPECT_EQ(s[0]["fields"]["GameHandler.m_GameState"], "LF");
  EXPECT_EQ(s[0]["fields"]["Canvas/LevelFail.active"], true);
}

}  // namespace
