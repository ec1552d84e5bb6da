// The chests screen in the level scene.
#include <set>

#include "game/economy/ChestHandler.h"
#include "game/flow/GameEnums.h"
#include "platform/audio/AudioSource.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace wr;
using ads::AdFormat;

namespace {

const std::string kPage = "Canvas/Chest";

// The tests reach the page as a player does, through a won level and its chest button. Nine
// chests, 0 to 8, lie under Grid; a set ends when three of them are open.
class EconomyChests : public ScreenFixture {
 protected:
  void Open() {
    // The key count lives in this static and in a pref, so both start at 3 and the first test
    // checks that both drop to 0.
    StaticVariablels::_iTotalKeys = 3;
    PlayerPrefs::SetInt(GameEnums::keysCollected, 3);
    StartLevel(4);
    // A reward of 0 keeps the level's own payment out of the balance, so later changes in Coins()
    // come from chests.
    Win(0);
    Tap("Canvas/LevelComplete/Panel/ChestButton");
    engine->Frame();
    ASSERT_TRUE(Shown(kPage));
  }
  std::string Chest(int i) { return kPage + "/Grid/Chest" + std::to_string(i); }
  ChestHandler& Handler() { return *Get<ChestHandler>(kPage); }
  void OpenThree() {
    for (int i : {0, 4, 8}) Tap(Chest(i));
    Run(3.1);
  }
};

TEST_F(EconomyChests, TheFirstChestTakesTheKeysAtOnceAndPaysTwoSecondsLater) {
  Open();
  const int before = Coins();
  Tap(Chest(2));
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iTotalKeys), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(GameEnums::keysCollected, -1), 0);
  EXPECT_FALSE(Shown(kPage + "/Hint"));
  EXPECT_TRUE(Shown(Chest(2) + "/coin icon"));
  EXPECT_FALSE(Shown(Chest(2) + "/Chest icon"));
  // The chest shows the bare number and the page adds a plus sign: a prize of 250 reads "250" here
  // and "+250" in Reward.
  const int prize = std::stoi(TextAt(Chest(2) + "/prizeTxt"));
  EXPECT_EQ(TextAt(kPage + "/Reward"), "+" + std::to_string(prize));
  // 1.9 s and then 0.15 s more bracket the 2 s delay: unpaid at 1.9, paid at 2.05.
  Run(1.9);
  EXPECT_EQ(Coins(), before) << "the coins arrive after 2 s";
  Run(0.15);
  EXPECT_EQ(Coins(), before + prize);
}

// The keys are spent at the tap and the coins come 2 s later: a game stopped in between owes the prizes,
// and the next start pays them once.
TEST_F(EconomyChests, PrizesOfChestsOpenedWhenTheGameStopsArePaidOnceAtTheNextStart) {
  Open();
  const int before = Coins();
  Tap(Chest(2));
  // Read before the next tap, because lastPrize() then gives the newer chest's prize.
  const int first = Handler().lastPrize();
  Run(1.0);
  Tap(Chest(4));
  const int second = Handler().lastPrize();
  // Now 2.5 s have passed since the first tap and 1.5 s since the second, so one prize is paid and
  // one is still owed.
  Run(1.5);
  EXPECT_EQ(Coins(), before + first) << "the first chest paid; the second one is still flying";
  // Paying the first prize took its share off the owed sum, which leaves exactly the second.
  EXPECT_EQ(PlayerPrefs::GetInt(ChestHandler::kPrizeOwedKey), second);
  engine.reset();  // the game stops here
  EXPECT_EQ(PlayerPrefs::GetInt(GameEnums::keysCollected, -1), 0);
  ChestHandler::PayOwedPrizes();
  EXPECT_EQ(Coins(), before + first + second);
  EXPECT_FALSE(PlayerPrefs::HasKey(ChestHandler::kPrizeOwedKey));
  // The first call removed the key, so a repeated call finds nothing to pay.
  ChestHandler::PayOwedPrizes();
  EXPECT_EQ(Coins(), before + first + second);
}

TEST_F(EconomyChests, PrizesAreMultiplesOfTenFromOneHundredTo490) {
  Open();
  std::set<int> seen;
  // Twelve sets of three give 36 draws from the 40 possible values (100, 110, up to 490), plenty
  // to show more than ten different ones.
  for (int set = 0; set < 12; ++set) {
    for (int i : {1, 3, 5}) {
      Tap(Chest(i));
      int prize = Handler().lastPrize();
      EXPECT_EQ(prize % 10, 0) << prize;
      EXPECT_GE(prize, 100);
      EXPECT_LE(prize, 490);
      seen.insert(prize);
    }
    Run(3.1);
    // Closes the chests for the next set; after three openings they refuse taps.
    Handler().InitChests();
  }
  EXPECT_GT(seen.size(), 10u) << "the prizes vary";
}

TEST_F(EconomyChests, AnOpenedChestCannotBeOpenedAgainNorAFourth) {
  Open();
  Tap(Chest(0));
  std::string error;
  EXPECT_FALSE(UiDriver::Click(Chest(0), error));
  // This goes past the button, so it shows that the handler itself refuses an open chest.
  Handler().OpenChest(Get<Transform>(Chest(0)));  // a call by name does nothing either
  EXPECT_EQ(Handler().chestsOpen, 1);
  Tap(Chest(1));
  Tap(Chest(2));
  EXPECT_FALSE(UiDriver::Click(Chest(3), error)) << "every chest is closed to taps after the third";
  Run(3.1);
  EXPECT_EQ(Handler().chestsOpen, 3);
}

TEST_F(EconomyChests, TheVideoRefillIsOfferedOnTheFirstThreeSetsOfAVisit) {
  Open();
  WithAds();
  for (int set = 1; set <= 4; ++set) {
    SCOPED_TRACE(set);
    OpenThree();
    EXPECT_TRUE(Shown(kPage + "/BackButton"));
    EXPECT_EQ(Shown(kPage + "/MoreKeysButton"), set <= 3);
    // The fourth set has no refill button left to tap.
    if (set == 4) break;
    ads->SetReady(AdFormat::Rewarded, true);
    Tap(kPage + "/MoreKeysButton");
    // views counts the refills taken, and it has already risen while the ad is still up.
    EXPECT_EQ(Handler().views, set) << "a fresh set at once";
    ads->Hide(AdFormat::Rewarded);
    engine->Frame();
    EXPECT_FALSE(Shown(kPage + "/MoreKeysButton"));
    EXPECT_FALSE(Shown(kPage + "/BackButton"));
    EXPECT_TRUE(Shown(kPage + "/Hint"));
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(Shown(Chest(i) + "/Chest icon")) << "closed again";
    for (int k = 0; k < 3; ++k)
      EXPECT_FLOAT_EQ(Find(kPage + "/Keys/Key" + std::to_string(k))->transform()->localScale().x, 1);
  }
}

TEST_F(EconomyChests, TheRefillButtonDoesNothingWithoutAReadyAd) {
  Open();
  WithAds();
  OpenThree();
  Tap(kPage + "/MoreKeysButton");
  EXPECT_EQ(Handler().views, 0);
  EXPECT_TRUE(Shown(kPage + "/MoreKeysButton"));
}

TEST_F(EconomyChests, BackReturnsToTheLevelCompletePageWithItsNextButton) {
  Open();
  OpenThree();
  Tap(kPage + "/BackButton");
  EXPECT_FALSE(Shown(kPage));
  EXPECT_TRUE(Shown("Canvas/LevelComplete/Panel/NextButton"));
  EXPECT_FALSE(Shown("Canvas/LevelComplete/Panel/ChestButton"));
}

TEST_F(EconomyChests, CoinsRingOnlyWithSoundsOn) {
  for (int soundsOn : {1, 0}) {
    SCOPED_TRACE(soundsOn);
    Open();
    // Written after the scene has loaded, so the second pass also shows that the switch is read no
    // earlier than the tap.
    PlayerPrefs::SetInt("soundsIsOn", soundsOn);
    // The ten coins are appended to the page's children: the first sits at index `before`, the
    // tenth at `before` + 9.
    const size_t before = Find(kPage)->transform()->childCount();
    Tap(Chest(0));
    ASSERT_EQ(Find(kPage)->transform()->childCount(), before + 10);
    // The rings are 0.12 s apart: (2.28 - 1.2) / 9. At 1.25 s the first has begun and the tenth is
    // far off.
    Run(1.25);
    auto* first = Find(kPage)->transform()->GetChild(static_cast<int>(before))->gameObject();
    auto* last = Find(kPage)->transform()->GetChild(static_cast<int>(before) + 9)->gameObject();
    EXPECT_EQ(first->GetComponent<AudioSource>()->isPlaying(), soundsOn == 1) << "the first rings at 1.2 s";
    EXPECT_FALSE(last->GetComponent<AudioSource>()->isPlaying()) << "the tenth at 2.28 s";
  }
}

}  // namespace
