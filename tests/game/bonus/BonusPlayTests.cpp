// The bonus game played in its own scene: level choice and payouts, the cut and its reach, the finish box's
// timing, obstacles and lost balls, balls resting on sand during cuts, the shop and the sound setting, and
// the proof that every level can be won.
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "game/ads/HomeScreen.h"
#include "game/bonus/AudioSettings.h"
#include "game/bonus/BallDATA.h"
#include "game/bonus/BallHolder.h"
#include "game/bonus/BonusDigCheck.h"
#include "game/bonus/Cutter.h"
#include "game/bonus/LevelManager.h"
#include "game/bonus/MeshGenerator.h"
#include "game/bonus/RegionGenerator.h"
#include "game/bonus/ShopManager.h"
#include "game/bonus/SoundManagerb.h"
#include "platform/ads/AdSdk.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/bonus/BonusFixture.h"

using namespace wr;

namespace {

// The number is padded to two digits to match the scene's object names: 1 gives "Levels/Level01",
// 20 gives "Levels/Level20".
std::string LevelPath(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Levels/Level%02d", n);
  return buf;
}

using BonusGame = BonusFixture;

// SetUp has just opened an empty in-memory store and Load() without a level writes nothing, so the
// manager has to fall back to level 1 by itself, with no "LastLevel" key to read.
TEST_F(BonusGame, AFirstStartPlaysLevelOneWithTheHandHintAndAnEmptyWallet) {
  Load();
  ASSERT_NE(Manager(), nullptr);
  EXPECT_EQ(Manager()->level, 1);
  EXPECT_TRUE(Shown(LevelPath(1)));
  for (int n = 2; n <= 20; ++n) EXPECT_FALSE(Shown(LevelPath(n))) << n;
  EXPECT_TRUE(Shown("Canvas/Hud/Hand"));
  EXPECT_EQ(Manager()->wallet.Money(), 0);
  EXPECT_EQ(TextAt("Canvas/Hud/Money/Amount"), "0$");
  EXPECT_EQ(Manager()->levelGoal, 1) << "the goal starts as the ball count";
  // 0.6 s is 36 frames at the fixture's 60 per second. Reading the goal again afterwards shows
  // that whatever the scene does in its first moments leaves it at 1.
  Run(0.6);
  EXPECT_EQ(Manager()->levelGoal, 1);
  EXPECT_EQ(TextAt("Canvas/Hud/LevelLabel"), "Level 1");
}

TEST_F(BonusGame, StoredLevelsBeyondTheLastOneAreClampedAndASkipAtSixteenStoresTheNextLevel) {
  // The manager keeps the stored number as it is, 99, while the level object it switches on is
  // limited to the last one, 20. Code that needs the visible level cannot take it from `level`
  // alone.
  Load(99);
  EXPECT_EQ(Manager()->level, 99);
  EXPECT_TRUE(Shown(LevelPath(20))) << "a level past the last object plays the last one";
  // A new engine drops the scene but not the prefs, which live outside it. Load(17) then
  // overwrites the 99 still stored under "LastLevel".
  MakeEngine();
  Load(17);
  EXPECT_TRUE(Shown(LevelPath(17)));
  EXPECT_FALSE(Shown("Canvas/Hud/Hand"));
  // Skip with a rewarded ad ready: the stored level is the current one plus one; the random pick is not kept.
  GameObject* go = engine->CreateGameObject("AdServices");
  // This scene is loaded directly, without the level game before it, so the test supplies the
  // HomeScreen itself and gives it three frames before an ad is made ready.
  go->AddComponent<HomeScreen>();
  engine->RunFrames(3);
  ads->SetReady(ads::AdFormat::Rewarded, true);
  Manager()->skiplevel();
  // Checked before the next frame: 17 + 1 is already stored when skiplevel returns. The scene
  // change itself waits for Frame(), after which Manager() has to be fetched again, because it
  // then belongs to the reloaded scene.
  EXPECT_EQ(PlayerPrefs::GetInt("LastLevel"), 18);
  engine->Frame();
  EXPECT_EQ(Manager()->level, 18) << "the reloaded scene reads the stored level";
  EXPECT_EQ(ads->Count("Show Rewarded"), 1);
}

// The same three offers are first tried without a ready ad and must leave both purses, the stored
// level and the scene untouched. Two of them are then repeated with an ad ready.
TEST_F(BonusGame, TheVideoOffersPayOnlyWithAReadyRewardedAdAndAtOnce) {
  Load(2);
  GameObject* go = engine->CreateGameObject("AdServices");
  go->AddComponent<HomeScreen>();
  engine->RunFrames(3);
  // Zeroed after the HomeScreen has had its frames, so that the 1000 expected further down can
  // come from the offer alone.
  PlayerPrefs::SetInt("totalCoins", 0);
  Manager()->addvideocoins();
  UIManager::instance->call_videoreward();
  Manager()->skiplevel();
  EXPECT_EQ(Manager()->wallet.Money(), 0) << "no ready ad, nothing granted";
  EXPECT_EQ(PlayerPrefs::GetInt("totalCoins"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("LastLevel"), 2);
  // A skip that wrongly went through would show up here too, as a scene load waiting for the next
  // frame.
  EXPECT_FALSE(engine->scenePending());
  EXPECT_EQ(ads->Count("Show Rewarded"), 0);
  ads->SetReady(ads::AdFormat::Rewarded, true);
  Manager()->addvideocoins();
  EXPECT_EQ(Manager()->wallet.Money(), 1000) << "granted before the ad shows";
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 1000);
  // Readiness is set again before the second offer, so the test does not depend on whether the
  // first show used the ad up.
  ads->SetReady(ads::AdFormat::Rewarded, true);
  UIManager::instance->call_videoreward();
  // Two separate purses are at work: addvideocoins raises the bonus game's "Money",
  // call_videoreward the level game's "totalCoins". Each ends at 1000, so neither offer paid into
  // the other's purse.
  EXPECT_EQ(PlayerPrefs::GetInt("totalCoins"), 1000)
      << "the screen's coins video pays the level game's coins";
  EXPECT_EQ(ads->Count("Show Rewarded"), 2);
}

TEST_F(BonusGame, AWinPaysFiveHundredCoinsPerBallOnceAndMovesTheLevelOn) {
  Load(3);
  PlayerPrefs::SetInt("totalCoins", 200);
  Manager()->PlayerWon(3);
  EXPECT_TRUE(Shown("Canvas/WinPopup"));
  EXPECT_EQ(TextAt("Canvas/WinPopup/Panel/Reward/Amount"), "+1500");
  EXPECT_EQ(TextAt("Canvas/WinPopup/Panel/Level"), "Level 3");
  EXPECT_EQ(PlayerPrefs::GetInt("totalCoins"), 1700);
  EXPECT_EQ(PlayerPrefs::GetInt("LastLevel"), 4);
  // A second win, or a loss after the win, changes nothing.
  Manager()->PlayerWon(5);
  Manager()->PlayerLost();
  EXPECT_EQ(PlayerPrefs::GetInt("totalCoins"), 1700);
  EXPECT_FALSE(Manager()->lost);
  // The reward buttons: false does nothing; the claim pays 100 once for the win and moves on.
  UIManager* ui = UIManager::instance.get();
  ui->GetReward(false);
  ui->GetReward2(false);
  EXPECT_EQ(Manager()->wallet.Money(), 0);
  ui->GetReward2(true);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 100) << "stored with the change, not at the scene's end";
  ui->GetReward2(true);  // pressed again before the next level is there
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 100);
  engine->Frame();
  EXPECT_EQ(Manager()->level, 4);
  EXPECT_EQ(Manager()->wallet.Money(), 100);
  ui = UIManager::instance.get();
  ui->GetReward2(true);
  EXPECT_EQ(Manager()->wallet.Money(), 100) << "the new level is not won: nothing to claim";
}

// CanBuy does more than answer: when the money suffices it also takes the price. Calling it just
// to ask, for example to grey out a button, would spend the player's money.
TEST_F(BonusGame, TheWalletBuysWithExactlyThePriceAndRefusesOneShort) {
  Load();
  Wallet& w = Manager()->wallet;
  int raised = 0;
  // The event is static and outlives the scene, while the handler holds a reference to the local
  // `raised`. It must be removed before the test returns, or a later money change would write to a
  // dead variable.
  const int id = GameManagerb::OnMoneyChange.Add([&](int) { ++raised; });
  w.set_Money(500);
  EXPECT_FALSE(w.CanBuy(501));
  EXPECT_EQ(w.Money(), 500);
  EXPECT_TRUE(w.CanBuy(500));
  EXPECT_EQ(w.Money(), 0);
  w.set_Money(0);
  // The three are set_Money(500), the purchase that brings it to 0, and set_Money(0) on a wallet
  // already at 0. The refused CanBuy(501) writes nothing and so raises nothing.
  EXPECT_EQ(raised, 3) << "every write raises the event, also one that keeps the value";
  GameManagerb::OnMoneyChange.Remove(id);
}

// Balls are switched off by hand to stand for lost ones. One frame is then enough for the manager
// to notice that no ball is left and to record the loss, with no waiting time in between.
TEST_F(BonusGame, WhenEveryBallIsGoneTheLevelFailsInsteadOfWaiting) {
  Load(1);
  Run(0.2);
  for (Ball* b : engine->FindObjectsOfType<Ball>()) b->gameObject()->SetActive(false);
  engine->Frame();
  EXPECT_TRUE(Manager()->lost);
  EXPECT_TRUE(Shown("Canvas/FailPopup"));
}

// The edge cases of the cut, the regions' reach and the finish box, each on a fresh level 1.
class BonusLevelOne : public BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    PlayerPrefs::DeleteAll();
    Load(1);
  }
};

// A radius-2 cut on a grid point empties it, halves its neighbours and spares points 2 away.
TEST_F(BonusLevelOne, ARadiusTwoCutEmptiesItsPointHalvesTheNeighboursAndSparesPointsTwoAway) {
  GameObject* go = engine->CreateGameObject("Probe");
  go->transform()->set_position({20, 0, 0});
  auto* r = go->AddComponent<RegionGenerator>();
  r->width = r->height = 9;
  go->AddComponent<MeshGenerator>();
  r->Awake();
  r->Cut(Vector3{20, 0, 0}, 2);  // grid point (4, 4) is the region's centre
  EXPECT_FLOAT_EQ(r->Density(4, 4), 0);
  for (auto [x, y] : {std::pair{3, 4}, {5, 4}, {4, 3}, {4, 5}}) EXPECT_FLOAT_EQ(r->Density(x, y), 0.5f);
  for (auto [x, y] : {std::pair{6, 4}, {2, 4}, {4, 6}, {4, 2}}) EXPECT_FLOAT_EQ(r->Density(x, y), 1);
  EXPECT_NEAR(r->Density(5, 5), std::sqrt(2.0f) / 2, 1e-5f);
  EXPECT_FALSE(r->Cut(Vector3{20.5f, 0, 0}, 1)) << "a later, smaller cut never raises a density";
  EXPECT_FLOAT_EQ(r->Density(4, 4), 0);
  EXPECT_FALSE(r->Cut(Vector3{20, 0, 0}, 2)) << "the same cut again (a finger held still) changes nothing";
}

// The rectangle cut compares with a fixed area of 6 square units.
TEST_F(BonusLevelOne, TheRectangleCutComparesWithAFixedAreaOfSix) {
  auto fresh = [this] {
    GameObject* go = engine->CreateGameObject("Probe");
    auto* r = go->AddComponent<RegionGenerator>();
    r->width = r->height = 41;  // 10 units across, grid point (20, 20) at (0, 0)
    r->scale = 0.25f;
    go->AddComponent<MeshGenerator>();
    r->Awake();
    return r;
  };
  auto square = [](RegionGenerator* r, float half) {
    return r->Cut(Vector3{-half, half, 0}, Vector3{half, half, 0}, Vector3{half, -half, 0},
                  Vector3{-half, -half, 0});
  };
  // 2.3 x 2.3 (5.29): its inside and a rim of 0.71 / 2.3 = 0.31 beyond each side.
  RegionGenerator* r = fresh();
  EXPECT_TRUE(square(r, 1.15f));
  EXPECT_FLOAT_EQ(r->Density(20 + 4, 20), 0) << "1.0 from the centre, inside";
  EXPECT_FLOAT_EQ(r->Density(20 + 5, 20 + 5), 0) << "(1.25, 1.25), in the rim";
  EXPECT_FLOAT_EQ(r->Density(20 + 6, 20), 1) << "1.5 from the centre, past the rim";
  EXPECT_EQ(r->lastChangedPoints(), 11 * 11);
  // 0.8 x 0.8 (0.64): a rim of (6 - 0.64) / 0.8 = 6.7 beyond each side, out to the grid's edges.
  r = fresh();
  EXPECT_TRUE(square(r, 0.4f));
  EXPECT_FLOAT_EQ(r->Density(39, 20), 0) << "4.75 units to the side";
  EXPECT_FLOAT_EQ(r->Density(39, 39), 1) << "4.75 units off both ways";
  // 2.5 x 2.5 (6.25) and larger: nothing.
  r = fresh();
  EXPECT_FALSE(square(r, 1.25f));
  EXPECT_FALSE(square(r, 6));
  EXPECT_FLOAT_EQ(r->Density(20, 20), 1);
}

// A region exactly 3 units from the cutter is cut, one 3.25 away is not.
TEST_F(BonusLevelOne, ARegionExactlyThreeUnitsFromTheCutterIsCutOneFurtherIsNot) {
  LevelManager* lm = LevelManager::Instance();
  Cutter* cutter = lm->player.get();
  ASSERT_NE(cutter, nullptr);
  EXPECT_FLOAT_EQ(lm->detectionRadius, 3);
  RegionGenerator* top = Find("Levels/Level01/R0")->GetComponent<RegionGenerator>();
  RegionGenerator* low = Find("Levels/Level01/R1")->GetComponent<RegionGenerator>();
  const float y = top->transform()->position().y - 3;  // 1.75 above the lower region: both near
  cutter->transform()->set_position({2.5f, y, -0.6f});
  lm->RefreshActive();
  EXPECT_EQ(lm->activeRegions.size(), 2u);
  cutter->transform()->set_position({2.5f, low->transform()->position().y - 3.25f, -0.6f});
  lm->RefreshActive();
  ASSERT_EQ(lm->activeRegions.size(), 0u);
  cutter->transform()->set_position({2.5f, low->transform()->position().y - 3.0f, -0.6f});
  cutter->CutHere();
  ASSERT_EQ(lm->activeRegions.size(), 1u);
  EXPECT_EQ(lm->activeRegions[0].get(), low);
  EXPECT_GT(low->lastChangedPoints(), 0);
}

// Two balls 1.5 s apart win 2 s after the second with a count of 2.
TEST_F(BonusLevelOne, TwoBallsApartWinTwoSecondsAfterTheSecondWithACountOfTwo) {
  Run(0.6);  // the goal is 1 from here on
  const int coins = PlayerPrefs::GetInt("totalCoins");
  const float y = FinishY() + 0.5f;
  SpawnBall(-1.5f, y, true);
  Run(1.5);
  EXPECT_EQ(Finish::Current()->currentAmount, 1);
  SpawnBall(1.5f, y, true);
  Run(1.8);
  EXPECT_EQ(Finish::Current()->currentAmount, 2);
  EXPECT_FALSE(Manager()->won) << "the second ball restarted the wait";
  Run(0.5);
  EXPECT_TRUE(Manager()->won);
  EXPECT_EQ(PlayerPrefs::GetInt("totalCoins"), coins + 1000);
  EXPECT_EQ(TextAt("Canvas/WinPopup/Panel/Reward/Amount"), "+1000");
}

// A goal of 0 is reached by the first ball, without a division by zero.
TEST_F(BonusLevelOne, AGoalOfZeroIsReachedByTheFirstBallWithoutADivisionByZero) {
  Run(0.6);
  Manager()->levelGoal = 0;
  SpawnBall(0, FinishY() + 0.5f, true);
  Run(0.5);
  EXPECT_TRUE(Finish::Current()->isComplete);
  EXPECT_TRUE(std::isfinite(Finish::Current()->currentPercent));
  Run(2.2);
  EXPECT_TRUE(Manager()->won);
}

// A ball on an obstacle shows the failed panel, a later ball in the finish still wins.
TEST_F(BonusLevelOne, ABallOnAnObstacleShowsTheFailedPanelALaterBallInTheFinishStillWins) {
  Run(0.6);
  // Above the sand of the first region.
  GameObject* spike = engine->CreateGameObject("Spike");
  spike->set_tag("Obstacle");
  spike->transform()->set_position({2, 0.6f, 0});
  spike->AddComponent<BoxCollider2D>()->size = {1, 0.3f};
  Ball* doomed = SpawnBall(2, 1.1f, true);
  Run(0.5);
  EXPECT_FALSE(doomed->gameObject()->activeSelf());
  EXPECT_TRUE(Shown("Canvas/FailPopup"));
  EXPECT_FALSE(Manager()->lost) << "the panel shows, the outcome stays open";
  SpawnBall(2, FinishY() + 0.5f, true);
  Run(2.6);
  EXPECT_TRUE(Manager()->won);
}

// In both forms the sand's collider can take in the 2D world: outline chains on a static body of their own
// (the region has no rigidbody), and on the region's own static rigidbody.
TEST_F(BonusGame, BallsRestingOnSandNextToACutStayOnIt) {
  for (bool onRigidbody : {false, true}) {
    SCOPED_TRACE(onRigidbody ? "chains on the region's static rigidbody" : "chains on a body of their own");
    MakeEngine();
    Load(1);
    GameObject* regionObject = Find("Levels/Level01/R0");
    if (onRigidbody) regionObject->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
    RegionGenerator* region = regionObject->GetComponent<RegionGenerator>();
    const float surface = region->transform()->position().y + region->offset.y - 0.7f * region->scale;
    std::vector<Ball*> balls;
    for (float x : {-2.3f, -1.2f, 1.2f, 2.3f}) balls.push_back(SpawnBall(x, surface + 0.35f, true));
    Run(1.0);
    std::vector<float> rest;
    for (Ball* b : balls) rest.push_back(b->transform()->position().y);
    for (float y : rest) EXPECT_NEAR(y, surface + 0.3f, 0.06f) << "settled on the sand";
    // Dig a channel down between the inner two for a second, on from the bottom of the first ball's shaft:
    // every frame rebuilds the outline all four rest on (the top of the region is one outline).
    Cutter* cutter = LevelManager::Instance()->player.get();
    int rebuilt = 0;
    for (int f = 0; f < 60; ++f) {
      cutter->transform()->set_position({0, surface - 1.6f - 0.03f * f, -0.6f});
      cutter->CutHere();
      if (region->lastChangedPoints() > 0) ++rebuilt;
      engine->Frame();
    }
    EXPECT_GT(rebuilt, 20);
    for (size_t i = 0; i < balls.size(); ++i)
      EXPECT_NEAR(balls[i]->transform()->position().y, rest[i], 0.05f)
          << "ball " << i << " stayed on the sand";
    auto* collider = regionObject->GetComponent<PolygonCollider2D>();
    EXPECT_GE(collider->pathCount(), 1);
    EXPECT_EQ(collider->attachedRigidbody() != nullptr, onRigidbody);
  }
}

// Runs on a prefs file instead of memory, so the store can be closed and opened again in the
// middle. A file left by an aborted run is removed first, since the test counts on a first start.
TEST_F(BonusGame, TheShopRefusesOneShortBuysAtThePriceAndTheBuyOutlivesAKill) {
  const auto file = std::filesystem::temp_directory_path() / "wrigglo_bonus_shop_prefs.sqlite3";
  std::filesystem::remove(file);
  PlayerPrefs::Open(file);
  Load(1);
  ShopManager* shop = ShopManager::Instance();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->ballHolders.size(), 6u);
  // First start: only the pre-owned skin is owned, and "default" is selected.
  for (const auto& h : shop->ballHolders) {
    const bool isDefault = h->data->skinName() == "default";
    EXPECT_EQ(h->data->IsUnlocked(), isDefault) << h->data->skinName();
    EXPECT_EQ(h->selected->activeSelf(), isDefault) << h->data->skinName();
  }
  BallHolder* dice = nullptr;
  for (const auto& h : shop->ballHolders)
    if (h->data->skinName() == "dice") dice = h.get();
  ASSERT_NE(dice, nullptr);
  // The price is 500. One short must leave the money, the lock and the stored selection as they
  // were.
  Manager()->wallet.set_Money(499);
  dice->HandlePressButton();
  EXPECT_EQ(Manager()->wallet.Money(), 499);
  EXPECT_FALSE(dice->data->IsUnlocked());
  EXPECT_EQ(PlayerPrefs::GetString("Selected", "default"), "default");
  Manager()->wallet.set_Money(500);
  // One press does it all: it takes the money, unlocks the skin, selects it and changes the balls'
  // mesh.
  dice->HandlePressButton();
  EXPECT_EQ(Manager()->wallet.Money(), 0);
  EXPECT_TRUE(dice->unlocked->activeSelf());
  EXPECT_FALSE(dice->locked->activeSelf());
  EXPECT_TRUE(dice->selected->activeSelf());
  MeshFilter* ballMesh = Find("Levels/Level01/Ball0")->GetComponent<MeshFilter>();
  ASSERT_TRUE(ballMesh->sharedMesh);
  EXPECT_EQ(ballMesh->sharedMesh->name(), dice->data->mesh->name()) << "every ball wears the new skin";
  // A kill now: nothing more is saved (no scene end, no destruction); the store is read back as it is.
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  // The default of -1 tells a stored 0 from a missing key. With the usual default of 0 this line
  // would pass even if the money had never been saved.
  EXPECT_EQ(PlayerPrefs::GetInt("Money", -1), 0) << "the money went with the purchase";
  EXPECT_EQ(PlayerPrefs::GetInt("diceIsUnlocked"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Selected"), "dice");
  MakeEngine();
  // Load() without a level keeps the stored progress, so this is a start from the file alone, and
  // Level01 is still the level played.
  Load();
  EXPECT_EQ(Manager()->wallet.Money(), 0);
  EXPECT_EQ(Find("Levels/Level01/Ball0")->GetComponent<MeshFilter>()->sharedMesh->name(),
            Mesh::Builtin("Box")->name())
      << "the next start selects the bought skin";
  // The order matters: the scene goes while its store is still open, then the file is closed, and
  // it is deleted once the store is back in memory.
  engine.reset();
  PlayerPrefs::Close();
  PlayerPrefs::OpenInMemory();
  std::filesystem::remove(file);
}

// Each skin is seen in play: the next level's balls (and one dropped in later) take the selected skin's
// mesh and resting colour, and the shop's tile draws that ball rather than a flat picture.
TEST_F(BonusGame, TheSelectedSkinDressesTheNextLevelsBallsAsItsTileShowsThem) {
  Load(1);
  ShopManager* shop = ShopManager::Instance();
  ASSERT_NE(shop, nullptr);
  std::vector<std::string> names;
  for (const auto& skin : shop->skins) names.push_back(skin->skinName());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    PlayerPrefs::SetString("Selected", name);
    PlayerPrefs::SetInt(name + "IsUnlocked", 1);
    Load(2);
    shop = ShopManager::Instance();
    BallDATA* skin = shop->SelectedSkin();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->skinName(), name);
    int dressed = 0;
    for (GameObject* go : engine->FindGameObjectsWithTag("Ball")) {
      Ball* ball = go->GetComponent<Ball>();
      ASSERT_NE(ball, nullptr);
      EXPECT_EQ(go->GetComponent<MeshFilter>()->sharedMesh, skin->mesh);
      if (!ball->IsActive()) {
        EXPECT_EQ(ball->rend->material()->color(), skin->color);
      }
      ++dressed;
    }
    EXPECT_GT(dressed, 0);
    Ball* late = SpawnBall(0, 3, false);
    EXPECT_EQ(late->GetComponent<MeshFilter>()->sharedMesh, skin->mesh)
        << "a ball placed later is dressed too";
    EXPECT_EQ(late->rend->material()->color(), skin->color);
    // The tile: the ball's outline in the skin's colour, as wide and high as the mesh seen from the front.
    BallHolder* tile = nullptr;
    for (const auto& h : shop->ballHolders)
      if (h->data.get() == skin) tile = h.get();
    ASSERT_NE(tile, nullptr);
    Image* icon = tile->icon.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->color, skin->color);
    EXPECT_EQ(icon->sprite, "");
    const Vector3 mesh = skin->mesh->bounds().size;
    const Vector2 box = icon->GetComponent<RectTransform>()->sizeDelta;
    EXPECT_NEAR(box.x / box.y, mesh.x / mesh.y, 0.01f);
  }
}

TEST_F(BonusGame, TheBonusSoundIsOffUntilTurnedOnAndTheSettingLasts) {
  // The instance is static and may still point to an object from an earlier test in the same
  // process. Clearing it makes sure that the one found below comes from this scene.
  SoundManagerb::Instance = nullptr;
  Load();
  SoundManagerb* sound = SoundManagerb::Instance.get();
  ASSERT_NE(sound, nullptr);
  EXPECT_FALSE(sound->IsOn());
  EXPECT_TRUE(Shown("Canvas/Hud/SoundToggle/Off"));
  Find("Canvas/Hud/SoundToggle")->GetComponent<AudioSettings>()->ChangeSettings();
  EXPECT_TRUE(sound->IsOn());
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
  EXPECT_TRUE(Shown("Canvas/Hud/SoundToggle/On"));
  // The prefs outlive the engine, so the new scene's sound manager can get the setting from
  // nowhere but the stored "Sound" value.
  MakeEngine();
  Load();
  ASSERT_NE(SoundManagerb::Instance.get(), nullptr);
  EXPECT_TRUE(SoundManagerb::Instance->IsOn()) << "a new start reads the stored setting";
}

// Each level starts from empty prefs and a new engine, so a level cannot profit from skins, money
// or progress gained in the one before.
TEST_F(BonusGame, EveryLevelIsWonByAScriptedDigWithinSixtySeconds) {
  for (int level = 1; level <= 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    MakeEngine();
    PlayerPrefs::DeleteAll();
    Load(level);
    ASSERT_EQ(Manager()->level, level);
    const BonusDigResult r = BonusDigCheck::Run(*engine, 60);
    // Checked apart from the win, so that a level without any dig path is told from one where the
    // dig was made and the balls still missed.
    EXPECT_GT(r.pathPoints, 0u);
    EXPECT_TRUE(r.won) << r.failure << " after " << r.seconds << " s, " << r.finished << " balls in";
    EXPECT_GE(r.finished, 1);
  }
}

// The turns a finger makes along a dig: the corners left when the path is simplified to within 0.35 units.
int Turns(const std::vector<Vector2>& path) {
  if (path.size() < 3) return 0;
  std::vector<bool> keep(path.size(), false);
  keep.front() = keep.back() = true;
  auto simplify = [&](auto&& self, size_t a, size_t b) -> void {
    float worst = 0;
    size_t at = a;
    const Vector2 d = path[b] - path[a];
    const float len = std::max(glm::length(d), 1e-4f);
    for (size_t i = a + 1; i < b; ++i) {
      const Vector2 v = path[i] - path[a];
      const float off = std::abs(d.x * v.y - d.y * v.x) / len;
      if (off > worst) worst = off, at = i;
    }
    if (worst <= 0.35f) return;
    keep[at] = true;
    self(self, a, at);
    self(self, at, b);
  };
  simplify(simplify, 0, path.size() - 1);
  return static_cast<int>(std::count(keep.begin(), keep.end(), true)) - 2;
}

float Length(const std::vector<Vector2>& path) {
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
  return total;
}

// The width of the loaded level's finish trigger.
float FinishWidth() {
  Finish* finish = Finish::Current();
  if (!finish) return 0;
  auto* box = finish->GetComponent<BoxCollider2D>();
  return box ? box->size.x * std::abs(finish->transform()->lossyScale().x) : 0;
}

// No level is won with one straight drag: the shortest dig to the finish turns the finger at least twice,
// and it gets longer (more to steer around) as the levels go on, while the finish box gets narrower (the
// whole column up to level 5, then a little less on every level, about half of it by the last) and, after
// level 10, fewer balls come down.
TEST_F(BonusGame, TheShortestWinningDigTurnsAndGrowsFromLevelToLevel) {
  std::vector<float> lengths, widths;
  std::vector<size_t> balls;
  for (int level = 1; level <= 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    MakeEngine();
    PlayerPrefs::DeleteAll();
    Load(level);
    const std::vector<Vector2> path = BonusDigCheck::PlanPath(*engine);
    ASSERT_GT(path.size(), 1u);
    EXPECT_GE(Turns(path), 2);
    lengths.push_back(Length(path));
    widths.push_back(FinishWidth());
    balls.push_back(engine->FindObjectsOfType<Ball>().size());
    // The dig leaves the sand over the finish, a ball's radius inside its edge.
    EXPECT_LT(std::abs(path.back().x), widths.back() / 2 - 0.3f) << "the dig ends beside the finish";
  }
  for (size_t i = 1; i < lengths.size(); ++i)
    EXPECT_GE(lengths[i], lengths[i - 1] - 0.5f) << "level " << i + 1 << " digs less than level " << i;
  EXPECT_GT(lengths.back(), 2.5f * lengths.front());
  const float column = widths.front();
  EXPECT_GT(column, 6.0f) << "level 1's finish spans the column";
  for (size_t i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(widths[i], column) << "level " << i + 1;
  for (size_t i = 5; i < widths.size(); ++i)
    EXPECT_LT(widths[i], widths[i - 1] - 0.1f)
        << "level " << i + 1 << "'s finish is no narrower than level " << i << "'s";
  EXPECT_NEAR(widths.back(), column / 2, 0.3f) << "the last level's finish is about half the column";
  for (size_t i = 10; i < balls.size(); ++i)
    EXPECT_LE(balls[i], balls[i - 1]) << "level " << i + 1 << " has more balls than level " << i;
  EXPECT_LE(2 * balls.back(), balls[9]) << "the last level has at most half the balls of level 10";
  EXPECT_GE(balls.back(), 1u);
}

// A ball dropped anywhere under the sand of a level ends in the finish or in a drain beside it, never
// resting on a lip between them: over the finish it counts, beyond the lips it is swallowed.
TEST_F(BonusGame, ABallThatMissesTheFinishIsSwallowedBesideItAndNoneRestsBetween) {
  for (int level : {1, 6, 13, 20}) {
    SCOPED_TRACE("level " + std::to_string(level));
    MakeEngine();
    PlayerPrefs::DeleteAll();
    Load(level);
    const float half = FinishWidth() / 2;
    const float top = FinishY() + 0.95f;  // just under the sand, above the lips
    int counted = 0, swallowed = 0;
    for (float x = -2.9f; x <= 2.91f; x += 0.1f) {
      SCOPED_TRACE("x " + std::to_string(x));
      const size_t before = engine->FindObjectsOfType<Ball>().size();
      const int amount = Finish::Current()->currentAmount;
      SpawnBall(x, top, true);
      Run(1.5);
      ASSERT_EQ(engine->FindObjectsOfType<Ball>().size(), before) << "the ball is still in play";
      const bool in = Finish::Current()->currentAmount == amount + 1;
      if (std::abs(x) < half - 0.3f) {
        EXPECT_TRUE(in) << "a ball over the finish counts";
      }
      if (std::abs(x) > half + 0.5f) {
        EXPECT_FALSE(in) << "a ball beyond the lip is lost";
      }
      (in ? counted : swallowed) += 1;
    }
    EXPECT_GT(counted, 0);
    if (level <= 5) {
      EXPECT_EQ(swallowed, 0) << "the finish spans the column";
    } else {
      EXPECT_GT(swallowed, 0);
    }
  }
}

}  // namespace
