// The online controller's start: panels, login, the account steps after it, and its failures.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <string>

#include "game/online/PlayfabManager.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Prefs.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/game/online/OnlineFixture.h"

namespace wr::online_test {
namespace {

// These are object paths from the scene root. Find looks them up with inactive objects included,
// so a panel can be addressed while it is hidden.
constexpr const char* kEarnSat = "OnlineController/EarnSatPanel";
constexpr const char* kTutorial = "OnlineController/TutorialPanel";
constexpr const char* kNamePanel = "OnlineController/UserNamePanel";
constexpr const char* kReferral = "OnlineController/ReferralPanel";
constexpr const char* kOverlay = "OnlineController/LoadingOverlay";

using OnlineStart = OnlineTest;

TEST_F(OnlineStart, TutorialShowsOnTheFirstTwoStartsOnly) {
  struct Start {
    int counterAfter;
    bool tutorialShown;
  };
  // SetUp wipes the preferences once per test and StartApp leaves them alone, so the counter
  // carries over from start to start: 0 becomes 1, 1 becomes 2, and the third start finds 2,
  // leaves it there and keeps the tutorial hidden. EarnSatBool is static, and StartApp puts it
  // back to false by default, which is why the introductory panel returns on each of the three
  // starts.
  for (const Start& expected : {Start{1, true}, Start{2, true}, Start{2, false}}) {
    ASSERT_NE(StartApp(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayfabGameController::kTutorialKey), expected.counterAfter);
    EXPECT_EQ(IsShown(kTutorial), expected.tutorialShown) << "start with counter " << expected.counterAfter;
    EXPECT_TRUE(IsShown(kEarnSat)) << "every new run of the app shows the introductory panel";
    EXPECT_TRUE(PlayfabGameController::EarnSatBool);
  }
}

TEST_F(OnlineStart, ASecondControllerDestroysItselfAndTheFirstSurvives) {
  PlayfabGameController* first = StartApp();
  // The first login has to be complete before the scene is loaded again, because the count of
  // exactly one login at the end covers both copies. LoadSceneNow does not clear the call record;
  // only a new StartApp would.
  ASSERT_TRUE(RunUntil([&] { return first->LoggedIn; }));
  Click("OnlineController/EarnSatPanel/Card/ActionButton");
  EXPECT_FALSE(IsShown(kEarnSat));
  const int tutorialCount = PlayerPrefs::GetInt(PlayfabGameController::kTutorialKey);

  // The boot scene placed again (a reloaded menu scene) brings a second copy of the controller.
  ASSERT_TRUE(engine_->LoadSceneNow(0));
  // Two seconds, or 120 frames, give the copy time to remove itself, and give a login it might
  // have sent time to be answered and counted.
  RunSeconds(2);
  EXPECT_EQ(controller(), first);
  EXPECT_EQ(engine_->FindObjectsOfType<PlayfabGameController>(true).size(), 1u);
  EXPECT_FALSE(IsShown(kEarnSat)) << "the introductory panel shows once per run";
  EXPECT_EQ(PlayerPrefs::GetInt(PlayfabGameController::kTutorialKey), tutorialCount);
  EXPECT_EQ(calls_.Answered("LoginWithCustomID"), 1) << "the copy must not sign in again";

  // The survivor also outlives a load of another scene.
  LoadLevelScene();
  engine_->Frame();
  EXPECT_EQ(controller(), first);
}

using OnlineLogin = OnlineTest;

TEST_F(OnlineLogin, ReadsTheBalancesHidesTheOverlayAndCallsCreateUserOneSecondLater) {
  // A first start earns points, so that the second start has a balance to read at login.
  StartAndSettle()->AddPoint(30);
  // The booking has to reach the title before the restart. The device id stays the same, so the
  // next login opens the same account and finds the 30 points there.
  ASSERT_TRUE(Settle());

  PlayfabGameController* c = StartApp();
  // One frame is enough to show the overlay, and the balance must still be 0 here, so that the 30
  // seen later can only have come with the login answer.
  engine_->Frame();
  EXPECT_TRUE(IsShown(kOverlay)) << "the overlay covers the login";
  EXPECT_EQ(c->Totalsats, 0);
  ASSERT_TRUE(RunUntil([&] { return c->LoggedIn; }));
  const double loggedInAt = Time::time();
  EXPECT_EQ(c->Totalsats, 30) << "the balance comes with the login";
  EXPECT_EQ(c->satsRedeemed, 0);
  EXPECT_FALSE(IsShown(kOverlay));

  // The run stops at 0.9 seconds to show that createUser has not been answered early. The lower
  // bound further down is 0.99 and not 1.0, which leaves a tolerance of 0.01 seconds, less than
  // one frame of 1/60 second.
  ASSERT_TRUE(RunUntil([&] { return Time::time() >= loggedInAt + 0.9; }));
  EXPECT_EQ(calls_.Answered("createUser"), 0);
  ASSERT_TRUE(RunUntilAnswered("createUser"));
  EXPECT_GE(Time::time() - loggedInAt, 0.99);
  // RunUntil tests its condition before each frame, so this line runs right after the frame that
  // handled the createUser answer. A getZorit answer already counted here would mean that the two
  // calls were sent side by side.
  EXPECT_EQ(calls_.Answered("getZorit"), 0) << "the Zorit read follows the createUser answer";
  ASSERT_TRUE(RunUntilAnswered("getZorit"));
}

TEST_F(OnlineLogin, NoZoritIsReadWhenCreateUserFails) {
  PlayfabGameController* c = StartAndSettle();
  // The title must really hold a Zorit balance first. Without these 2 Zorit, the 0 expected at the
  // end would also be seen after a successful read.
  c->AddZorit(2, "Add 2 Zorit", false);
  ASSERT_TRUE(RunUntil([&] { return c->TotalZorit == 2.0f; }));
  ASSERT_TRUE(Settle());

  // The failure is armed only now, because the createUser call of the first start would have used
  // it up.
  ASSERT_TRUE(server_->FailNextCalls("createUser", 1));
  c = StartApp();
  ASSERT_TRUE(RunUntilAnswered("createUser", false));
  // Settle returns at once when nothing is in flight, so it cannot wait for a request that a timer
  // has yet to send. Running two seconds first lets a wrongly scheduled getZorit go out, and
  // Settle then waits for its answer.
  RunSeconds(2);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls_.Answered("getZorit"), 0);
  EXPECT_EQ(c->TotalZorit, 0.0f) << "the title holds 2 Zorit, but this run never read them";
}

// Steps that wait for the login (wallet bookings, the payment-service link) go on once the title can be
// reached again: a login that got no answer is tried again, and the login is announced once.
TEST_F(OnlineLogin, ALoginWithoutAnswerIsTriedAgainUntilTheTitleIsBack) {
  // The address has to change before StartApp, so that the very first login meets a refused
  // connection. StartApp does not touch the address, so the title stays down until BringTitleBack.
  TakeTitleDown();
  int announced = 0;
  const int id = PlayfabGameController::loggedInEvent.Add([&] { ++announced; });
  PlayfabGameController* c = StartApp();
  ASSERT_TRUE(RunUntilAnswered("LoginWithCustomID", false));
  RunSeconds(2);
  EXPECT_FALSE(c->LoggedIn);
  BringTitleBack();
  // Six seconds are 360 frames in which the controller can try again. The RunUntil below adds up
  // to 3000 frames, 50 seconds of game time, before the test gives up.
  RunSeconds(6);
  EXPECT_TRUE(RunUntil([&] { return c->LoggedIn; }));
  EXPECT_TRUE(Settle());
  EXPECT_FALSE(IsShown(kOverlay));
  EXPECT_EQ(announced, 1);
  // The event is static and outlives the controller and the engine, while the handler refers to a
  // local variable. Left in place, it would write to a dead stack slot at the next login.
  PlayfabGameController::loggedInEvent.Remove(id);
}

TEST_F(OnlineLogin, AFailedLoginLeavesTheOverlayShownAndStopsThere) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
  };
  // The order matters: TakeTitleDown changes the address for every later start in this test, so it
  // has to be the last case. The refusal in the first case needs a title that can be reached.
  const Case cases[] = {
      {"refused by the title", [this] { server_->FailNextCalls("LoginWithCustomID", 1); }},
      {"title down", [this] { TakeTitleDown(); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.breakIt();
    PlayfabGameController* c = StartApp();
    ASSERT_TRUE(RunUntilAnswered("LoginWithCustomID", false));
    // The refusal is armed for one call only, so a second login within these two seconds would
    // succeed and hide the overlay. The checks below therefore also show that a refused login is
    // not repeated in that time.
    RunSeconds(2);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(IsShown(kOverlay));
    EXPECT_EQ(calls_.Answered("createUser"), 0);
    EXPECT_EQ(calls_.Answered("GetAccountInfo"), 0);
    EXPECT_EQ(c->Totalsats, 0);
  }
}

using OnlineName = OnlineTest;

TEST_F(OnlineName, AnAccountWithoutANameAsksForOneAndATakenNameShowsTheNotice) {
  const std::string name = "Wrig" + crypto::SecureRandomHex(4);  // names are unique on the title
  std::string lowerName = name;
  // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
  // hence the cast to unsigned char first.
  for (char& ch : lowerName) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  StartApp();
  ASSERT_TRUE(RunUntilAnswered("GetAccountInfo"));
  EXPECT_TRUE(IsShown(kNamePanel));
  EXPECT_FALSE(IsShown(kReferral));
  // Both introductory panels are closed before the name is confirmed, since Click fails the test
  // when a widget cannot be tapped.
  Click("OnlineController/EarnSatPanel/Card/ActionButton");
  Click("OnlineController/TutorialPanel/Card/ActionButton");
  auto* field = Find("OnlineController/UserNamePanel/Card/NameField")->GetComponent<InputField>();
  field->set_text(name);
  Click("OnlineController/UserNamePanel/Card/ActionButton");
  ASSERT_TRUE(RunUntilAnswered("UpdateUserTitleDisplayName"));
  EXPECT_FALSE(IsShown(kNamePanel));
  EXPECT_TRUE(IsShown(kReferral));

  // Another phone asks for the same name (letter case aside), then for a free one.
  NewDevice();
  StartApp();
  // NewDevice changes the device id but not the preferences, so whatever the first phone stored is
  // still there. The panel has to open all the same, because this account has no name.
  ASSERT_TRUE(RunUntil([&] { return IsShown(kNamePanel); }));
  PlayfabGameController* c = controller();
  for (const std::string& refused : {lowerName, std::string()}) {
    // Record and notice are cleared in each round, otherwise the empty name would pass on the
    // answer and the text left by the taken one. Both refusals lead to the same notice.
    calls_.Clear();
    c->UserNoticeText->text.clear();
    c->UserNameField->set_text(refused);
    c->SetName();
    ASSERT_TRUE(RunUntilAnswered("UpdateUserTitleDisplayName", false)) << refused;
    EXPECT_EQ(c->UserNoticeText->text, "*Name is already exist.");
    EXPECT_TRUE(IsShown(kNamePanel)) << "the panel stays open for another try";
    EXPECT_FALSE(IsShown(kReferral));
  }
  c->UserNameField->set_text(name + "b");
  c->SetName();
  ASSERT_TRUE(RunUntilAnswered("UpdateUserTitleDisplayName"));
  EXPECT_FALSE(IsShown(kNamePanel));
  EXPECT_TRUE(IsShown(kReferral));

  // The next start of that phone finds the name and asks nothing.
  PlayerPrefs::DeleteKey(PlayfabGameController::kDisplayNameKey);
  StartApp();
  ASSERT_TRUE(RunUntilAnswered("GetAccountInfo"));
  EXPECT_EQ(PlayerPrefs::GetString(PlayfabGameController::kDisplayNameKey, ""), name + "b");
  RunSeconds(0.5);
  EXPECT_FALSE(IsShown(kNamePanel));
}

TEST_F(OnlineName, AFailedProfileReadStillAsksForAName) {
  // Failures are armed by call name, so the login before this read still succeeds and the sequence
  // gets as far as the profile.
  ASSERT_TRUE(server_->FailNextCalls("GetAccountInfo", 1));
  StartApp();
  ASSERT_TRUE(RunUntilAnswered("GetAccountInfo", false));
  EXPECT_TRUE(IsShown(kNamePanel));
}

using OnlineSecrets = OnlineTest;

TEST_F(OnlineSecrets, NoTicketOrDeviceIdReachesTheLog) {
  // A session with every kind of call and a few failures; the client registers the session ticket
  // and the device id as secrets, so a line that carried one would show "***" in its place.
  PlayfabGameController* c = StartAndSettle();
  c->UserNameField->set_text("Keeper" + crypto::SecureRandomHex(4));
  c->SetName();
  c->AddPoint(12);
  // The 10 Zorit are booked and settled before the tournament takes 10 away, so the account can
  // cover the amount.
  c->AddZorit(10, "Add 10 Zorit", false);
  ASSERT_TRUE(Settle());
  c->tournamentType = TournamentType::WEEKLY;
  c->subtractZoritForTournament(10);
  ASSERT_TRUE(Settle());
  c->CheckHighScore(40);
  ASSERT_TRUE(server_->FailNextCalls("getPoints", 1));
  c->GetPoint();
  ASSERT_TRUE(Settle());
  // These two counts prove that the session held both a success and a failure. Without them the
  // search of the log could pass on a session that did little.
  EXPECT_EQ(calls_.Succeeded("UpdateHighScore"), 1);
  EXPECT_EQ(calls_.Failed("getPoints"), 1);
  NewDevice();
  ASSERT_TRUE(server_->FailNextCalls("LoginWithCustomID", 1));
  StartApp();
  ASSERT_TRUE(RunUntilAnswered("LoginWithCustomID", false));

  EXPECT_FALSE(backend::PlayFab().playFabId().empty());
  // StartApp clears the call record but not the log record, so these lines cover both phones and
  // everything since the fixture was built.
  for (const LogLine& line : log_.lines()) {
    EXPECT_EQ(line.text.find("***"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(device_->deviceId), std::string::npos) << line.text;
  }
}

using OnlineManager = OnlineTest;

TEST_F(OnlineManager, LogsTheOutcomeOfItsOwnLogin) {
  StartApp();
  ASSERT_TRUE(Settle());
  // The controller has already logged in under the same call name. Without this, the wait below
  // would end at once on that earlier answer.
  calls_.Clear();
  engine_->CreateGameObject("Login")->AddComponent<PlayfabManager>();
  ASSERT_TRUE(RunUntilAnswered("LoginWithCustomID"));
  // The log is not cleared, so a count of one also shows that the controller's own login writes no
  // such line.
  EXPECT_EQ(log_.Count("Successfull login"), 1);

  ASSERT_TRUE(server_->FailNextCalls("LoginWithCustomID", 1));
  engine_->CreateGameObject("Login2")->AddComponent<PlayfabManager>();
  ASSERT_TRUE(RunUntilAnswered("LoginWithCustomID", false));
  EXPECT_TRUE(log_.Contains("/Client/LoginWithCustomID: "));
  EXPECT_EQ(log_.Count("Successfull login"), 1);
}

using OnlineTemplates = OnlineTest;

TEST_F(OnlineTemplates, BothTemplatesLoadWithEveryReferenceSet) {
  PlayfabGameController* c = StartApp();
  ASSERT_NE(c, nullptr);
  for (const auto* ref :
       {&c->loding_canva, &c->EarnSatPanel, &c->TutorialPanel, &c->UserNamePanel, &c->ReferralPanel})
    EXPECT_TRUE(*ref);
  EXPECT_TRUE(c->UserNameField);
  EXPECT_TRUE(c->UserNoticeText);
  EXPECT_EQ(c->titleId, kTitle);
  // This PlayFab flag asks for the currency balances to be sent along with the login answer.
  EXPECT_TRUE(c->info.GetUserVirtualCurrency);

  fetchBalance* header = LoadLevelScene();
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->MenuSatValueTxt);
  EXPECT_TRUE(header->zoritText);
  EXPECT_TRUE(header->anim) << "the header's own animator";
  EXPECT_TRUE(header->LeaderboardTimerBtn);
  EXPECT_FALSE(header->LeaderboardTimerBtn->activeSelf());

  // The login info request is checked when the data is read.
  std::string error;
  // The flag is misspelt on purpose and must stay so: the loader has to refuse the template and
  // name the unknown flag, not ignore it.
  const auto doc = nlohmann::json::parse(R"({"object": {"name": "C", "components": [
      {"type": "PlayfabGameController", "info": {"GetUserVirtualCurrecny": true}}]}})");
  EXPECT_EQ(LoadTemplateJson(*engine_, doc, "bad.json", error), nullptr);
  EXPECT_NE(error.find("unknown request flag 'GetUserVirtualCurrecny'"), std::string::npos) << error;
}

}  // namespace
}  // namespace wr::online_test
