// The scenario runner on the game's own scenes: the bonus game's and the endless mode's names that checks
// read, spawning templates, the title's clock set to a date, settings and masked e-mail addresses.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/ScenarioRunner.h"
#include "game/online/LocalTitle.h"
#include "platform/ads/AdSdk.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "server/TitleServer.h"
#include "tests/support/ScopedDataDir.h"

using namespace wr;
using Json = nlohmann::json;

namespace {

// Holds one script's result and its output, one parsed JSON object per printed line. Both lookups
// filter by "kind", so the tests can ask about errors and snapshots after the engine that produced
// them is gone.
struct Outcome {
  ScenarioResult result;
  std::vector<Json> lines;
  Json LastSnapshot() const {
    Json snap;
    // Every later snapshot overwrites the earlier one, so the last wins. With no snapshot in the
    // output the result stays a JSON null.
    for (const Json& l : lines)
      if (l["kind"] == "snapshot") snap = l;
    return snap;
  }
  std::string LastError() const {
    // Searching from the end finds the newest error first. A run without an error line gives an
    // empty string.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if ((*it)["kind"] == "error") return (*it)["text"];
    return "";
  }
};

class GameRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    PlayerPrefs::OpenInMemory();
    InputFeed::Reset();
  }
  // The SDK is set through a free function and not owned by the fixture, so it is cleared here to
  // keep it from reaching the next test.
  void TearDown() override { ads::SetSdk(nullptr); }
  // Builds a new engine for each call, so two scripts in one test share no scene. The engine and
  // runner end with the call; only the result and the printed text are carried out. A printed line
  // that is not JSON makes the parse throw and fails the test.
  Outcome Script(const Json& script) {
    Outcome run;
    Engine engine(std::make_unique<ManualClock>());
    RegisterGameScenes(engine);
    std::ostringstream out;
    ScenarioRunner runner(engine, out);
    run.result = runner.Run(script);
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) run.lines.push_back(Json::parse(line));
    return run;
  }
  static Json Field(const std::string& target, const std::string& field) {
    return {{"target", target}, {"field", field}};
  }
  test::ScopedDataDir data;
};

TEST_F(GameRunner, ReachesTheBonusGamesRegionsFinishShopCameraAndDestroyer) {
  // The same method name is called in two forms: a centre with a radius, and four corners. The
  // corners span 2 by 2 units, an area of 4, which is under the fixed area of 6 from which the
  // rectangle cut does nothing.
  Outcome run = Script(Json::parse(R"({"start_scene": 2, "steps": [
    {"advance": 0.5},
    {"call": {"target": "Levels/Level01/R0#RegionGenerator", "method": "Cut", "args": [[0, 0, 0], 1.5]}},
    {"call": {"target": "Levels/Level01/R0#RegionGenerator", "method": "Cut",
              "args": [[-1, 1, 0], [1, 1, 0], [1, -1, 0], [-1, -1, 0]]}},
    {"snapshot": {"fields": [
      {"target": "Levels/Level01/R0#RegionGenerator", "field": "map"},
      {"target": "Levels/Level01/R0#RegionGenerator", "field": "width"},
      {"target": "Levels/Level01/R0#RegionGenerator", "field": "height"},
      {"target": "LevelManager", "field": "regions"}, {"target": "LevelManager", "field": "activeRegions"},
      {"target": "Finish", "field": "goalPercent"}, {"target": "Finish", "field": "currentPercent"},
      {"target": "Finish", "field": "timer"}, {"target": "ShopManager", "field": "ballHolders"},
      {"target": "CameraController", "field": "balls"}, {"target": "Destroyer", "field": "items"}]}}]})"));
  ASSERT_TRUE(run.result.ok) << run.LastError();
  std::vector<Json> results;
  // The calls' answers are collected in the order printed. Only their type is checked below, so a
  // cut that met no sand would pass as well.
  for (const Json& l : run.lines)
    if (l["kind"] == "result") results.push_back(l["value"]);
  ASSERT_EQ(results.size(), 2u) << "both cuts answer whether they changed the sand";
  for (const Json& r : results) EXPECT_TRUE(r.is_boolean());
  const Json f = run.LastSnapshot()["fields"];
  // A snapshot key is the target as the script wrote it, with the "#" component part, then a dot
  // and the field name.
  const Json& map = f["Levels/Level01/R0#RegionGenerator.map"];
  ASSERT_TRUE(map.is_array());
  // The map is read as one flat list with a value for each grid point, so a region 9 wide and 9
  // high would give 81 values.
  EXPECT_EQ(map.size(), f["Levels/Level01/R0#RegionGenerator.width"].get<size_t>() *
                            f["Levels/Level01/R0#RegionGenerator.height"].get<size_t>());
  ASSERT_TRUE(f["LevelManager.regions"].is_array());
  EXPECT_FALSE(f["LevelManager.regions"].empty());
  EXPECT_EQ(f["LevelManager.regions"][0], "Levels/Level01/R0") << "regions read as object paths";
  EXPECT_TRUE(f["LevelManager.activeRegions"].is_array());
  for (const char* number : {"Finish.goalPercent", "Finish.currentPercent", "Finish.timer"})
    EXPECT_TRUE(f[number].is_number()) << number;
  // A JSON null counts as empty too, so this fails for an unset value as well as for an empty
  // list.
  EXPECT_FALSE(f["ShopManager.ballHolders"].empty());
  EXPECT_FALSE(f["CameraController.balls"].empty()) << "the level's balls";
  EXPECT_TRUE(f["Destroyer.items"].is_array());
}

TEST_F(GameRunner, ReachesTheEndlessManagersSnakeAndSpawnsTemplatesByAssetPathOnly) {
  // The start scene is given by name here and by build index in the bonus test; the runner takes
  // both. The snapshot then finds the spawned object by the "name" given in the spawn step.
  Outcome run = Script(Json::parse(R"({"start_scene": "Main", "steps": [
    {"advance": 0.2},
    {"spawn": {"template": "templates/endless/pickup_length.json", "name": "Extra", "position": [3, 0, 4]}},
    {"snapshot": {"fields": [
      {"target": "GameManager", "field": "snakeController"}, {"target": "GameManager", "field": "snakeHead"},
      {"target": "Extra", "field": "position"}, {"target": "Extra", "field": "active"}]}}]})"));
  ASSERT_TRUE(run.result.ok) << run.LastError();
  const Json f = run.LastSnapshot()["fields"];
  EXPECT_TRUE(f["GameManager.snakeController"].is_string());
  EXPECT_FALSE(f["GameManager.snakeController"].get<std::string>().empty());
  EXPECT_TRUE(f["GameManager.snakeHead"].is_string());
  // Nothing advances between the spawn and the snapshot, so the position can be compared exactly.
  // JSON numbers compare by value, so 3 equals 3.0.
  EXPECT_EQ(f["Extra.position"], Json::array({3, 0, 4}));
  EXPECT_EQ(f["Extra.active"], true);

  // A spawn step that must be refused, and the text its error must begin with.
  struct Bad {
    const char* spawn;
    const char* error;
  };
  // The third path starts inside the assets folder but climbs out: into templates, back up to
  // assets, then up once more. The last two steps name no template at all, yet the error expected
  // is the one about their bad key.
  const Bad bad[] = {
      {R"({"template": "/etc/hostname"})",
       "\"template\" is a path inside the assets folder (not absolute, no \"..\")"},
      {R"({"template": "../assets/templates/endless/pickup_length.json"})",
       "\"template\" is a path inside the assets folder (not absolute, no \"..\")"},
      {R"({"template": "templates/../../settings.json"})",
       "\"template\" is a path inside the assets folder (not absolute, no \"..\")"},
      {R"({"template": 3})", "\"spawn\": unknown or ill-typed key 'template'"},
      {R"({"position": [1, "x", 2]})", "\"position\" is [x, y, z]"},
      {R"({"colour": "red"})", "\"spawn\": unknown or ill-typed key 'colour'"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.spawn);
    // Json::array forces a list of steps, since the JSON library turns a brace list of
    // string-keyed pairs into an object.
    Outcome r =
        Script({{"start_scene", "Main"}, {"steps", Json::array({{{"spawn", Json::parse(b.spawn)}}})}});
    EXPECT_EQ(r.result.exitCode, 2);
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test; the message may go on after the expected text.
    EXPECT_EQ(r.LastError().rfind(b.error, 0), 0u) << r.LastError();
  }
}

TEST_F(GameRunner, TheTitlesClockIsSetToADateAndSettingsAreReadWithSecretsHidden) {
  // The local title has to be started before it is asked for, and the assert stops the test if the
  // settings gave none.
  StartLocalTitleIfConfigured();
  server::TitleServer* title = LocalTitleServer();
  ASSERT_NE(title, nullptr);
  // An override, so that the masking is checked against a known address; it is cleared again once
  // the snapshot has been compared.
  Config::Set("services.testEmail", "jane.doe@example.com");
  Outcome run = Script(Json::parse(R"({"start_scene": "Main", "steps": [
    {"title": {"set_clock": "2030-06-15T12:00:00+02:00"}},
    {"snapshot": {"settings": ["backend.baseUrl", "ads.sdkKey", "no.such.key", "services.testEmail"]}}]})"));
  ASSERT_TRUE(run.result.ok) << run.LastError();
  const int64_t target = 1907748000;  // 2030-06-15 10:00:00 UTC
  const int64_t real =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // A shift by 0 moves nothing and returns the offset the script left. Real time plus that offset
  // must be the target, with 3 seconds allowed because the real clock runs on between the script
  // and this check.
  EXPECT_NEAR(static_cast<double>(real + title->ShiftClock(0)), static_cast<double>(target), 3.0);
  const Json settings = run.LastSnapshot()["settings"];
  EXPECT_EQ(settings["backend.baseUrl"], Config::GetString("backend.baseUrl"));
  EXPECT_EQ(settings["ads.sdkKey"], "(secret)");
  // An unknown key reads as null and does not fail the script.
  EXPECT_TRUE(settings["no.such.key"].is_null());
  EXPECT_EQ(settings["services.testEmail"], "j***@example.com")
      << "an e-mail keeps its first letter and domain";
  Config::ClearOverrides();

  // In turn: no zone, a day February does not have, no date at all, and an hour past 23 with the
  // seconds left out. All four must give the same message, compared in full.
  for (const char* bad : {"2030-06-15T12:00:00", "2030-02-30T12:00:00Z", "tomorrow", "2030-06-15T25:00Z"}) {
    SCOPED_TRACE(bad);
    Outcome r =
        Script({{"start_scene", "Main"}, {"steps", Json::array({{{"title", {{"set_clock", bad}}}}})}});
    EXPECT_EQ(r.result.exitCode, 2);
    EXPECT_EQ(r.LastError(),
              R"("set_clock" takes a date and time with its zone, like "2027-01-03T10:00:00Z")");
  }
  // The title server outlives the engines of the scripts, so what they set on it is undone before
  // other tests use it.
  title->ResetControls();
}

}  // namespace
