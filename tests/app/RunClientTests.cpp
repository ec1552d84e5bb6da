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
#include "game/flow/UiHandler.h"
#include "game/online/LocalTitle.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/RunSession.h"
#include "platform/ads/AdSdk.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "server/TitleServer.h"
#include "tests/support/ScopedDataDir.h"

namespace wr {
namespace {
using nlohmann::json;

constexpr const char* kZoritChip = "Canvas/LevelComplete/Panel/Reward/Zorit";

class RunClient : public ::testing::Test {
 protected:
  // `login`: the test logs in itself; else only the game's own controller does, once its scene runs.
  void Boot(const char* baseUrl, bool login = true) {
    Log::SetConsole(false);
    Config::Set("backend.baseUrl", baseUrl);
    Config::Set("backend.localVerifier", WRIGGLO_VERIFY);
    PlayerPrefs::OpenInMemory();
    InputFeed::Reset();
    engine = std::make_unique<Engine>(std::make_unique<ManualClock>(Engine::kFixedDeltaTime));
    InstallServices(*engine);
    RegisterGameScenes(*engine);
    if (!login) return;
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
  // A cloud script's answer data, through the game's client (frames run while it is on its way).
  json Cloud(const char* function, json parameter = json::object()) {
    json data;
    bool done = false;
    backend::ExecuteCloudScriptRequest request;
    request.FunctionName = function;
    request.FunctionParameter = nlohmann::ordered_json(parameter);
    backend::PlayFab().ExecuteCloudScript(
        request,
        [&](const backend::ExecuteCloudScriptResult& r) {
          data = r.FunctionResult.value("data", json());
          done = true;
        },
        [&](const backend::PlayFabError&) { done = true; });
    FramesUntil([&] { return done; }, 2000);
    return data;
  }
  // The bot plays the level scene from its main menu: it taps play (down, then up two frames later)
  // and, once the level has started
  // (at once, or when the start has waited for its ticket), plays it until the level-complete page
  // has taken the claim.
  // A first launch greets the player with cards over the menu (the account's name once the login has
  // answered): the player answers each as it comes.
  void AnswerFirstLaunchCards() {
    for (const char* card : {"OnlineController/EarnSatPanel", "OnlineController/TutorialPanel",
                             "OnlineController/UserNamePanel", "OnlineController/ReferralPanel"}) {
      GameObject* panel = engine->Find(card);
      if (!panel || !panel->activeInHierarchy()) continue;
      if (GameObject* name = engine->Find(std::string(card) + "/Card/NameField"))
        if (auto* field = name->GetComponent<InputField>(); field && field->text().empty())
          field->set_text("Wriggler");
      std::string error;
      UiDriver::Click(std::string(card) + "/Card/ActionButton", error);
    }
  }
  void PlayLevel() {
    AnswerFirstLaunchCards();
    bool dragging = false;
    uint32_t frame = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
          GameObject* menu = UiHandler::Find(UiPageId::MainMenu);
          const bool waiting = frame > 27 && menu && menu->activeSelf();
          AnswerFirstLaunchCards();
          if (frame == 200)
            if (GameObject* online = engine->FindIncludingInactive("OnlineController"))
              onlineAlphaMidRun = CanvasGroup::AlphaOf(online);
          if (!waiting) BotAct(RunKind::Level, frame++, dragging);
          return RunSession::verdict() != RunSession::Verdict::None;
        },
        6000))
        << "frame " << frame << " menu "
        << (UiHandler::Find(UiPageId::MainMenu) && UiHandler::Find(UiPageId::MainMenu)->activeSelf());
  }
  // The level scene, its menu at once left by the bot, played until the level-complete page has taken the
  // run's claim.
  void BotWinsTheLevel() {
    ASSERT_TRUE(engine->LoadSceneNow(1)) << engine->lastLoadError();
    bool dragging = false;
    uint32_t frame = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
          BotAct(RunKind::Level, frame++, dragging);
          return RunSession::verdict() != RunSession::Verdict::None;
        },
        5000, false));
  }
  std::string PanelStatus() {
    GameObject* label = engine->Find("RunStatus");
    return label && label->GetComponent<Text>() ? label->GetComponent<Text>()->text : "(no label)";
  }

  test::ScopedDataDir data;
  std::unique_ptr<Engine> engine;
  float onlineAlphaMidRun = -1;  // how visible the online panels were in the middle of the last level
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
  ASSERT_NO_FATAL_FAILURE(BotWinsTheLevel());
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

// A level won while the title cannot take its submission: the page says it has not gone yet, and the game
// keeps it (on the disk) until the title has answered, here after a restart of the game. The win's token
// point is booked once, after the replay.
TEST_F(RunClient, ASubmissionTheTitleDidNotTakeIsSentAgainAfterARestart) {
  const std::filesystem::path prefs = data.path() / "prefs.sqlite3";
  Boot("local");
  PlayerPrefs::Open(prefs);
  ASSERT_TRUE(FramesUntil([] { return RunSession::TicketReady(RunKind::Level); }, 10000));
  ASSERT_NE(LocalTitleServer(), nullptr);
  LocalTitleServer()->FailNextCalls("submitRun", 1000000);
  ASSERT_NO_FATAL_FAILURE(BotWinsTheLevel());
  ASSERT_TRUE(FramesUntil([] { return RunSession::verdict() == RunSession::Verdict::Offline; }, 20000))
      << RunSession::StatusText();
  FramesUntil([] { return false; }, 2);
  EXPECT_EQ(PanelStatus(), "not sent yet: it goes when the network is back");
  EXPECT_EQ(Zorit(), "0.0");

  // The game stops and starts again; the title takes calls again.
  RunSession::Uninstall();
  engine.reset();
  PlayerPrefs::Close();
  LocalTitleServer()->ClearFailures();
  Boot("local");
  PlayerPrefs::Open(prefs);
  ASSERT_TRUE(PlayerPrefs::HasKey("RunSubmissionsUnsent"));
  ASSERT_TRUE(FramesUntil([] { return !PlayerPrefs::HasKey("RunSubmissionsUnsent"); }, 20000));
  ASSERT_TRUE(FramesUntil([&] { return Zorit() == "1.0"; }, 50));
  FramesUntil([] { return false; }, 600);  // another resend's time: nothing more is sent or booked
  EXPECT_EQ(Zorit(), "1.0");
  std::vector<std::string> booked;
  const json ledger = Cloud("getLedger", {{"pageSize", 100}});
  for (const json& e : ledger["entries"])
    if (e["currency"] == "ZR") booked.push_back(e["function"]);
  EXPECT_EQ(booked, std::vector<std::string>{"verified level 1"}) << ledger.dump();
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

// A cold start: a fresh data folder, the game's own login, the level scene (its main menu) loaded
// before the login has answered. The level starts at the play button, on the ticket asked for as soon
// as the login answered; a play tapped before the ticket came waits for it. Either way the first level's win
// is booked once by the title after its replay, and nothing through the client's "addZorit".
TEST_F(RunClient, TheFirstLevelOfAColdStartIsVerifiedAndBookedOnce) {
  json expected = json::array();  // the in-process title keeps its player from one start to the next
  for (const bool tapBeforeTheTicket : {false, true}) {
    SCOPED_TRACE(tapBeforeTheTicket ? "play tapped before the ticket came" : "play tapped later");
    const test::ScopedDataDir fresh;
    RunSession::Uninstall();
    engine.reset();
    backend::PlayFab().ForgetAllCredentials();
    Boot("local", false);
    // The boot scene: the online controller starts the login, and the level scene (its main menu
    // first) is loaded at the end of the first frame, long before a ticket could have come.
    ASSERT_TRUE(engine->LoadSceneNow(0)) << engine->lastLoadError();
    ASSERT_TRUE(FramesUntil([] { return UiHandler::_instance.get() != nullptr; }, 100, false));
    ASSERT_FALSE(RunSession::TicketReady(RunKind::Level));
    if (tapBeforeTheTicket) {
      // Play at once: the start waits for the ticket asked for when the login answers.
      UiHandler::_instance->PlayButton();
      engine->Frame();
      EXPECT_TRUE(UiHandler::Find(UiPageId::MainMenu)->activeSelf());
      ASSERT_TRUE(FramesUntil([] { return !UiHandler::Find(UiPageId::MainMenu)->activeSelf(); }, 1000));
    } else {
      ASSERT_TRUE(FramesUntil([] { return RunSession::TicketReady(RunKind::Level); }, 10000));
    }
    PlayLevel();
    ASSERT_TRUE(FramesUntil([] { return RunSession::verdict() != RunSession::Verdict::Checking; }, 20000));
    EXPECT_EQ(RunSession::verdict(), RunSession::Verdict::Verified) << RunSession::StatusText();
    EXPECT_EQ(PanelStatus(), "Verified");
    EXPECT_NE(engine->Find(kZoritChip), nullptr);
    // While the run was recorded the online panels were out of sight; they are back after it.
    EXPECT_EQ(onlineAlphaMidRun, 0.0f);
    EXPECT_EQ(CanvasGroup::AlphaOf(engine->Find("OnlineController")), 1.0f);
    FramesUntil([] { return false; }, 100);
    // The ledger's Zorit entries: one more for this win, and none from the client's own grant.
    expected.push_back(json::array({"verified level 1", 100}));
    json zorit = json::array();
    const json ledger = Cloud("getLedger", {{"pageSize", 100}});
    for (const json& e : ledger["entries"])
      if (e["currency"] != "PT") zorit.push_back(json::array({e["function"], e["amount"]}));
    EXPECT_EQ(zorit, expected);
    // The wallet shows the booked balance.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PlayfabGameController::kZoritKey, 0),
                    static_cast<float>(expected.size()));
  }
}

TEST_F(RunClient, WithoutTheTitleTheRunPlaysAndStaysLocal) {
  Boot("http://127.0.0.1:9");
  FramesUntil([] { return false; }, 50);
  EXPECT_FALSE(RunSession::TicketReady(RunKind::Endless));
  PlayEndless();
  engine->Frame();
  EXPECT_EQ(RunSession::verdict(), RunSession::Verdict::Offline);
  EXPECT_EQ(PanelStatus(), "offline: not ranked");

  // A level too, from a cold start: it starts although no ticket came, and its page says so.
  RunSession::Uninstall();
  engine.reset();
  Boot("http://127.0.0.1:9", false);
  ASSERT_TRUE(engine->LoadSceneNow(0)) << engine->lastLoadError();
  ASSERT_TRUE(FramesUntil([] { return UiHandler::_instance.get() != nullptr; }, 100));
  PlayLevel();
  EXPECT_EQ(RunSession::verdict(), RunSession::Verdict::Offline);
  engine->Frame();
  EXPECT_EQ(PanelStatus(), "offline: not ranked");
  EXPECT_EQ(engine->Find(kZoritChip), nullptr) << "the page promises no token point it cannot earn";
}

}  // namespace
}  // namespace wr
