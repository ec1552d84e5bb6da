// The menu panels of the online layer: the tournament table, the countdown, the enrolment answers, the
// header's name poll, the link reward and the referral box.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/online/InternetChecking.h"
#include "game/online/MainMenuLeaderboard.h"
#include "game/online/MyLeaderboardManager.h"
#include "game/online/OpenUrl.h"
#include "game/online/ReferralCodeDemo.h"
#include "game/online/TournamentType.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"
#include "platform/base/Prefs.h"
#include "platform/device/PhoneClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/game/online/OnlineFixture.h"

namespace wr::online_test {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// An opener matches on its exact spelling: another case ("Weekly") or a leading space (" weekly")
// yields no tournament, so callers must pass the lower-case word untouched.
TEST(TournamentTable, OpenerStatisticAndFeeOfEachTournament) {
  struct Case {
    const char* opener;
    TournamentType type;
    const char* statistic;
    int fee;
  };
  // The statistic cannot be derived from the opener. Weekly maps to "PlayerScore", the statistic
  // that the all-time board reads too, while daily and monthly use their own capitalised word.
  for (const Case& c : {Case{"daily", TournamentType::DAILY, "Daily", 10},
                        Case{"weekly", TournamentType::WEEKLY, "PlayerScore", 10},
                        Case{"monthly", TournamentType::MONTHLY, "Monthly", 500}}) {
    ASSERT_EQ(Tournaments::FromOpener(c.opener), c.type) << c.opener;
    EXPECT_EQ(Tournaments::StatisticName(c.type), c.statistic);
    EXPECT_EQ(Tournaments::EntryFee(c.type), c.fee);
  }
  for (const char* rejected : {"Weekly", "WEEKLY", "", " weekly", "yearly"})
    EXPECT_FALSE(Tournaments::FromOpener(rejected)) << rejected;
  // The cast builds a value that matches none of the three tournaments. Both lookups must then
  // fall back to an empty name and a fee of 0 rather than borrow a real tournament's.
  const auto outside = static_cast<TournamentType>(7);
  EXPECT_EQ(Tournaments::StatisticName(outside), "");
  EXPECT_EQ(Tournaments::EntryFee(outside), 0);
}

// The first three texts carry the " :" separator and the seconds do not. Days are the one field
// that does not wrap, so it may grow past two digits, as 123 days shows. A reset that already lies
// in the past reads the same as zero.
TEST(TournamentCountdown, FieldsAreTwoDigitsAtLeastAndNeverNegative) {
  struct Case {
    seconds remaining;
    std::array<std::string, 4> texts;
  };
  for (const Case& c : {
           // This row is 93784 seconds: 86400 for the day, 7200 for two hours, 180 for three
           // minutes and 4 left over. Distinct digits in each field make a swapped pair visible.
           Case{days(1) + hours(2) + minutes(3) + seconds(4), {"01 :", "02 :", "03 :", "04"}},
           Case{days(123), {"123 :", "00 :", "00 :", "00"}},
           Case{hours(23) + minutes(59) + seconds(59), {"00 :", "23 :", "59 :", "59"}},
           Case{seconds(0), {"00 :", "00 :", "00 :", "00"}},
           Case{seconds(-5), {"00 :", "00 :", "00 :", "00"}},
       })
    EXPECT_EQ(MyLeaderboardManager::CountdownTexts(c.remaining), c.texts) << c.remaining.count();
}

// The float nearest to 9.99 is slightly below it, so widening it and printing all digits would
// show a long tail. The text must be the shortest decimal that names the same float, which also
// drops the point from 0.
TEST(HeaderBalances, ZoritInItsShortestDecimalForm) {
  EXPECT_EQ(MainMenuLeaderboard::ZoritText(12.5f), "12.5 zorit");
  EXPECT_EQ(MainMenuLeaderboard::ZoritText(0.0f), "0 zorit");
  EXPECT_EQ(MainMenuLeaderboard::ZoritText(9.99f), "9.99 zorit");
}

using OnlinePanels = OnlineTest;

// The path is relative to the given root. A null root, an unknown path and an object without a
// Text all give "<missing>", so a broken layout shows up as a readable mismatch instead of a null
// dereference.
std::string TextAt(GameObject* root, const char* path) {
  Transform* t = root ? root->transform()->Find(path) : nullptr;
  Text* text = t ? t->gameObject()->GetComponent<Text>() : nullptr;
  return text ? text->text : std::string("<missing>");
}

TEST_F(OnlinePanels, OnlyTheLatestEnrolmentCheckFillsTheScreenAndUnknownOpenersSendNothing) {
  PlayfabGameController* c = StartAndSettle();
  // The capital letter makes this opener unknown, so the type stays at DAILY and a warning is
  // logged.
  c->ShowTournament("Weekly");
  EXPECT_EQ(c->tournamentType, TournamentType::DAILY);
  EXPECT_TRUE(log_.Contains("unknown tournament"));
  // This drops the answers from start-up. A check wrongly sent by the rejected opener would still
  // be counted, because its answer would come in during the Settle that follows.
  calls_.Clear();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls_.Answered("isEnrolledInTournament"), 0);

  // Two checks in flight: the daily one's answer arrives first and must not fill the monthly screen.
  c->ShowTournament("daily");
  c->ShowTournament("monthly");
  bool dailyShown = false;  // an answer about the daily tournament took over the screen
  // The predicate notes the type at each poll, as a look at the end alone would miss a daily
  // screen that the monthly answer then replaced. This also demands that ShowTournament switches
  // the type at once, before its answer arrives.
  ASSERT_TRUE(RunUntil([&] {
    dailyShown = dailyShown || c->tournamentType == TournamentType::DAILY;
    // Waiting for two successes makes sure that the outdated daily answer really came in; with
    // one, the test could end before it had a chance to do harm.
    return calls_.Succeeded("isEnrolledInTournament") == 2;
  }));
  EXPECT_FALSE(dailyShown);
  EXPECT_EQ(c->tournamentType, TournamentType::MONTHLY);
  GameObject* screen = Find("OnlineController/TournamentPage/Screen");
  // Both panels get the monthly fee of 500 in their texts, whichever of them is visible. No Zorit
  // was granted in this test, so the low-balance panel is the one to show.
  EXPECT_EQ(TextAt(screen, "LowBalance/Text"), "500 Zorit \nneeds to participate");
  EXPECT_EQ(TextAt(screen, "EntryOffer/PayButton/Label"), "Pay 500 Zorit");
  EXPECT_TRUE(Find("OnlineController/TournamentPage/Screen/LowBalance")->activeSelf());
  EXPECT_FALSE(Find("OnlineController/TournamentPage/Screen/EntryOffer")->activeSelf());
}

TEST_F(OnlinePanels, OneCountdownRunsClampsAtZeroAndLoadsTheNextPeriod) {
  // The shift is static state that would leak into later tests. A destructor puts it back even
  // when a failed ASSERT returns from the test early.
  struct PhoneClockBack {
    ~PhoneClockBack() { device::PhoneClock::ResetShift(); }
  } phoneClockBack;
  PlayfabGameController* c = StartAndSettle();
  // Ten Zorit cover the daily fee exactly, and Settle lets the balance arrive before the enrolment
  // spends it.
  c->AddZorit(10, "Add 10 Zorit", false);
  ASSERT_TRUE(Settle());
  c->tournamentType = TournamentType::DAILY;
  c->subtractZoritForTournament(10);  // enrols, then opens the standings
  MyLeaderboardManager* m = MyLeaderboardManager::instance.get();
  ASSERT_NE(m, nullptr);
  // The target is an optional that is empty until the standings answer, so it must be filled
  // before it is dereferenced below.
  ASSERT_TRUE(RunUntil([&] { return m->countdownTarget().has_value(); }));
  EXPECT_GE(log_.Count("DAILY LeaderBoard"), 1) << "the standings' log names the tournament's kind";
  const auto reset = *m->countdownTarget();
  // A second answer replaces the countdown rather than adding one.
  m->GetPlayerLeaderboardData();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(*m->countdownTarget(), reset);

  // Phone and title both pass the reset: the labels stop at zero and the next day's reset loads.
  const int64_t pastReset =
      std::chrono::duration_cast<seconds>(reset - device::PhoneClock::Now()).count() + 1;
  // The cast to seconds cuts off the fraction, hence the extra second: with 59.4 s left it gives
  // 59, and 59 + 1 = 60 lies past the reset. Phone and title move by the same amount, since
  // shifting the phone alone would leave the title in the old period.
  device::PhoneClock::Shift(pastReset);
  server_->ShiftClock(pastReset);
  RunSeconds(1.5);
  EXPECT_EQ(m->daysText->text, "00 :");
  EXPECT_EQ(m->SecondsText->text, "00");
  // Each poll dereferences the target, so it has to stay set while the next period loads and may
  // change only by being replaced.
  ASSERT_TRUE(RunUntil([&] { return *m->countdownTarget() != reset; }, 6000));
  EXPECT_EQ(*m->countdownTarget() - reset, std::chrono::hours(24));
  m->StartTimer(false);
}

TEST_F(OnlinePanels, TheHeaderStopsPollingOnceTheNameIsKnownAndWhenItHides) {
  PlayfabGameController* c = StartAndSettle();
  // The process id adds up to four digits, so process 123456 asks for "Poller3456". Test processes
  // running side by side thus rarely want the same name.
  c->SetPlayerDisplayName("Poller" + std::to_string(getpid() % 10000));
  ASSERT_TRUE(RunUntilAnswered("UpdateUserTitleDisplayName"));
  EXPECT_FALSE(PlayerPrefs::GetString(PlayfabGameController::kDisplayNameKey).empty())
      << "the name the title confirmed is stored";

  GameObject* go = engine_->CreateGameObject("Header");
  auto* header = go->AddComponent<MainMenuLeaderboard>();
  GameObject* nameLabel = engine_->CreateGameObject("Name", go->transform());
  // The label is wired by hand because no scene is loaded. No frame runs between AddComponent and
  // this assignment, so the first poll already finds it.
  header->userProfileName = nameLabel->AddComponent<Text>();
  RunSeconds(0.7);
  EXPECT_EQ(header->userProfileName->text, PlayerPrefs::GetString(PlayfabGameController::kDisplayNameKey));
  // The two polls end on their own terms: the name poll once a stored name is on the label, the
  // balance poll when the object is hidden.
  EXPECT_FALSE(header->IsInvoking("CheckName"));
  EXPECT_TRUE(header->IsInvoking("UpdateSatsZorat"));
  go->SetActive(false);
  EXPECT_FALSE(header->IsInvoking("UpdateSatsZorat"));
}

TEST_F(OnlinePanels, ALinkPaysOnlyWhenItOpenedAndOnlyWhenItRewards) {
  StartAndSettle();
  GameObject* go = engine_->CreateGameObject("Link");
  auto* link = go->AddComponent<OpenUrl>();
  // The address doubles as the PlayerPrefs key that records the paid reward, so changing a link's
  // address also loses its record.
  link->url = "https://wrigglo.games/follow";
  link->isRewarding = true;

  device_->openUrlSucceeds = false;
  link->VisitUrl();
  EXPECT_FALSE(link->isVisiting) << "the page did not open";
  // Losing focus is what starts a claim for a visited page. Here it must do nothing, because the
  // failed opening left isVisiting unset.
  engine_->SetFocus(false);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(controller()->Totalsats, 0);

  device_->openUrlSucceeds = true;
  link->isRewarding = false;
  link->VisitUrl();
  engine_->SetFocus(true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(controller()->Totalsats, 0) << "not a rewarding link";
  EXPECT_EQ(PlayerPrefs::GetInt(link->url, 0), 0);

  link->isRewarding = true;
  link->VisitUrl();
  engine_->SetFocus(false);
  // The claim goes out as the player leaves, not on the return, and claiming() stays true until
  // the title answers. That is what holds back a second claim on the next focus change.
  EXPECT_TRUE(link->claiming());
  engine_->SetFocus(true);  // a second focus change while the claim is out asks nothing more
  ASSERT_TRUE(Settle());
  EXPECT_EQ(controller()->Totalsats, 10);
  EXPECT_EQ(PlayerPrefs::GetInt(link->url, 0), 1);
  EXPECT_EQ(calls_.Succeeded("grantShareReward"), 1) << "one claim for one visit";
}

TEST_F(OnlinePanels, AFailedRedemptionUnlocksTheButtonAndABadgedPlayerNeverSeesTheBox) {
  PlayfabGameController* c = StartAndSettle();
  // The controller holds the box through another type, so the cast gives null if the scene carries
  // a different component there.
  auto* referral = dynamic_cast<ReferralCodeDemo*>(c->ReferralCode.get());
  ASSERT_NE(referral, nullptr);
  ASSERT_FALSE(referral->wasReferralBageFound);
  EXPECT_TRUE(referral->redeemGroup->activeSelf());

  ASSERT_TRUE(server_->FailNextCalls("RedeemReferral", 1));
  calls_.Clear();
  referral->inputReferralCode->set_text("0000000000000000");
  referral->RedeemReferralCode();
  // Calling the method directly bypasses the disabled button, so the guard against a second
  // request has to sit in the method itself and take hold before the first answer.
  referral->RedeemReferralCode();  // a second press while the first is out sends nothing
  EXPECT_FALSE(referral->redeem->interactable);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(referral->redeem->interactable);
  // Answered counts failed calls as well, so 1 means that the second press sent nothing, not
  // merely that it failed.
  EXPECT_EQ(calls_.Answered("RedeemReferral"), 1);

  // The badge goes straight into the local inventory; UnlockUI must look there again and hide the
  // whole group, not just lock the button.
  referral->inventory.push_back({.ItemId = "referralBadge"});
  referral->UnlockUI();
  EXPECT_FALSE(referral->redeemGroup->activeSelf());
}

}  // namespace
}  // namespace wr::online_test

namespace wr::online_test {
namespace {

TEST_F(OnlinePanels, AnHttpErrorFromTheCheckPageCountsAsOffline) {
  // The address is set before the controller starts, so the first check already goes to the test
  // server.
  Config::Set("services.connectivityUrl", server_->baseUrl() + "/generate_204");
  StartAndSettle();
  auto* watch = engine_->FindObjectOfType<InternetChecking>(true);
  ASSERT_NE(watch, nullptr);
  GameObject* panel = Find("OnlineController/OfflinePanel");
  // Five seconds must be long enough for a check to start, and Settle then waits for its answer.
  auto checkAndSettle = [&] {
    RunSeconds(5.0);
    ASSERT_TRUE(Settle());
  };
  checkAndSettle();
  EXPECT_TRUE(watch->IsConnected());
  EXPECT_FALSE(panel->activeSelf());

  // One failure is queued, so the check after it succeeds and the panel must go away by itself.
  // The five-second window may hold just one check here: a second would succeed and hide the panel
  // before it is looked at.
  ASSERT_TRUE(server_->FailNextCalls("Connectivity", 1));
  checkAndSettle();
  EXPECT_FALSE(watch->IsConnected()) << "the page answered with an error status";
  EXPECT_TRUE(panel->activeSelf());

  checkAndSettle();
  EXPECT_TRUE(watch->IsConnected());
  EXPECT_FALSE(panel->activeSelf());
  Config::Set("services.connectivityUrl", "");
}

// The all-time board's own row names the player before and after their first score, and then shows it.
TEST_F(OnlinePanels, TheAllTimeBoardShowsThePlayersNameAndScore) {
  PlayfabGameController* c = StartAndSettle();
  const std::string name = "Ranked" + std::to_string(getpid() % 10000);
  c->SetPlayerDisplayName(name);
  ASSERT_TRUE(RunUntilAnswered("UpdateUserTitleDisplayName"));
  GameObject* page = Find("OnlineController/RanksPage");
  ASSERT_NE(page, nullptr);
  // Hiding the page first makes showing it a real change even when it is already open, which is
  // what loads the board again. The short run gives the page time to send its reads before Settle
  // waits for them.
  auto openBoard = [&] {
    page->SetActive(false);
    page->SetActive(true);
    RunSeconds(0.3);
    ASSERT_TRUE(Settle());
  };
  openBoard();
  EXPECT_EQ(TextAt(page, "Me/Name"), name);
  // Only a score the title verified for an enrolled player reaches the board: enrol in the weekly
  // tournament (it shares "PlayerScore" with the all-time board) and have the title book a verified 777.
  c->AddZorit(10, "Add 10 Zorit", false);
  ASSERT_TRUE(Settle());
  c->tournamentType = TournamentType::WEEKLY;
  c->subtractZoritForTournament(10);
  ASSERT_TRUE(Settle());
  // The booking must count at least one entry, or the 777 could not reach the board. The board is
  // then reopened, since it shows what was read when it opened.
  ASSERT_GE(server_->BookVerifiedScore(backend::PlayFab().playFabId(), 777), 1);
  openBoard();
  EXPECT_EQ(TextAt(page, "Me/Name"), name);
  EXPECT_EQ(TextAt(page, "Me/Score"), "777");
}

}  // namespace
}  // namespace wr::online_test
