// The upgrades shop and the upgrade unlock page in the level scene.
#include "game/economy/UpgradeHandler.h"
#include "game/economy/upgradeunlockui.h"
#include "game/flow/GameEnums.h"
#include "game/snake/SnakeController.h"
#include "platform/graphics/Materials.h"
#include "platform/graphics/ParticleSystem.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace wr;
using ads::AdFormat;

namespace {

const std::string kPage = "Canvas/Upgrades";

// Helpers for a page whose ownership data is one stored array of nine flags, indexed by model
// number. Results are read back from the page's texts and from the stored prefs, so a test sees
// what a player would see and what the next start would load.
class EconomyUpgrades : public ScreenFixture {
 protected:
  // The page is switched on directly, without winning a level first. The extra frame lets its
  // per-frame work run before a test reads texts or taps.
  void Open(int level = 3) {
    StartLevel(level);
    UiHandler::Find(UiPageId::Upgrades)->SetActive(true);
    engine->Frame();
  }
  std::string Card(int i) { return kPage + "/Grid/Card" + std::to_string(i); }
  std::string Price(int i) { return TextAt(Card(i) + "/UpgradePrice"); }
  // Reads the prefs on each call, so a vector kept from before a purchase does not follow it. With
  // no readable array the result is nine false flags.
  static std::vector<bool> Owned() {
    return PlayerPrefsX::GetBoolArray(GameEnums::charactersBought, false, 9);
  }
  // Replaces the whole array: a model not listed becomes unowned, model 0 included. Indices must
  // lie in 0 to 8, since operator[] does not check them.
  static void Own(std::vector<int> models) {
    std::vector<bool> owned(9, false);
    for (int m : models) owned[static_cast<size_t>(m)] = true;
    PlayerPrefsX::SetBoolArray(GameEnums::charactersBought, owned);
  }
};

// Previewed and equipped are separate states: model 3 stands in the preview while model 0 is the
// one equipped.
TEST_F(EconomyUpgrades, AFreshInstallPreviewsModelThreeAtItsPrice) {
  Open();
  EXPECT_EQ(UpgradeHandler::selectUpgrade, 3);
  EXPECT_TRUE(Shown(kPage + "/Preview/Models/Model3"));
  EXPECT_FALSE(Shown(kPage + "/Preview/Models/Model0"));
  EXPECT_EQ(TextAt(kPage + "/BuyButton/Price"), "3500");
  EXPECT_FALSE(Shown(kPage + "/SelectButton"));
  EXPECT_EQ(Price(0), "Equipped") << "the equipped model's card says so";
  EXPECT_EQ(Price(6), "400");
  // A missing array reads as false throughout, so a true flag here means that opening the page
  // wrote the array back.
  EXPECT_TRUE(Owned()[0]) << "model 0 is always owned";
}

// Own({5}) stores flag 0 as false. Card 4 still showing its price proves that the correction
// touches flag 0 and unlocks nothing else.
TEST_F(EconomyUpgrades, AStoredArrayWithModelZeroOffIsCorrected) {
  Own({5});
  Open();
  std::vector<bool> owned = Owned();
  EXPECT_TRUE(owned[0]);
  EXPECT_TRUE(owned[5]) << "the other flags are kept";
  EXPECT_EQ(Price(5), "Select");
  EXPECT_EQ(Price(4), "2500");
}

TEST_F(EconomyUpgrades, AnUnreadableArrayCountsAsNothingOwnedButModelZero) {
  PlayerPrefs::SetString(GameEnums::charactersBought, "AQ==");  // too short to be an array
  Open();
  std::vector<bool> owned = Owned();
  // Stops the test on a shorter vector, which the unchecked indexing below would read past.
  ASSERT_EQ(owned.size(), 9u);
  EXPECT_TRUE(owned[0]);
  for (int i = 1; i < 9; ++i) EXPECT_FALSE(owned[static_cast<size_t>(i)]) << i;
}

// Model six costs 400: exactly the price buys it, one coin short buys nothing.
struct PriceCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  int coins;
  bool bought;
};
class EconomyUpgradePrice : public EconomyUpgrades, public ::testing::WithParamInterface<PriceCase> {};

// Tapping the card only previews the model; the buy button does the purchase. With 400 coins the
// balance goes to 400 - 400 = 0, with 399 it stays at 399 and the flag stays off.
TEST_P(EconomyUpgradePrice, ModelSixIsBoughtOnlyWithItsPrice) {
  const PriceCase& c = GetParam();
  PlayerPrefs::SetInt("totalCoins", c.coins);
  Open();
  Tap(Card(6));
  EXPECT_EQ(TextAt(kPage + "/BuyButton/Price"), "400");
  EXPECT_FALSE(Shown(kPage + "/SelectButton"));
  // Starts after the card tap, so the message looked for below can only come from the buy button.
  Log::Capture log;
  Tap(kPage + "/BuyButton");
  EXPECT_EQ(Coins(), c.bought ? 0 : c.coins);
  EXPECT_EQ(Owned()[6], c.bought);
  EXPECT_EQ(log.Contains("Not enough coins coins"), !c.bought);
  EXPECT_EQ(Shown(kPage + "/SelectButton"), c.bought);
  EXPECT_TRUE(Shown(kPage)) << "the page stays open";
  // Buying does not move on to the next level; the select and continue buttons do that.
  EXPECT_FALSE(engine->scenePending());
  if (c.bought) {
    EXPECT_EQ(Price(6), "Equipped");
    EXPECT_EQ(Price(0), "Select") << "the model given up for it can be chosen again";
    EXPECT_TRUE(Get<ParticleSystem>(kPage + "/Preview/Burst")->isPlaying()) << "the unlock effect";
  }
}

INSTANTIATE_TEST_SUITE_P(Boundary, EconomyUpgradePrice,
                         ::testing::Values(PriceCase{"ExactlyThePrice", 400, true},
                                           PriceCase{"OneCoinShort", 399, false}),
                         [](const ::testing::TestParamInfo<PriceCase>& info) { return info.param.name; });

TEST_F(EconomyUpgrades, UsingAnOwnedModelStoresItAndTheNextLevelShowsIt) {
  Own({0, 2});
  Open(4);
  WithAds();
  ads->SetReady(AdFormat::Interstitial, true);
  Tap(Card(2));
  EXPECT_TRUE(Shown(kPage + "/SelectButton"));
  // One tap does three things: it stores model 2, shows the interstitial and raises the selected
  // level from 4 to 5.
  Tap(kPage + "/SelectButton");
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iselectupgrade), 2);
  EXPECT_EQ(ads->Count("Show Interstitial"), 1);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 5);
  // The level number changes at the tap, but the scene follows later. Two frames let the load
  // finish before the placed level and the snake are checked.
  engine->RunFrames(2);
  EXPECT_EQ(GameHandler::_instance->levelPlaced(), 5);
  EXPECT_TRUE(SnakeController::_instance->Snakes[2]->activeSelf()) << "the snake wears the chosen model";
  EXPECT_FALSE(SnakeController::_instance->Snakes[0]->activeSelf());
}

// Level 30 wraps to 1 instead of going on to 31, and the unlocked level goes back with it.
TEST_F(EconomyUpgrades, ContinuingOnTheLastLevelStartsAgainAtLevelOne) {
  Open(30);
  Tap(kPage + "/ContinueButton");
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 1);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iUnlockedLevels), 1);
}

// The same card is tapped twice and only the ad's readiness differs, so the unlock can be put down
// to the ad.
TEST_F(EconomyUpgrades, AVideoCardUnlocksOnlyWithAReadyAd) {
  Open();
  WithAds();
  ASSERT_TRUE(Shown(Card(4) + "/VideoBtn"));
  Tap(Card(4));
  EXPECT_FALSE(Owned()[4]) << "no ready ad";
  EXPECT_EQ(UpgradeHandler::selectUpgrade, 4) << "the card is previewed all the same";
  ads->SetReady(AdFormat::Rewarded, true);
  Tap(Card(4));
  EXPECT_EQ(ads->Count("Show Rewarded"), 1);
  EXPECT_TRUE(Owned()[4]);
  // "Select" and not "Equipped": a video unlock leaves the equipped model alone, whereas a
  // purchase with coins equips the new one.
  EXPECT_EQ(Price(4), "Select");
  EXPECT_FALSE(Shown(Card(4) + "/VideoBtn"));
  EXPECT_EQ(Coins(), 0) << "paid by the video, not by coins";
}

TEST_F(EconomyUpgrades, TheFreeCoinsButtonPaysOneTwoThenThreeThousand) {
  Open();
  const std::string button = kPage + "/FreeCoinsButton";
  // Running totals, not single payments: 1000, then 1000 + 2000, then 3000 + 3000.
  const int expected[] = {1000, 3000, 6000};
  for (int press = 0; press < 3; ++press) {
    Tap(button);
    EXPECT_EQ(Coins(), press == 0 ? 0 : expected[press - 1]) << "paid 1.5 s after the press";
    // Passes the 1.5 s delay by 0.05 s, so each payment has arrived before the next press.
    Run(1.55);
    EXPECT_EQ(Coins(), expected[press]);
  }
  EXPECT_EQ(TextAt(button + "/Label"), "+3000");
  EXPECT_FALSE(Get<Button>(button)->interactable) << "inactive after the third press";
}

TEST_F(EconomyUpgrades, TheFreeCoinsFlyToTheCounter) {
  Open();
  // Taken after the page has opened, so the difference counts only the flying coins.
  const size_t before = Find(kPage)->transform()->childCount();
  Tap(kPage + "/FreeCoinsButton");
  EXPECT_EQ(Find(kPage)->transform()->childCount(), before + 10) << "ten coins under the template's parent";
  Run(2.6);
  EXPECT_EQ(Find(kPage)->transform()->childCount(), before) << "each coin goes after 2.5 s";
}

TEST_F(EconomyUpgrades, TheUnlockPageOffersTheAvailableModelWithinRange) {
  struct Case {
    int avail, shown;
  };
  // The stored number is clamped to 0 to 8: 12 shows model 8 and -3 shows model 0.
  for (Case c : {Case{0, 0}, Case{4, 4}, Case{12, 8}, Case{-3, 0}}) {
    SCOPED_TRACE(c.avail);
    PlayerPrefs::SetInt(GameEnums::upgradesAvailable, c.avail);
    // Loads the scene anew for each case, so a model shown by the previous case cannot linger.
    StartLevel(2);
    UiHandler::Find(UiPageId::UpgradeUnlock)->SetActive(true);
    // Checks all nine models, so a second one left visible fails as well.
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(Shown("Canvas/UpgradeUnlock/Panel/Models/Model" + std::to_string(i)), i == c.shown) << i;
  }
}

// The claim also equips the model, unlike a video unlock in the shop, and moves from level 5 to 6
// by itself.
TEST_F(EconomyUpgrades, AFreeClaimOwnsTheModelChoosesItAndMovesOn) {
  PlayerPrefs::SetInt(GameEnums::upgradesAvailable, 4);
  StartLevel(5);
  UiHandler::Find(UiPageId::UpgradeUnlock)->SetActive(true);
  Tap("Canvas/UpgradeUnlock/Panel/ClaimButton");
  EXPECT_TRUE(Owned()[4]);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iselectupgrade), 4);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 6);
}

// Here the claim only closes its own page; the step from level 6 to 7 waits for the continue
// button on the upgrades page.
TEST_F(EconomyUpgrades, AFreeClaimOnLevelSixLeavesTheUpgradesPageInView) {
  PlayerPrefs::SetInt(GameEnums::upgradesAvailable, 1);
  StartLevel(6);
  Win(0);
  UiHandler::Find(UiPageId::UpgradeUnlock)->SetActive(true);
  Tap("Canvas/UpgradeUnlock/Panel/ClaimButton");
  EXPECT_FALSE(Shown("Canvas/UpgradeUnlock"));
  EXPECT_TRUE(Shown("Canvas/Upgrades"));
  Tap(kPage + "/ContinueButton");  // nothing lies over it
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 7);
}

TEST_F(EconomyUpgrades, TakingCoinsInsteadPaysAtOnceAndClosesLater) {
  StartLevel(5);
  UiHandler::Find(UiPageId::UpgradeUnlock)->SetActive(true);
  engine->Frame();
  Tap("Canvas/UpgradeUnlock/Panel/CoinsButton");
  EXPECT_EQ(Coins(), 1000);
  // Brackets the closing time: still open at 2.4 s, gone by 2.55 s.
  Run(2.4);
  EXPECT_TRUE(Shown("Canvas/UpgradeUnlock"));
  Run(0.15);
  EXPECT_FALSE(Shown("Canvas/UpgradeUnlock"));
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 5) << "no level change";
}

// The card of the model the next level is played with carries the mark; buying another model moves it there.
TEST_F(EconomyUpgrades, TheEquippedModelIsMarkedAndTheMarkFollowsAPurchase) {
  Own({0, 2});
  // Set before the page opens, so its first display already has model 2 to mark.
  StaticVariablels::_iselectupgrade = 2;
  Open(4);
  // Collects the marked cards in order, so comparing with a one-element list also fails when no
  // card or two cards carry the mark.
  auto marked = [&] {
    std::vector<int> on;
    for (int i = 0; i < 9; ++i)
      if (Shown(Card(i) + "/Equipped")) on.push_back(i);
    return on;
  };
  EXPECT_EQ(marked(), std::vector<int>{2});
  // Exactly the price of model six.
  StoreManager::AddCoins(400, false);
  Tap(Card(6));
  Tap(kPage + "/BuyButton");
  EXPECT_EQ(marked(), std::vector<int>{6}) << "the bought model is the one the next level uses";
}

// The drawn models take the skin colour the snake has in play (food recolours the shared skin material).
TEST_F(EconomyUpgrades, PreviewsWearTheSnakesCurrentSkinColour) {
  Open(4);
  auto skin = Materials::Get("snake_skin");
  ASSERT_TRUE(skin);
  // Changed while the page is already open, so previews that took the colour only on opening would
  // fail.
  skin->SetColor("_BaseColor", Color{0.6f, 0.2f, 0.9f, 1});
  engine->Frame();
  for (const std::string part :
       {"/Preview/Models/Model3/Part0", "/Preview/Models/Model3/Part4", "/Grid/Card6/Swatch/Model/Part2"}) {
    auto* img = Get<Image>(kPage + part);
    ASSERT_TRUE(img) << part;
    EXPECT_NEAR(img->color.r, 0.6f, 1e-3) << part;
    EXPECT_NEAR(img->color.b, 0.9f, 1e-3) << part;
  }
}

}  // namespace
