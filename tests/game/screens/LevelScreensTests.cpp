// The level-complete, level-fail and in-game pages in the level scene.
#include <cmath>

#include "game/economy/UpgradeHandler.h"
#include "game/flow/GameEnums.h"
#include "game/online/PlayfabGameController.h"
#include "game/screens/Levelfailui.h"
#include "game/screens/ingameui.h"
#include "game/screens/levelcompleteui.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Animator.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace wr;
using ads::AdFormat;

namespace {

const std::string kLC = "Canvas/LevelComplete";
const std::string kLF = "Canvas/LevelFail";

// Win opens the result page and runs one frame, so checks right after it see the page's starting
// state. Tests of a delay then run to just before and just after the expected moment.
class ScreensLevelPages : public ScreenFixture {
 protected:
  Image* Bar() { return Get<Image>(kLC + "/Panel/Progress/Bar/Fill"); }
  std::string Percent() { return TextAt(kLC + "/Panel/Progress/Bar/Percent"); }
  int Pref(const std::string& key) { return PlayerPrefs::GetInt(key, 0); }
  // The channel can carry other clips, so the clip's name is checked as well as the playing state.
  // A missing source or clip gives false instead of a crash.
  bool ClickPlayed() {
    auto* fx3 = Get<AudioSource>("SoundManager/Fx3");
    return fx3 && fx3->isPlaying() && fx3->clip && fx3->clip->name() == "click";
  }
};

TEST_F(ScreensLevelPages, AWonLevelPaysItsCoinsAndPlaysThreeStars) {
  StartLevel(2);
  Win(137);
  EXPECT_TRUE(Shown(kLC));
  EXPECT_FALSE(Shown("Canvas/InGame"));
  EXPECT_EQ(Coins(), 137) << "paid when the page first runs";
  EXPECT_EQ(TextAt("Canvas/LevelComplete/Coins/Amount"), "+137");
  EXPECT_EQ(TextAt(kLC + "/Panel/LevelNum"), "Level 2");
  auto* star0 = Get<Animator>(kLC + "/Panel/Stars/Star0");
  ASSERT_NE(star0, nullptr);
  EXPECT_FALSE(star0->enabled()) << "stars wait 1 s";
  // At 1.05 s the first star alone has started; by 2.15 s all three have, so they come one after
  // another and not together.
  Run(1.05);
  EXPECT_TRUE(star0->enabled());
  EXPECT_FALSE(star0->GetComponent<Image>()->enabled()) << "the resting image gives way to the animation";
  EXPECT_FALSE(Get<Animator>(kLC + "/Panel/Stars/Star1")->enabled());
  Run(1.1);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(Get<Animator>(kLC + "/Panel/Stars/Star" + std::to_string(i))->enabled());
  EXPECT_EQ(TextAt(kLC + "/Panel/Reward/Amount"), "+137") << "the counted-in reward ends on the amount";
}

TEST_F(ScreensLevelPages, FirstWonLevelMovesTheBarFromZeroToTwentyPercent) {
  StartLevel(1);
  Win(50);
  // The stored count goes from 0 to 1. The bar shows five wins as its full length, so it starts at
  // 0/5 and moves to 1/5, which is 20%.
  EXPECT_EQ(levelcompleteui::lvlcompleteCount(), 1);
  EXPECT_FLOAT_EQ(Bar()->fillAmount(), 0);
  EXPECT_EQ(Percent(), "0%");
  Run(2.5);
  // The fill may stop slightly past its target, so a narrow range is accepted, while the label
  // must read exactly 20%.
  EXPECT_GE(Bar()->fillAmount(), 0.2f);
  EXPECT_LT(Bar()->fillAmount(), 0.21f);
  EXPECT_EQ(Percent(), "20%");
  // One more second gives an unlock page time to appear, should the first win wrongly bring one.
  Run(1);
  EXPECT_FALSE(Shown("Canvas/UpgradeUnlock"));
  EXPECT_EQ(Pref(GameEnums::upgradesAvailable), 0);
}

TEST_F(ScreensLevelPages, FifthWonLevelMakesTheNextModelAvailable) {
  // The two cases differ in whether model 1 is already owned. If it is, the unlock passes over it
  // and model 2 becomes available.
  struct Case {
    bool nextOwned;
    int expectedAvail;
  };
  for (Case c : {Case{false, 1}, Case{true, 2}}) {
    SCOPED_TRACE(c.nextOwned ? "next model already owned" : "next model not owned");
    // The first case leaves its unlock and count in the prefs; without this the second would start
    // from upgradesAvailable 1.
    PlayerPrefs::DeleteAll();
    // Flags are indexed by model: model 0 is owned in both cases, and model 1 decides the case.
    std::vector<bool> owned(9, false);
    owned[0] = true;
    owned[1] = c.nextOwned;
    PlayerPrefsX::SetBoolArray(GameEnums::charactersBought, owned);
    // Four wins are on record, so this one is the fifth: the bar starts at 4/5 and fills up. The
    // count has to be set before Win, which raises it.
    levelcompleteui::set_lvlcompleteCount(4);
    StartLevel(5);
    Win(10);
    EXPECT_EQ(levelcompleteui::lvlcompleteCount(), 5);
    EXPECT_FLOAT_EQ(Bar()->fillAmount(), 0.8f);
    EXPECT_EQ(Percent(), "80%");
    // Stopping at the frame that fills the bar gives the 0.5 s wait below a known start; a fixed
    // run time would blur it.
    ASSERT_TRUE(RunUntil([&] { return Bar()->fillAmount() >= 1; }, 3));
    EXPECT_EQ(Percent(), "100%");
    engine->Frame();  // the routine goes on after the frame that filled the bar
    EXPECT_EQ(Pref(GameEnums::upgradesAvailable), c.expectedAvail) << "passed over when already owned";
    // The new cycle begins at 1, not 0, so the next win starts its bar at 20%, as the following
    // test checks.
    EXPECT_EQ(levelcompleteui::lvlcompleteCount(), 1);
    Run(0.4);
    EXPECT_FALSE(Shown("Canvas/UpgradeUnlock")) << "the unlock page waits 0.5 s";
    // 0.4 s and 0.12 s add up to 0.52 s, just past the wait.
    Run(0.12);
    EXPECT_TRUE(Shown("Canvas/UpgradeUnlock"));
    EXPECT_TRUE(Shown("Canvas/UpgradeUnlock/Panel/Models/Model" + std::to_string(c.expectedAvail)));
  }
}

TEST_F(ScreensLevelPages, ALaterCycleStartsAtTwentyAndAnUnfinishedBarFillsAtOnceNextTime) {
  // The win raises the count to 2, and the bar starts from the win before it: (2 - 1) / 5 = 0.2.
  levelcompleteui::set_lvlcompleteCount(1);  // restarted by the last unlock
  StartLevel(7);
  Win(10);
  EXPECT_FLOAT_EQ(Bar()->fillAmount(), 0.2f);
  EXPECT_EQ(Percent(), "20%");

  // A count of 5 means that the cycle was complete but its unlock was never given. The next win
  // shows the bar full from its first frame and still makes the model available, so the player
  // doesn't lose it.
  levelcompleteui::set_lvlcompleteCount(5);  // a bar left before it was full
  StartLevel(8);
  Win(10);
  EXPECT_FLOAT_EQ(Bar()->fillAmount(), 1.0f) << "stored as full";
  EXPECT_EQ(Percent(), "100%");
  Run(1.1);
  EXPECT_EQ(Pref(GameEnums::upgradesAvailable), 1);
}

TEST_F(ScreensLevelPages, WithEveryUpgradeAvailableTheBarKeepsItsState) {
  // At 9 there is nothing left to unlock. The count of 4 would otherwise make this win fill the
  // bar, yet after 3 s the bar is still at 0 and the number is unchanged.
  PlayerPrefs::SetInt(GameEnums::upgradesAvailable, 9);
  levelcompleteui::set_lvlcompleteCount(4);
  StartLevel(3);
  Win(10);
  Run(3);
  EXPECT_FLOAT_EQ(Bar()->fillAmount(), 0);
  EXPECT_EQ(Pref(GameEnums::upgradesAvailable), 9);
}

// The level's token point is the title's to book after its replay: the page never asks for it itself.
TEST_F(ScreensLevelPages, AWonLevelAsksNoZoritOfTheClientEvenWithTheOnlineController) {
  StartLevel(2);
  wr::net::Http().SetNetworkAvailable(
      false);  // a grant asked for would show in the log; the title is not reached
  wr::Log::Capture log;
  engine->CreateGameObject("Online")->AddComponent<PlayfabGameController>();
  // The controller gets a frame to start, and whatever it logs then is cleared, so the count below
  // covers the win alone.
  engine->Frame();
  log.Clear();
  Win(10);
  EXPECT_EQ(log.Count("ADD ZORIT"), 0);
  EXPECT_EQ(Coins(), 10);
  // The static pointer would otherwise outlive the engine that owns the component and reach the
  // tests that follow.
  PlayfabGameController::Instance = nullptr;
}

TEST_F(ScreensLevelPages, AWonLevelWithoutTheOnlineControllerGrantsNothing) {
  StartLevel(2);
  wr::Log::Capture log;
  Win(10);
  EXPECT_EQ(log.Count("ADD ZORIT"), 0);
  EXPECT_EQ(Coins(), 10) << "the coins are paid all the same";
}

TEST_F(ScreensLevelPages, NextAdvancesExceptOnLevelsSixTenAndFifteen) {
  // Level 5 stands for the ordinary case: Next selects 6 and requests a reload. On 6, 10 and 15
  // the upgrades page opens instead, and both the selected level and the scene stay as they are.
  for (int level : {5, 6, 10, 15}) {
    SCOPED_TRACE(level);
    StartLevel(level);
    Win(10);
    Tap(kLC + "/Panel/NextButton");
    const bool upgrades = level == 6 || level == 10 || level == 15;
    EXPECT_EQ(Shown("Canvas/Upgrades"), upgrades);
    EXPECT_EQ(Shown(kLC), !upgrades);
    // The tap only requests the reload, which runs in a later frame. These checks must therefore
    // come before the Frame call at the end of the loop.
    EXPECT_EQ(engine->scenePending(), !upgrades);
    EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), upgrades ? level : level + 1);
    engine->Frame();  // the reload, before the next case loads its own level
  }
}

TEST_F(ScreensLevelPages, TheUpgradesPageContinuesToTheNextLevelWithAnInterstitial) {
  StartLevel(6);
  WithAds();
  ads->SetReady(AdFormat::Interstitial, true);
  Win(10);
  // Level 6 is one of the levels whose Next button leads to the upgrades page, so this path shows
  // two interstitials: one on the way in and one on Continue.
  Tap(kLC + "/Panel/NextButton");
  EXPECT_EQ(ads->Count("Show Interstitial"), 1) << "the upgrade step requests one";
  ads->Hide(AdFormat::Interstitial);
  engine->Frame();
  // Readiness is scripted again for the second ad, after the first one was closed.
  ads->SetReady(AdFormat::Interstitial, true);
  Tap("Canvas/Upgrades/ContinueButton");
  EXPECT_EQ(ads->Count("Show Interstitial"), 2);
  EXPECT_EQ(Time::timeScale(), 0) << "an interstitial pauses the clock";
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 7);
  // The second ad is still up and the clock stands still, so the reload has to go through on
  // frames alone, without game time passing.
  engine->RunFrames(2);  // the reload, then the new scene's first frame
  EXPECT_EQ(GameHandler::_instance->levelPlaced(), 7);
}

TEST_F(ScreensLevelPages, ThreeKeysReplaceNextWithTheChestButton) {
  StaticVariablels::_iTotalKeys = 3;
  StartLevel(4);
  Win(10);
  // The two buttons exclude each other: with three keys in hand the chest page comes before the
  // next level.
  EXPECT_FALSE(Shown(kLC + "/Panel/NextButton"));
  EXPECT_TRUE(Shown(kLC + "/Panel/ChestButton"));
  Tap(kLC + "/Panel/ChestButton");
  EXPECT_TRUE(Shown("Canvas/Chest"));
  EXPECT_TRUE(ClickPlayed());
}

TEST_F(ScreensLevelPages, TheBonusButtonsUnlockFromLevelSixAndStayWithoutTheBonusGame) {
  // 5 is the last locked level and 6 the first unlocked one, so the pair fixes the boundary on
  // both pages. The caption shows just where the button is locked.
  for (int level : {5, 6}) {
    SCOPED_TRACE(level);
    StartLevel(level);
    WithAds();
    // With an interstitial ready, the count of zero further down means that the button chose to
    // show none, not that none was available.
    ads->SetReady(AdFormat::Interstitial, true);
    EXPECT_EQ(Get<Button>("Canvas/InGame/BonusButton")->interactable, level > 5);
    Win(10);
    EXPECT_EQ(Get<Button>(kLC + "/Panel/BonusButton")->interactable, level > 5);
    EXPECT_EQ(Shown(kLC + "/Panel/BonusCaption"), level <= 5);
    // The locked button takes no tap, so the rest applies to level 6.
    if (level <= 5) continue;
    Log::Capture log;
    Tap(kLC + "/Panel/BonusButton");
    EXPECT_TRUE(log.Contains("The bonus game (scene 2) is not available"));
    EXPECT_FALSE(engine->scenePending());
    EXPECT_EQ(ads->Count("Show Interstitial"), 0) << "no ad over a page that stays";
    EXPECT_TRUE(Shown(kLC));
  }
}

TEST_F(ScreensLevelPages, TheCoinsVideoGrantsOnlyWithAReadyAdAndAtOnce) {
  StartLevel(3);
  WithAds();
  // Won with 0 coins, so the balance comes from the video alone.
  Win(0);
  Tap(kLC + "/Panel/VideoButton");
  EXPECT_EQ(Coins(), 0) << "no ready ad, no coins";
  EXPECT_EQ(ads->Count("Show Rewarded"), 0);
  EXPECT_TRUE(ClickPlayed()) << "the click sound still plays";
  ads->SetReady(AdFormat::Rewarded, true);
  Tap(kLC + "/Panel/VideoButton");
  // The coins come with the tap and do not wait for a report that the ad was watched. Closing it
  // early therefore changes nothing.
  EXPECT_EQ(Coins(), 1000) << "granted before the ad even shows";
  EXPECT_EQ(ads->Count("Show Rewarded"), 1);
  ads->Hide(AdFormat::Rewarded);  // closed at once: the coins stay
  engine->Frame();
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(ScreensLevelPages, TheRatePromptOpensOnceAtTheConfiguredLevel) {
  // The prompt needs both conditions: the level equals the configured one, here 3, and the stored
  // answer isn't "true". Each of the two negative cases breaks one of them.
  struct Case {
    int level;
    const char* isRated;
    bool opens;
  };
  for (Case c : {Case{3, "false", true}, Case{3, "true", false}, Case{4, "false", false}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.isRated);
    // The answer is stored as text, "true" or "false", not as a number.
    PlayerPrefs::SetString("IsRated", c.isRated);
    StartLevel(c.level);
    WithAds(3);
    Win(10);
    // 0.9 s and 0.2 s bracket a delay of about one second.
    Run(0.9);
    EXPECT_FALSE(Shown("Canvas/RatePopup"));
    Run(0.2);
    EXPECT_EQ(Shown("Canvas/RatePopup"), c.opens);
  }
}

TEST_F(ScreensLevelPages, TheFailPageRetriesAndPaysNothing) {
  StaticVariablels::_iTotalKeys = 1;
  StartLevel(4);
  // Coins collected in the run are set on purpose, so the balance of 0 at the end shows that a
  // lost run drops them.
  UiHandler::_instance->RewardCoins = 80;
  UiHandler::_instance->Call_LF();
  engine->Frame();
  EXPECT_TRUE(Shown(kLF));
  EXPECT_TRUE(Shown("Canvas/InGame")) << "the fail page lies over the in-game page";
  Tap(kLF + "/Panel/RetryButton");
  // One frame reloads the scene and the next is the new scene's first.
  engine->RunFrames(2);
  EXPECT_EQ(GameHandler::_instance->levelPlaced(), 4);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iTotalKeys), 1) << "keys of the failed run stay counted";
}

TEST_F(ScreensLevelPages, TheSkipButtonsNeedARewardedAd) {
  struct Case {
    const char* button;
    bool failed;  // the fail page's button, else the in-game page's
  };
  for (Case c : {Case{"Canvas/LevelFail/Panel/SkipButton", true}, Case{"Canvas/InGame/SkipButton", false}}) {
    SCOPED_TRACE(c.button);
    StartLevel(7);
    WithAds();
    if (c.failed) UiHandler::_instance->Call_LF();
    engine->Frame();
    Log::Capture log;
    Tap(c.button);
    EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 7) << "nothing without a ready ad";
    EXPECT_FALSE(Shown("Canvas/LevelSkip"));
    // The in-game button logs its call before it knows whether an ad is ready; the fail page's
    // button logs nothing in that case.
    EXPECT_EQ(log.Contains("call_skiplvl"), !c.failed);
    ads->SetReady(AdFormat::Rewarded, true);
    Tap(c.button);
    // The level number moves on with the tap while the ad is up. The scene follows later: the skip
    // page shows first, and within 1.6 s level 8 is placed.
    EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 8) << "skipped at once";
    EXPECT_TRUE(Shown("Canvas/LevelSkip"));
    EXPECT_EQ(ads->Count("Show Rewarded"), 1);
    ads->Hide(AdFormat::Rewarded);
    Run(1.6);
    EXPECT_EQ(GameHandler::_instance->levelPlaced(), 8);
    // The scripted SDK keeps its call list across scene loads; without clearing it the second case
    // would count two rewarded ads.
    ads->calls.clear();
  }
}

TEST_F(ScreensLevelPages, TheFailPageCoinsVideoPaysEachTimeAnAdIsReady) {
  StartLevel(2);
  WithAds();
  UiHandler::_instance->Call_LF();
  engine->Frame();
  // Two ready ads pay 1000 each. The offer isn't limited to once a page, but each payment needs
  // its own ad.
  for (int i = 0; i < 2; ++i) {
    ads->SetReady(AdFormat::Rewarded, true);
    Tap(kLF + "/Panel/VideoButton");
    ads->Hide(AdFormat::Rewarded);
    engine->Frame();
  }
  EXPECT_EQ(Coins(), 2000);
  EXPECT_TRUE(Shown(kLF)) << "the coins video leaves the page open";
}

TEST_F(ScreensLevelPages, PagesWorkWithoutTheAdFacade) {
  // WithAds is not called, so the buttons run with no ad manager: the video pays nothing and
  // leaves the 25 coins, and Next still moves on to level 4.
  StartLevel(3);
  Win(25);
  Tap(kLC + "/Panel/VideoButton");
  Tap(kLC + "/Panel/NextButton");
  EXPECT_EQ(Coins(), 25);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 4);
}

// Keys spent while the in-game page is up (the chest page) leave no stale slots behind.
TEST_F(ScreensLevelPages, KeySlotsFollowTheCountWhenKeysAreSpent) {
  StaticVariablels::_iTotalKeys = 2;
  StartLevel(3);
  // Counts how many of the three slots are visible, whichever they are.
  auto slots = [&] {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += Shown("Canvas/InGame/Key" + std::to_string(i)) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(slots(), 2);
  StaticVariablels::_iTotalKeys = 0;
  // No call announces the change: the page picks up the new count by itself within a frame.
  engine->Frame();
  EXPECT_EQ(slots(), 0);
  StaticVariablels::_iTotalKeys = 1;
  // The count is raised first and then the animation is started; 1.1 s is enough for the key to
  // land.
  ingameui::_instance->Call_KeyAnim();
  Run(1.1);
  EXPECT_EQ(slots(), 1);
  EXPECT_TRUE(Shown("Canvas/InGame/AnimKey0")) << "the flown key rests on its slot";
}

// The HUD's progress bar runs from the start to the finish with the head and is gone on the result pages.
TEST_F(ScreensLevelPages, TheProgressBarFollowsTheHeadAndHidesOnTheResultPages) {
  StartLevel(1);
  Tap("Canvas/MainMenu/PlayButton");
  Tap("Canvas/Help/Card/GotIt");
  auto* fill = Get<Image>("Canvas/InGame/Progress/Fill");
  ASSERT_TRUE(fill);
  EXPECT_NEAR(fill->fillAmount(), 0, 0.02);
  // The snake runs by itself here. The checks compare two moments 2 s apart instead of fixed
  // positions, so they don't depend on its exact speed.
  Run(2);
  const float early = fill->fillAmount();
  EXPECT_GT(early, 0.05f);
  Run(2);
  EXPECT_GT(fill->fillAmount(), early + 0.05f);
  EXPECT_LT(fill->fillAmount(), 1.0f);
  // This run reaches the finish without Win, so the page has to be opened by the game itself,
  // within 20 s.
  EXPECT_TRUE(RunUntil([&] { return Shown(kLC); }, 20)) << "the run ends with its page";
  EXPECT_FALSE(Shown("Canvas/InGame/Progress"));
  StartLevel(1);
  // The state is set without opening the fail page, which shows that the bar hides because of the
  // state and not because of the page.
  GameHandler::_instance->m_GameState = GameHandler::e_GameState::LF;
  engine->Frame();
  EXPECT_FALSE(Shown("Canvas/InGame/Progress")) << "hidden under the fail page too";
}

// The start menu's balance header and its buttons sit clear of the in-game page's buttons: each of them takes
// a tap while the menu shows.
TEST_F(ScreensLevelPages, TheInGameButtonsTakeTapsWhileTheStartMenuShows) {
  // Level 6 is the first with an unlocked bonus button; on a lower level the tap would fail for
  // that reason instead of for something lying over it.
  StartLevel(6);
  ASSERT_TRUE(Shown("Canvas/MainMenu"));
  for (const char* button : {"Canvas/InGame/SkipButton", "Canvas/InGame/BonusButton"}) {
    std::string error;
    EXPECT_TRUE(UiDriver::Click(button, error)) << error;
  }
  // Tapped last, because it opens a page over the others.
  Tap("Canvas/InGame/SettingsButton");
  EXPECT_TRUE(Shown("Canvas/Settings"));
}

// The fail page lies over the in-game page: its coin badge keeps clear of the key slots above it.
TEST_F(ScreensLevelPages, TheFailPagesCoinBadgeLeavesTheKeySlotsInView) {
  // With three keys all slots are filled, so there is a key to compare in each.
  StaticVariablels::_iTotalKeys = 3;
  StartLevel(3);
  UiHandler::_instance->Call_LF();
  engine->Frame();
  // rect() is in the object's own space. Two opposite corners are taken through the transform so
  // that both objects share one space, and min and abs keep the size positive if a corner order is
  // flipped.
  auto screenRect = [&](const std::string& path) {
    GameObject* go = Find(path);
    EXPECT_TRUE(go) << path;
    Rect r = go->GetComponent<RectTransform>()->rect();
    Vector3 a = go->transform()->TransformPoint({r.x, r.y, 0});
    Vector3 b = go->transform()->TransformPoint({r.x + r.width, r.y + r.height, 0});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  };
  const Rect badge = screenRect(kLF + "/Coins");
  for (int i = 0; i < 3; ++i) {
    const Rect key = screenRect("Canvas/InGame/Key" + std::to_string(i));
    // Rectangles overlap when they cross on both axes. The comparisons are strict, so touching
    // edges pass: a badge from 100 to 150 and a key starting at 150 don't overlap.
    const bool overlap = badge.x < key.x + key.width && key.x < badge.x + badge.width &&
                         badge.y < key.y + key.height && key.y < badge.y + badge.height;
    EXPECT_FALSE(overlap) << "key slot " << i;
  }
}

}  // namespace

// The first-run help card lies over a running game: it takes only its own button's taps, so a drag anywhere
// steers the snake (and counts as read), and GOT IT takes a real tap at any moment after the card shows.
TEST_F(ScreensLevelPages, TheHelpCardLetsDragsSteerAndTakesItsTapAtAnyMoment) {
  // The waits cover a tap right after the card appears and two later ones; no delay may swallow
  // the tap.
  for (double wait : {0.0, 0.6, 1.0}) {
    SCOPED_TRACE(wait);
    StartLevel(2);
    Tap("Canvas/MainMenu/PlayButton");
    Run(wait);
    ASSERT_TRUE(Shown("Canvas/Help"));
    Vector2 at;
    ASSERT_TRUE(UiDriver::ScreenCentre("Canvas/Help/Card/GotIt", at));
    // Pointer events at a screen position are used instead of a tap by path, so whatever lies on
    // top at that point receives them. Down and up get a frame each.
    UiDriver::PointerDown(at);
    engine->Frame();
    UiDriver::PointerUp();
    engine->Frame();
    EXPECT_FALSE(Shown("Canvas/Help")) << "a finger's tap on GOT IT closes the card";
  }
  // The drag starts once on the card's own Steer part and once at the centre of the whole page;
  // neither may hold it back.
  for (const char* start : {"Canvas/Help/Card/Steer", "Canvas/Help"}) {
    SCOPED_TRACE(start);
    StartLevel(2);
    auto* joystick = Get<FloatingJoystick>("Canvas/Joystick");
    ASSERT_NE(joystick, nullptr);
    Tap("Canvas/MainMenu/PlayButton");
    Run(0.3);
    Vector2 at;
    ASSERT_TRUE(UiDriver::ScreenCentre(start, at));
    UiDriver::PointerDown(at);
    engine->Frame();
    UiDriver::PointerMove(at + Vector2{200, 0});
    engine->Frame();
    EXPECT_GT(joystick->Horizontal(), 0.5f) << "the drag reaches the joystick under the card";
    // The card gets one more frame to notice the drag and close.
    engine->Frame();
    EXPECT_FALSE(Shown("Canvas/Help")) << "the first drag counts as having read the card";
    // The finger is lifted so that it isn't still down when the next pass loads the scene.
    UiDriver::PointerUp();
    engine->Frame();
  }
}

// The start menu shows the coin balance; a won level shows the Zorit token it grants; the header's sats and
// Zorit and the coin counters use three different icons.
TEST_F(ScreensLevelPages, TheStartMenuShowsTheCoinsAndAWonLevelTheZoritItGrants) {
  // Paid before the level loads, so the menu has the balance in its first frame.
  StoreManager::AddCoins(250, false);
  StartLevel(2);
  ASSERT_TRUE(Shown("Canvas/MainMenu/Coins"));
  EXPECT_EQ(TextAt("Canvas/MainMenu/Coins/Amount"), "+250");
  Win(40);
  EXPECT_TRUE(Shown(kLC + "/Panel/Reward/Zorit"));
  EXPECT_EQ(TextAt(kLC + "/Panel/Reward/Zorit/Amount"), "+1 Zorit");
  // A missing image gives a text with its path, so a failed comparison names the object instead of
  // crashing on a null pointer.
  auto icon = [&](const std::string& path) {
    auto* image = Get<Image>(path);
    return image ? image->sprite : "<no image at " + path + ">";
  };
  const std::string coins = icon("Canvas/MainMenu/Coins/Icon");
  EXPECT_EQ(icon(kLC + "/Coins/Icon"), coins);
  EXPECT_EQ(icon(kLC + "/Panel/Reward/Coin"), coins);
  EXPECT_EQ(icon(kLC + "/Panel/Reward/Zorit/Icon"), icon("Canvas/MainMenu/BalanceHeader/ZoritPill/Icon"));
  EXPECT_NE(icon("Canvas/MainMenu/BalanceHeader/SatsPill/Icon"), coins) << "sats are not coins";
  EXPECT_NE(icon("Canvas/MainMenu/BalanceHeader/ZoritPill/Icon"), coins);
}
