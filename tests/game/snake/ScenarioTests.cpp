// The example scenario scripts, run as a player would run them.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScenarioRunner.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

using namespace wr;
using Json = nlohmann::json;

namespace {

std::vector<Json> RunScript(const char* name) {
  PlayerPrefs::OpenInMemory();
  InputFeed::Reset();
  Engine engine(std::make_unique<ManualClock>());
  engine.RegisterScene(0, "Boot", "scenes/boot.json");
  engine.RegisterScene(1, "Level", "scenes/level.json");
  std::ostringstream out;
  ScenarioRunner runner(engine, out);
  ScenarioResult r = runner.RunFile(std::string(WRIGGLO_SOURCE_DIR) + "/assets/scenarios/" + name);
  std::vector<Json> snaps;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    Json j = Json::parse(line);
    if (j["kind"] == "snapshot" || j["kind"] == "error") snaps.push_back(j);
  }
  EXPECT_TRUE(r.ok) << out.str().substr(out.str().size() > 3000 ? out.str().size() - 3000 : 0);
  return snaps;
}

TEST(Scenarios, WonLevelMovesOnToLevelTwo) {
  auto s = RunScript("won_level.json");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]["fields"]["GameHandler.m_GameState"], "LC");
  EXPECT_EQ(s[0]["fields"]["Canvas/LevelComplete.active"], true);
  EXPECT_GE(s[0]["fields"]["SnakeController.nBodyParts"].get<int>(), 5) << "the snake ate on its way";
  EXPECT_EQ(s[1]["prefs"]["SelectedLevel"], 2);
  EXPECT_EQ(s[1]["prefs"]["UnlockedLevels"], 2);
  EXPECT_EQ(s[1]["fields"]["GameHandler.levelPlaced"], 2);
}

TEST(Scenarios, LostLevelShowsTheFailPageAndRetries) {
  auto s = RunScript("lost_level.json");
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0]["fields"]["GameHandler.m_GameState"], "LF");
  EXPECT_EQ(s[1]["fields"]["Canvas/LevelFail.active"], true);
  EXPECT_EQ(s[2]["prefs"]["SelectedLevel"], 4) << "a retry keeps the level";
  EXPECT_EQ(s[2]["fields"]["GameHandler.m_GameState"], "GamePlay");
}

TEST(Scenarios, SkipOnLevelSevenPlaysLevelEight) {
  auto s = RunScript("skip_level.json");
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
