/*
 * Feeds JSON scripts to a ScenarioRunner and checks the JSON lines it prints, its result and the
 * state left behind. Most tests go through the fixture's Run, which builds a fresh engine with two
 * small scenes, runs the script and returns the parsed output. Small probe components and a static
 * class are registered for reflection, so that scripts can name them as targets. The last test
 * builds its own engine, because it also needs scripted device services installed before the
 * script starts. Preferences, the device services and some listeners live outside the engine, so
 * the tests set them up or put them back themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/ScenarioRunner.h"
#include "app/ScreenshotStep.h"
#include "game/economy/StoreManager.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/PhoneClock.h"
#include "platform/device/ScriptedDeviceServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/render/RgbaImage.h"

using namespace wr;
using Json = nlohmann::json;

namespace {

// Probe that scripts reach by the name Counter. Each scene load that creates one replaces
// _instance in Awake, so the pointer is good only while the engine that made the object is alive.
class Counter : public Component {
 public:
  static inline Counter* _instance = nullptr;
  int value = 0;
  void Awake() override { _instance = this; }
  // Counts updates, which lets a snapshot show how many frames an "advance" step ran and that a
  // disabled component gets none.
  void Update() override { ++frames; }
  // Logs as well as adds, so a test can see both the changed field and the log line in the
  // runner's output.
  void Add(int n) {
    value += n;
    Log::Info("added " + std::to_string(n));
  }
  int frames = 0;
};

// Lives outside any engine, so a value written by a script stays after the run that wrote it.
int g_static = 5;
int GetStatic() {
  return g_static;
}
void SetStatic(int v) {
  g_static = v;
}

}  // namespace

// Makes the listed members reachable from scripts by these strings; a snapshot then reports them
// under keys such as "Counter.value".
WR_LOCAL_COMPONENT(Counter, t) {
  t.field("value", &Counter::value);
  t.field("frames", &Counter::frames);
  t.method("Add", &Counter::Add);
  // Resolves the bare target "Counter" to the live component, without a path to its object.
  t.instance([] { return Counter::_instance; });
}
// A static target has no object behind it, so reads and writes of "level" go through the getter
// and setter pair.
WR_LOCAL_STATIC_CLASS(TestStatics, s) {
  s.property("level", &GetStatic, &SetStatic);
}

namespace {

// Parsing throws on anything that is not JSON, so every line the runner prints has to be a
// complete JSON value.
std::vector<Json> Lines(const std::string& out) {
  std::vector<Json> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(Json::parse(l));
  return lines;
}

// Gives each test empty preferences in memory, so no test reads or changes a file on disk or sees
// another's values.
struct RunnerTest : ::testing::Test {
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  // Runs one script on a new engine whose clock is driven by hand, and returns the printed lines
  // in order. The engine is gone when this returns, so tests look at the lines and the optional
  // result, not at scene objects.
  Json Run(const Json& script, ScenarioResult* result = nullptr) {
    Engine engine(std::make_unique<ManualClock>());
    // FirstOnly exists in scene 0 alone, so finding it proves that this scene was loaded.
    engine.RegisterScene(0, "First", "", [](Engine& e) { e.CreateGameObject("FirstOnly"); });
    engine.RegisterScene(1, "Test", "", [](Engine& e) {
      GameObject* go = e.CreateGameObject("Holder");
      go->AddComponent<Counter>();
      // An inactive child with no component of its own: it shows that paths reach inactive
      // objects, and it makes setting or reading "enabled" fail.
      e.CreateGameObject("Hidden", go->transform())->SetActive(false);
    });
    std::ostringstream out;
    ScenarioRunner runner(engine, out);
    ScenarioResult r = runner.Run(script);
    if (result) *result = r;
    return Lines(out.str());
  }
};

// Walks through the main step kinds in one script. At 50 frames per second, advancing 1.0 s gives
// 50 updates, and the steps after it take no game time, so the snapshot's "t" is still 1.0.
TEST_F(RunnerTest, RunsStepsAndPrintsSnapshots) {
  ScenarioResult result;
  auto lines = Run(Json::parse(R"({
    "prefs": {"SelectedLevel": 7, "zorit": 1.5, "IsRated": "false"},
    "start_scene": "Test", "fps": 50,
    "steps": [
      {"advance": 1.0},
      {"call": {"target": "Counter", "method": "Add", "args": [3]}},
      {"set": {"target": "TestStatics", "field": "level", "value": 9}},
      {"snapshot": {"prefs": ["SelectedLevel", "zorit", "IsRated", "Missing"],
                    "fields": [{"target": "Counter", "field": "value"}, {"target": "Counter", "field": "frames"},
                               {"target": "Holder/Hidden", "field": "active"}, {"target": "TestStatics", "field": "level"}]}}
    ]})"),
                   &result);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(lines.front()["kind"], "scene");
  Json snap;
  bool logged = false;
  for (const Json& l : lines) {
    if (l["kind"] == "snapshot") snap = l;
    if (l["kind"] == "log" && l["text"] == "added 3") logged = true;
  }
  EXPECT_TRUE(logged);
  EXPECT_EQ(snap["prefs"]["SelectedLevel"], 7);
  EXPECT_EQ(snap["prefs"]["zorit"], 1.5);
  // The preference was given as a string and must stay one, not turn into a boolean.
  EXPECT_EQ(snap["prefs"]["IsRated"], "false");
  // A preference that was never set is reported as null instead of failing the step.
  EXPECT_TRUE(snap["prefs"]["Missing"].is_null());
  EXPECT_EQ(snap["fields"]["Counter.value"], 3);
  EXPECT_EQ(snap["fields"]["Counter.frames"], 50);
  EXPECT_EQ(snap["fields"]["Holder/Hidden.active"], false);
  EXPECT_EQ(snap["fields"]["TestStatics.level"], 9);
  EXPECT_EQ(snap["t"], 1.0);
  EXPECT_EQ(lines.back()["kind"], "end");
  EXPECT_EQ(lines.back()["ok"], true);
}

// Each case is a script whose first step must fail. The output then has to end with an error line
// naming step 0, followed by the end line with "ok" false.
TEST_F(RunnerTest, AFailingStepPrintsAnErrorNamingItAndStops) {
  struct Case {
    const char* step;
    const char* fragment;
  };
  // The large numbers guard against silent narrowing: 4294967297 is 2^32 + 1 and would become the
  // valid scene 1 in 32 bits, and 3000000000 is above the int limit of 2147483647. Likewise true
  // must not pass as build index 1, nor 1 as a boolean.
  for (const Case& c :
       {Case{R"({"call": {"target": "Nobody", "method": "Add"}})", "nothing matches the selector 'Nobody'"},
        Case{R"({"call": {"target": "Counter", "method": "Fly", "args": []}})", "has no operation 'Fly'"},
        Case{R"({"key_down": "NoSuchKey"})", "unknown key"}, Case{R"({"jump": 1})", "unknown step 'jump'"},
        Case{R"({"advance": -1})", "number of seconds"}, Case{R"({"advance": 1e20})", "takes at most"},
        Case{R"({"call": {"target": "Counter", "method": "Add", "args": [3000000000]}})",
             "expected an integer from -2147483648 to 2147483647"},
        Case{R"({"set": {"target": "Holder#Nope", "field": "enabled", "value": false}})",
             "'Holder' has no component 'Nope'"},
        Case{R"({"set": {"target": "Holder", "field": "scale", "value": "big"}})", "'scale'"},
        Case{R"({"set": {"target": "Holder", "field": "enabled", "value": 1}})", "'enabled'"},
        Case{R"({"snapshot": {"fields": [{"target": "Holder/Hidden", "field": "enabled"}]}})",
             "has no component to enable"},
        Case{R"({"load_scene": 9})", "cannot load scene 9"},
        Case{R"({"load_scene": 4294967297})", "cannot load scene 4294967297"},
        Case{R"({"load_scene": true})", "a build index or a scene name"}}) {
    ScenarioResult result;
    // The failing step comes first with a valid one after it, so there is something left that the
    // runner must not go on to.
    Json script = {{"start_scene", 1}, {"steps", Json::array({Json::parse(c.step), Json{{"advance", 1}}})}};
    auto lines = Run(script, &result);
    EXPECT_FALSE(result.ok) << c.step;
    EXPECT_EQ(result.exitCode, 2);
    // The end line is printed even after a failure, which puts the error second from last.
    const Json& err = lines[lines.size() - 2];
    EXPECT_EQ(err["kind"], "error");
    EXPECT_EQ(err["step"], 0);
    EXPECT_NE(err["text"].get<std::string>().find(c.fragment), std::string::npos) << err.dump();
    EXPECT_EQ(lines.back()["ok"], false);
  }
}

// Unlike a failing step, which gives exit code 2, a bad value in the script's own settings gives
// exit code 1.
TEST_F(RunnerTest, OutOfRangeIntegersInTheScriptAreBadScripts) {
  for (const char* text : {R"({"prefs": {"SelectedLevel": 3000000000}, "start_scene": 1, "steps": []})",
                           R"({"start_scene": 4294967297, "steps": []})"}) {
    ScenarioResult result;
    auto lines = Run(Json::parse(text), &result);
    EXPECT_EQ(result.exitCode, 1) << text;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2]["kind"], "error") << text;
  }
  // The value must be refused outright; a narrowed number must not have been stored on the way to
  // the error.
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedLevel"));
}

// Takes one snapshot while Counter is disabled and one after it is enabled again, and compares
// them. The script's last two steps set the time scale and the volume back to 1.
TEST_F(RunnerTest, ObjectFormsAndStaticTargetsReadAndWrite) {
  auto lines = Run(Json::parse(R"({"start_scene": 1, "steps": [
    {"advance": 0.1},
    {"set": {"target": "Counter", "field": "enabled", "value": false}},
    {"snapshot": {"fields": [{"target": "Counter", "field": "frames"}, {"target": "Holder", "field": "enabled"},
                             {"target": "Holder#Counter", "field": "enabled"}]}},
    {"advance": 0.1},
    {"set": {"target": "Holder", "field": "enabled", "value": true}},
    {"set": {"target": "Holder", "field": "scale", "value": [2, 3, 4]}},
    {"set": {"target": "Holder", "field": "rotation", "value": [0, 90, 0]}},
    {"set": {"target": "Time", "field": "timeScale", "value": 0.5}},
    {"set": {"target": "AudioListener", "field": "volume", "value": 0.25}},
    {"advance": 0.1},
    {"snapshot": {"fields": [{"target": "Counter", "field": "frames"}, {"target": "Holder#Counter", "field": "enabled"},
                             {"target": "Holder", "field": "scale"}, {"target": "Holder", "field": "rotation"},
                             {"target": "Time", "field": "timeScale"}, {"target": "AudioListener", "field": "volume"}]}},
    {"set": {"target": "Time", "field": "timeScale", "value": 1}},
    {"set": {"target": "AudioListener", "field": "volume", "value": 1}}]})"));
  std::vector<Json> snaps;
  // Only the "fields" part of each snapshot is kept, so the checks below index by target and field
  // directly.
  for (const Json& l : lines)
    if (l["kind"] == "snapshot") snaps.push_back(l["fields"]);
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(snaps[0]["Holder.enabled"], false) << "an object's enabled is its first component's";
  EXPECT_EQ(snaps[0]["Holder#Counter.enabled"], false);
  // Counter was disabled before this snapshot, so the second "advance" must leave the number
  // unchanged and only the third may add to it.
  const int framesWhenDisabled = snaps[0]["Counter.frames"].get<int>();
  EXPECT_EQ(snaps[1]["Holder#Counter.enabled"], true);
  // The time scale is 0.5 during the last advance, yet the count still grows by 6: "advance" is
  // measured in unscaled seconds, and half speed does not halve the frames.
  EXPECT_EQ(snaps[1]["Counter.frames"].get<int>(), framesWhenDisabled + 6)
      << "no updates while disabled; six frames of 0.1 s after it was enabled again";
  EXPECT_EQ(snaps[1]["Holder.scale"], Json::parse("[2.0, 3.0, 4.0]"));
  EXPECT_NEAR(snaps[1]["Holder.rotation"][1].get<double>(), 90, 1e-3);
  EXPECT_EQ(snaps[1]["Time.timeScale"], 0.5);
  EXPECT_EQ(snaps[1]["AudioListener.volume"], 0.25);
}

TEST_F(RunnerTest, NotificationsCountRaisesAndLoadSceneReachesSceneZero) {
  // Like every coin label, one listener; the wallet raises its notification only when someone listens.
  int heard = 0;
  // The lambda holds a reference to the local counter, so the listener has to be removed before
  // this test returns.
  const int listener = StoreManager::coinsUpdatedEvent.Add([&] { ++heard; });
  // Adding 50 coins and then deducting 80 would give -30, so the expected total of 0 shows the
  // lower limit. The scene is then changed once by index and once by name.
  auto lines = Run(Json::parse(R"({"start_scene": 1, "steps": [
    {"snapshot": {"fields": [{"target": "StoreManager", "field": "coinsUpdatedEvent"}]}},
    {"call": {"target": "StoreManager", "method": "AddCoins", "args": [50, false]}},
    {"call": {"target": "StoreManager", "method": "DeductCoins", "args": [80]}},
    {"snapshot": {"prefs": ["totalCoins"], "fields": [{"target": "StoreManager", "field": "coinsUpdatedEvent"}]}},
    {"load_scene": 0},
    {"snapshot": {"fields": [{"target": "FirstOnly", "field": "active"}]}},
    {"load_scene": "Test"},
    {"snapshot": {"fields": [{"target": "Holder", "field": "active"}]}}]})"));
  StoreManager::coinsUpdatedEvent.Remove(listener);
  EXPECT_EQ(heard, 2);
  std::vector<Json> snaps, scenes;
  for (const Json& l : lines) {
    if (l["kind"] == "snapshot") snaps.push_back(l);
    if (l["kind"] == "scene") scenes.push_back(l["index"]);
  }
  ASSERT_EQ(snaps.size(), 4u);
  // Loading by the name "Test" is reported with its build index 1, and index 0 counts as a real
  // scene, not as a missing value.
  EXPECT_EQ(scenes, (std::vector<Json>{1, 0, 1}));
  EXPECT_EQ(snaps[1]["prefs"]["totalCoins"], 0) << "deducting more than the balance stops at 0";
  // The difference between two snapshots is checked, so raises counted before this script do not
  // matter.
  EXPECT_EQ(snaps[1]["fields"]["StoreManager.coinsUpdatedEvent"].get<int>() -
                snaps[0]["fields"]["StoreManager.coinsUpdatedEvent"].get<int>(),
            2)
      << "AddCoins and DeductCoins each raise it once";
  EXPECT_EQ(snaps[2]["fields"]["FirstOnly.active"], true);
  EXPECT_EQ(snaps[3]["fields"]["Holder.active"], true);
}

// Both runs start from a new engine and a manual clock, so real time has no part in the output.
// The comparison covers every printed line and their order.
TEST_F(RunnerTest, SameScriptGivesTheSameOutput) {
  Json script = Json::parse(R"({"start_scene": 1, "steps": [{"advance": 0.5},
      {"call": {"target": "Counter", "method": "Add", "args": [1]}}, {"advance": 0.25},
      {"snapshot": {"fields": [{"target": "Counter", "field": "frames"}]}}]})");
  EXPECT_EQ(Run(script), Run(script));
}

// With offscreen drawing on, a script writes the frame as a phone-sized picture; a bad file name is a
// failed step, not a crash.
TEST_F(RunnerTest, ScreenshotStepWritesTheFrameAtHalfSize) {
  // The picture is half the screen in each direction, so 1080 by 1920 must come out as 540 by 960
  // below.
  Screen::SetSize(1080, 1920);
  std::string error;
  ASSERT_TRUE(EnableScriptScreenshots(error)) << error;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("wrigglo-shot-" + std::to_string(::getpid()) + ".png");
  // Removing an old file first makes sure that the picture read back was written by this run.
  std::filesystem::remove(file);
  ScenarioResult result;
  Run({{"start_scene", "Test"},
       {"steps", Json::array({{{"advance", 0.1}}, {{"screenshot", file.string()}}})}},
      &result);
  EXPECT_TRUE(result.ok);
  RgbaImage img;
  ASSERT_TRUE(RgbaImage::ReadPng(file, img, error)) << error;
  EXPECT_EQ(img.width, 540);
  EXPECT_EQ(img.height, 960);
  std::filesystem::remove(file);

  // A number where a file name belongs must end in an ordinary failed step with exit code 2.
  auto lines = Run({{"start_scene", "Test"}, {"steps", Json::array({{{"screenshot", 3}}})}}, &result);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(lines.at(lines.size() - 2)["kind"], "error");
}

}  // namespace

namespace {

// Writes down focus changes in order, "+" for gained and "-" for lost, so one string shows both
// their number and their sequence.
class FocusProbe : public Component {
 public:
  static inline FocusProbe* _instance = nullptr;
  void Awake() override { _instance = this; }
  void OnApplicationFocus(bool hasFocus) override { changes += hasFocus ? "+" : "-"; }
  std::string changes;
};

}  // namespace

WR_LOCAL_COMPONENT(FocusProbe, t) {
  t.field("changes", &FocusProbe::changes);
  t.instance([] { return FocusProbe::_instance; });
}

namespace {

// Runs the phone-related steps against scripted services and checks them from both sides: the
// services object itself and the "device" part of the snapshot. Afterwards it runs a table of
// malformed steps on the same engine.
TEST_F(RunnerTest, PhoneStepsAndTheDeviceSnapshot) {
  auto services = std::make_unique<device::ScriptedDeviceServices>(
      std::filesystem::temp_directory_path() / ("wrigglo-runner-" + std::to_string(getpid())));
  // SetServices takes over ownership, so this plain pointer is kept for the checks. It must not be
  // used after the services are replaced at the end of the test.
  device::ScriptedDeviceServices* phone = services.get();
  device::SetServices(std::move(services));
  std::vector<std::string> links;
  // The listener refers to a local vector, which outlives it because the services are dropped
  // before the test returns.
  phone->AddDeepLinkListener([&](const std::string& url) { links.push_back(url); });
  Engine engine(std::make_unique<ManualClock>());
  engine.RegisterScene(0, "Probe", "",
                       [](Engine& e) { e.CreateGameObject("Probe")->AddComponent<FocusProbe>(); });
  std::ostringstream out;
  ScenarioRunner runner(engine, out);
  // There is no "start_scene" here, yet FocusProbe from scene 0 answers the snapshot, so that
  // scene is the one that starts.
  ScenarioResult result = runner.Run(Json::parse(R"({
    "launch_url": "wrigglo3d://start",
    "steps": [
      {"focus": false}, {"focus": true},
      {"deeplink": "wrigglo3d://zbd-login?code=1"},
      {"phone_clock": {"shift": 3600}},
      {"wallet": {"installed": true, "result": "failure", "message": "no"}},
      {"snapshot": {"fields": [{"target": "FocusProbe", "field": "changes"}], "device": true}}
    ]})"));
  EXPECT_TRUE(result.ok) << out.str();
  // The deep link replaces the launch address, while the listener hears only the deep link and not
  // the address the game was started with.
  EXPECT_EQ(phone->LaunchUrl(), "wrigglo3d://zbd-login?code=1");
  EXPECT_EQ(links, std::vector<std::string>{"wrigglo3d://zbd-login?code=1"});
  EXPECT_TRUE(phone->walletInstalled());
  Json snap;
  for (const Json& l : Lines(out.str()))
    if (l["kind"] == "snapshot") snap = l;
  EXPECT_EQ(snap["fields"]["FocusProbe.changes"], "-+");
  EXPECT_EQ(snap["device"]["phoneClockShift"], 3600);
  EXPECT_EQ(snap["device"]["openedUrls"], Json::array());
  // The clock shift is static and would otherwise carry over into whatever runs next.
  device::PhoneClock::ResetShift();

  struct Bad {
    const char* step;
    const char* error;
  };
  // These messages are compared whole, not by fragment. The "browser" case relies on no address
  // having been opened so far, which the empty "openedUrls" above confirms.
  const Bad bad[] = {
      {R"({"focus": 1})", "\"focus\" takes true or false"},
      {R"({"deeplink": ""})", "\"deeplink\" takes an address"},
      {R"({"browser": "follow"})", "the game has not opened an address"},
      {R"({"wallet": {"result": "maybe"}})", "\"result\" is \"success\", \"failure\" or null"},
      {R"({"wallet": {"result": "success"}})", "a successful wallet answer needs a \"transactionId\""},
      {R"({"phone_clock": {"shift": "soon"}})", "\"phone_clock\" takes {\"shift\": SECONDS}"},
      {R"({"title": {"shift_clock": 60}})", "the in-process title server is not running"},
      {R"({"snapshot": {"device": 1}})", "\"device\" takes true"},
  };
  for (const Bad& b : bad) {
    std::ostringstream lines;
    // A new runner with its own stream for each case keeps one case's output out of the next,
    // while the engine and the device services are shared.
    ScenarioRunner again(engine, lines);
    ScenarioResult r = again.Run({{"steps", Json::array({Json::parse(b.step)})}});
    EXPECT_EQ(r.exitCode, 2) << b.step;
    std::string text;
    for (const Json& l : Lines(lines.str()))
      if (l["kind"] == "error") text = l["text"];
    EXPECT_EQ(text, b.error) << b.step;
  }
  device::SetServices(nullptr);
}

}  // namespace
