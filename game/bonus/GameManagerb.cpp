/*
 * Runs one bonus level from setup to verdict. Awake calls InitializeGame, which chooses the level,
 * switches its root on and sets the goal; Update then watches for the moment no active ball is
 * left, while the finish box reports wins through PlayerWon. `won` and `lost` exclude each other,
 * so a level is decided once. Progress passes between scene loads through the "LastLevel"
 * preference.
 */
#include "game/bonus/GameManagerb.h"

#include <algorithm>
#include <string>

#include "game/ads/HomeScreen.h"
#include "game/bonus/Ball.h"
#include "game/bonus/Finish.h"
#include "game/bonus/UIManager.h"
#include "game/economy/StoreManager.h"
#include "game/online/RunSession.h"
#include "game/online/RunStatusLabel.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
// The verdict's line under the win popup's card, this far below the level's title (canvas units).
constexpr float kStatusBelow = 920.0f;
}  // namespace

void GameManagerb::Awake() {
  Singleton::Awake();
  InitializeGame();
}

void GameManagerb::OnDestroy() {
  Singleton::OnDestroy();
  wallet.Save();
}

void GameManagerb::InitializeGame() {
  // The test looks at the field's value before loading. Below 16 the saved level replaces it, and
  // a missing save (0) becomes level 1.
  if (level < 16) {
    level = PlayerPrefs::GetInt("LastLevel", 0);
    if (level == 0) level = 1;
  } else {
    Log::Error("Levels Started" + std::to_string(level));
    level = Random::Range(7, 14);
  }
  Log::Error("Levels Started" + std::to_string(level));
  // A stored level past the last level object (or below the first) plays the nearest one.
  const int count = static_cast<int>(Levels.size());
  if (count > 0) {
    // With 15 roots, a stored level 20 shows entry 14, but `level` stays 20, so the title and the
    // saved progress keep counting. The count check above keeps clamp from getting an upper bound
    // below its lower one.
    const int index = std::clamp(level, 1, count) - 1;
    for (int i = 0; i < count; ++i)
      if (GameObject* root = Levels[static_cast<size_t>(i)].get()) root->SetActive(i == index);
  }
  wallet.Initialize();
  if (autoBalls) {
    if (Engine* engine = Engine::Current())
      levelGoal = static_cast<int32_t>(engine->FindObjectsOfType<Ball>().size());
  }
  // The ball count set above holds for just the first half second; CalculatGoal then lowers the
  // goal to a single ball.
  Invoke("CalculatGoal", 0.5f);
  collectedAmount = 0;
  started_ = true;
}

void GameManagerb::CalculatGoal() {
  levelGoal = 1;
}

// Swallowed balls and those already marked for destruction may still be in the enabled list while
// they shrink or await removal, so they are filtered out here.
int GameManagerb::BallsInPlay() const {
  Engine* engine = Engine::Current();
  if (!engine) return 0;
  int n = 0;
  for (const Ref<Ball>& ref : Ball::Enabled())
    if (const Ball* b = ref.get();
        b && !b->gameObject()->destroyRequested() && b->IsActive() && !b->swallowed())
      ++n;
  return n;
}

void GameManagerb::Update() {
  // With every ball gone (lost on obstacles, swallowed by pits) and none counted in the finish, the level
  // cannot be won any more: it fails instead of waiting for ever.
  if (!started_ || won || lost || BallsInPlay() > 0) return;
  Finish* finish = Finish::Current();
  // With goal 2, one ball in and the rest lost, this holds until the box's wait ends and clears
  // isActive; the next check then falls through to PlayerLost. With no ball in the box the loss
  // comes at once.
  if (finish && finish->currentAmount > 0 && finish->isActive) return;  // the finish box still decides
  if (finish && finish->isComplete) return;
  PlayerLost();
}

void GameManagerb::PlayerWon(int32_t collected) {
  if (won || lost) return;
  won = true;
  // Kept as a field because the count is needed after this call, while the lambda below takes its
  // own copy.
  ballsIn = collected;
  // The win's Zorit is the title's to book once it has replayed the run; the popup shows the verdict.
  RunSession::Finish(RunKind::Bonus, [collected] { return nlohmann::json{{"balls", collected}}; });
  UIManager* ui = UIManager::instance.get();
  if (ui && ui->Gamewinpopup) ui->Gamewinpopup->SetActive(true);
  if (ui) RunStatusLabel::AttachBelow(ui->levelCompletdText.get(), kStatusBelow);
  // Three balls in the box pay 1500 coins.
  const int32_t amount = collected * 500;
  Log::Error(std::to_string(amount) + "collectedAmount");
  if (ui && ui->collectedPointsText) ui->collectedPointsText->text = "+" + std::to_string(amount);
  StoreManager::AddCoins(amount, true);
  GameManagerb* registered = Instance();
  if (ui && ui->levelCompletdText)
    ui->levelCompletdText->text = "Level " + std::to_string(registered ? registered->level : level);
  // The next scene load reads this in InitializeGame, so from here on even Reload starts the
  // following level.
  PlayerPrefs::SetInt("LastLevel", level + 1);
}

void GameManagerb::PlayerLost() {
  if (won || lost) return;
  // Set before the event is raised, so a handler that calls PlayerLost or PlayerWon again returns
  // at once.
  lost = true;
  OnLose.Raise();
}

void GameManagerb::callmaingame() {
  SceneManager::LoadScene(1);
}

void GameManagerb::Reload() {
  SceneManager::LoadScene(2);
}

void GameManagerb::NextLevel() {
  SceneManager::LoadScene(2);
}

void GameManagerb::skiplevel() {
  // Without a ready rewarded ad nothing changes: neither the saved level nor the scene.
  if (!HomeScreen::IsRewardedAdReady()) return;
  PlayerPrefs::SetInt("LastLevel", level + 1);
  InitializeGame();
  SceneManager::LoadScene(2);
  if (HomeScreen* ads = HomeScreen::instance.get()) ads->ShowRewardedAd();
}

void GameManagerb::addvideocoins() {
  if (!HomeScreen::IsRewardedAdReady()) return;
  wallet.set_Money(wallet.Money() + 1000);
  if (HomeScreen* ads = HomeScreen::instance.get()) ads->ShowRewardedAd();
}

void GameManagerb::GetReward(int32_t multiplyer) {
  wallet.set_Money(wallet.Money() + multiplyer * collectedAmount);
}

WR_COMPONENT(GameManagerb, t) {
  t.field("level", &GameManagerb::level);
  t.field("levelGoal", &GameManagerb::levelGoal);
  t.field("autoBalls", &GameManagerb::autoBalls);
  t.field("Levels", &GameManagerb::Levels);
  t.field("won", &GameManagerb::won);
  t.field("lost", &GameManagerb::lost);
  t.getter("claimed", [](const GameManagerb& m) { return m.claimed; });
  t.field("collectedAmount", &GameManagerb::collectedAmount);
  t.method("PlayerWon", &GameManagerb::PlayerWon);
  t.method("PlayerLost", &GameManagerb::PlayerLost);
  t.method("callmaingame", &GameManagerb::callmaingame);
  t.method("Reload", &GameManagerb::Reload);
  t.method("NextLevel", &GameManagerb::NextLevel);
  t.method("skiplevel", &GameManagerb::skiplevel);
  t.method("addvideocoins", &GameManagerb::addvideocoins);
  t.method("CalculatGoal", &GameManagerb::CalculatGoal);
  t.method("GetReward", &GameManagerb::GetReward);
  t.instance([] { return GameManagerb::Instance(); });
}
