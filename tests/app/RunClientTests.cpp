// The game's own road of a verified run: with the in-process title and its verifier worker, the endless
// mode takes a ticket ahead, records the run the player (the bot) plays, submits it at game over and
// shows the title's verdict on the game-over panel; without a title the run stays local.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "app/GameSetup.h"
#include "app/RunBot.h"
#include "app/ScenarioRunner.h"
#include "game/bonus/BonusDigCheck.h"
#include "game/bonus/GameManagerb.h"
#include "game/endless/GameManager.h"
#include "game/online/RunSession.h"
#include "platform/ads/AdSdk.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Text.h"
#include "tests/support/ScopedDataDir.h"

namespace wr {
namespace {

class RunClient : public ::testing::Test {
 protected:
  void Boot(const char* baseUrl) {
    Log::SetConsole(false);
    Config::Set("backend.baseUrl", baseUrl);
    Config::Set("backend.localVerifier", WRIGGLO_VERIFY);
    PlayerPrefs::OpenInMemory();
    InputFeed::Reset();
    engine = std::make_unique<Engine>(std::make_unique<ManualClock>(Engine::kFixedDeltaTime));
    InstallServices(*engine);
    RegisterGameScenes(*engine);
    backend::PlayFab().LoginWithCustomID(
        {.CustomId = "run-client", .CreateAccount = true}, [](const backend::LoginResult&) {},
        [](const backend::PlayFabError&) {});
  }
  void TearDown() override {
    RunSession::Uninstall();
    engine.reset();
    ads::SetSdk(nullptr);
    InputFeed::Reset();
  }
  // Frames (with a little real time for the title and its worker) until `done` or the bound.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames, bool realTime = true) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      engine->Frame();
      if (realTime) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  // The player's Zorit balance as the title tells it.
  std::string Zorit() {
    std::string balance = "(none)";
    backend::ExecuteCloudScriptRequest request;
    request.FunctionName = "getZorit";
    bool done = false;
    backend::PlayFab().ExecuteCloudScript(
        request,
        [&](const backend::ExecuteCloudScriptResult& r) {
          balance = r.FunctionResult["data"].dump();
          done = true;
        },
        [&](const backend::PlayFabError&) { done = true; });
    FramesUntil([&] { return done; }, 2000);
    return balance;
  }
  // The bot plays the endless mode until the game is over.
  void PlayEndless() {
    ASSERT_TRUE(engine->LoadSceneNow("Main")) << engine->lastLoadError();
    bool dragging = false;
    uint32_t frame = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
          BotAct(RunKind::Endless, frame++, dragging);
          return GameManager::Find() && GameManager::Find()->GameOver;
        },
        20000, false));
  }
  std::string PanelStatus() {
    GameObject* label = engine->Find("RunStatus");
    return label && label->GetComponent<Text>() ? label->GetComponent<Text>()->text : "(no label)";
  }

  test::ScopedDataDir data;
  std::unique_ptr<Engine> engine;
};

TEST_F(RunClient, AnEndlessRunOnATicketIsVerifiedAndThePanelSaysSo) {
  Boot("local");
  ASSERT_TRUE(FramesUntil([] { return RunSession::TicketReady(RunKind::Endless); }, 10000));
  PlayEndless();
  const int score = GameManager::Find()->score;
  engine->Frame();  // the claim is read at the end of the game-over frame
  EXPECT_EQ(RunSession::StatusText(), "checking\u2026");
  ASSERT_TRUE(FramesUntil([] { return RunSession::verdict() != RunSession::Verdict::Checking; }, 20000));
  EXPECT_EQ(RunSession::verdict(), RunSession::Verdict::Verified) << RunSession::StatusText();
  EXPECT_EQ(RunSession::StatusText(), "Verified: " + std::to_string(score));
  EXPECT_EQ(PanelStatus(), RunSession::StatusText());
}

TEST_F(RunClient, ALevelWonOnATicketEarnsItsTokenPointOnceAfterTheReplay) {
  Boot("local");
  ASSERT_TRUE(FramesUntil([] { return RunSession::TicketReady(RunKind::Level); }, 10000));
  auto zorit = [&] { return Zorit(); };
  const std::string before = zorit();
  ASSERT_TRUE(engine->LoadSceneNow(1)) << engine->lastLoadError();
  bool dragging = false;
  uint32_t frame = 0;
  // Played until the level-complete page has taken the run's claim.
  ASSERT_TRUE(FramesUntil(
      [&] {
        BotAct(RunKind::Level, frame++, dragging);
        return RunSession::verdict() != RunSession::Verdict::None;
      },
      5000, false));
  ASSERT_TRUE(FramesUntil([] { return RunSession::verdict() != RunSession::Verdict::Checking; }, 20000));
  EXPECT_EQ(RunSession::verdict(), RunSession::Verdict::Verified) << RunSession::StatusText();
  // The verified run's token point, and no other grant (the page asked for none itself).
  const std::string after = zorit();
  EXPECT_EQ(before, "0.0");
  EXPECT_EQ(after, "1.0");
  FramesUntil([] { return false; }, 100);
  EXPECT_EQ(zorit(), after);  // once
  EXPECT_EQ(PanelStatus(), "Verified");
}

TEST_F(RunClient, ABonusWinOnATicketShowsTheCheckAndEarnsItsTokenPointOnceAfterTheReplay) {
  Boot("local");
  ASSERT_TRUE(FramesUntil([] { return RunSession::TicketReady(RunKind::Bonus); }, 10000));
  ASSERT_EQ(Zorit(), "0.0");
  PlayerPrefs::SetInt("LastLevel", 2);
  ASSERT_TRUE(engine->LoadSceneNow(2)) << engine->lastLoadError();
  engine->Frame();
  BonusDigDriver finger;
  ASSERT_TRUE(finger.Begin(*engine));
  // Dug until the win popup has taken the run's claim.
  ASSERT_TRUE(FramesUntil(
      [&] {
        finger.Step(*engine);
        return RunSession::verdict() != RunSession::Verdict::None;
      },
      5000, false));
  finger.End();
  EXPECT_TRUE(GameManagerb::Instance()->won);
  engine->Frame();  // the popup's label reads the session's state in its next update
  EXPECT_EQ(PanelStatus(), "checking…");
  EXPECT_EQ(Zorit(), "0.0") << "nothing is paid before the replay";
  ASSERT_TRUE(FramesUntil([] { return RunSession::verdict() != RunSession::Verdict::Checking; }, 20000));
  EXPECT_EQ(RunSession::verdict(), RunSession::Verdict::Verified) << RunSession::StatusText();
  FramesUntil([] { return false; }, 20);
  EXPECT_EQ(PanelStatus(), "Verified");
  EXPECT_EQ(Zorit(), "1.0");
  FramesUntil([] { return false; }, 100);
  EXPECT_EQ(Zorit(), "1.0") << "once";
  // Booked for the level played (the ticket was taken ahead, for no level in particular).
  std::string booked;
  backend::ExecuteCloudScriptRequest request;
  request.FunctionName = "getLedger";
  backend::PlayFab().ExecuteCloudScript(
      request,
      [&](const backend::ExecuteCloudScriptResult& r) {
        for (const auto& e : r.FunctionResult["data"]["entries"])
          booked += e["function"].get<std::string>() + ";";
      },
      [](const backend::PlayFabError&) {});
  FramesUntil([&] { return !booked.empty(); }, 2000);
  EXPECT_EQ(booked, "verified bonus level 2;");
}

// The scenario runner's taps and its thumb on the stick go through the input layer like a finger's, so the
// run it plays is the run the title replays.
TEST_F(RunClient, ALevelPlayedByAScriptIsVerified) {
  Boot("local");
  ASSERT_TRUE(FramesUntil([] { return RunSession::TicketReady(RunKind::Level); }, 10000));
  std::ostringstream out;
  ScenarioRunner runner(*engine, out);
  const nlohmann::json script = {
      {"start_scene", 1},
      {"fps", 50},
      {"steps",
       {{{"advance", 0.5}},
        {{"click", "Canvas/MainMenu/PlayButton"}},
        {{"advance", 0.2}},
        {{"click", "Canvas/Help/Card/GotIt"}},
        {{"advance", 1}},
        {{"joystick", {0.5, 0}}},
        {{"snapshot", {{"fields", {{{"target", "FloatingJoystick"}, {"field", "Horizontal"}}}}}}},
        {{"advance", 0.3}},
        {{"joystick", {-0.5, 0}}},
        {{"advance", 0.3}},
        {{"joystick", {0, 0}}},
        {{"advance", 11}}}}};
  ASSERT_TRUE(runner.Run(script).ok) << out.str();
  // The stick was held by the finger the script put on it.
  EXPECT_NE(out.str().find(R"({"fields":{"FloatingJoystick.Horizontal":0.5})"), std::string::npos)
      << out.str();
  ASSERT_NE(RunSession::verdict(), RunSession::Verdict::None) << "the level was won and its claim taken";
  ASSERT_TRUE(FramesUntil([] { return RunSession::verdict() != RunSession::Verdict::Checking; }, 20000));
  EXPECT_EQ(RunSession::verdict(), RunSession::Verdict::Verified) << RunSession::StatusText();
  EXPECT_EQ(Zorit(), "1.0");
}

TEST_F(RunClient, WithoutTheTitleTheRunPlaysAndStaysLocal) {
  Boot("http://127.0.0.1:9");
  FramesUntil([] { return false; }, 50);
  EXPECT_FALSE(RunSession::TicketReady(RunKind::Endless));
  PlayEndless();
  engine->Frame();
  EXPECT_EQ(RunSession::verdict(), RunSession::Verdict::Offline);
  EXPECT_EQ(PanelStatus(), "offline: not ranked");
}

}  // namespace
}  // namespace wr
