/*
 * Connects the bonus level's screen to GameManagerb: a lose event opens the failed panel, and the
 * reward buttons pay and then ask the manager for the next level. The lose subscription lives from
 * OnEnable to OnDisable, and its handler id guards against subscribing twice. Start publishes this
 * object as the shared instance and looks up the cutter that Update watches for the first dig.
 * Button handlers that need the manager do nothing while none is registered.
 */
#include "game/bonus/UIManager.h"

#include "game/ads/HomeScreen.h"
#include "game/bonus/Cutter.h"
#include "game/bonus/GameManagerb.h"
#include "game/economy/StoreManager.h"
#include "game/sound/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Animator.h"
#include "platform/ui/Text.h"

using namespace wr;

void UIManager::OnEnable() {
  if (!loseHandler_) loseHandler_ = GameManagerb::OnLose.Add([this] { ShowLevelFailed(); });
}

void UIManager::OnDisable() {
  // The handler captures this object, so it must be removed before the object goes; the id set
  // back to 0 lets the next OnEnable subscribe afresh.
  if (loseHandler_) GameManagerb::OnLose.Remove(loseHandler_);
  loseHandler_ = 0;
}

void UIManager::Start() {
  instance = this;
  GameManagerb* manager = GameManagerb::Instance();
  // Handhalp is switched on here for level 1; on other levels it keeps the state the scene gave
  // it.
  if (manager && manager->level == 1 && Handhalp) Handhalp->SetActive(true);
  if (Engine* engine = Engine::Current()) hintCutter_ = engine->FindObjectOfType<Cutter>();
}

void UIManager::Update() {
  // The first level's hand hint goes once the player digs.
  if (!hintCutter_ || !Handhalp || !Handhalp->activeSelf()) return;
  if (hintCutter_->isMoving) Handhalp->SetActive(false);
}

void UIManager::ShowLevelFailed() {
  if (LFpopup) LFpopup->SetActive(true);
}

void UIManager::HideMenu() {
  if (menuAnim) menuAnim->SetBool("Show", false);
}

void UIManager::Next() {
  if (GameManagerb* manager = GameManagerb::Instance()) {
    manager->GetReward(1);
    manager->NextLevel();
  }
}

void UIManager::GetReward(bool get) {
  // With false the press neither pays nor moves on.
  if (!get) return;
  if (GameManagerb* manager = GameManagerb::Instance()) {
    manager->GetReward(5);
    manager->NextLevel();
  }
}

void UIManager::GetReward2(bool get) {
  if (!get) return;
  GameManagerb* manager = GameManagerb::Instance();
  if (!manager) return;
  // The win panel's claim: 100 once for the won level, then on to the next one. A press before the win
  // or a second press (the scene loads at the end of the frame) pays nothing.
  if (!manager->won || manager->claimed) {
    Log::Info(manager->won ? "The win's reward was claimed already" : "There is no win to claim");
    return;
  }
  // Set ahead of the wallet write, which raises the money event at once: a listener that comes
  // back here finds the win claimed. A balance of 250 becomes 350.
  manager->claimed = true;
  manager->wallet.set_Money(manager->wallet.Money() + 100);
  manager->NextLevel();
}

void UIManager::call_videoreward() {
  if (HomeScreen::IsRewardedAdReady()) {
    StoreManager::AddCoins(1000, true);
    if (HomeScreen* ads = HomeScreen::instance.get()) ads->ShowRewardedAd();
  }
  Log::Info("call_videoreward");
  if (SoundManager* sound = SoundManager::obj.get()) sound->PlaySource3Clip(0, 0, " no char sound");
}

WR_COMPONENT(UIManager, t) {
  t.field("collectedPointsText", &UIManager::collectedPointsText);
  t.field("levelCompletdText", &UIManager::levelCompletdText);
  t.field("Gamewinpopup", &UIManager::Gamewinpopup);
  t.field("LFpopup", &UIManager::LFpopup);
  t.field("Handhalp", &UIManager::Handhalp);
  t.field("menuAnim", &UIManager::menuAnim);
  t.method("HideMenu", &UIManager::HideMenu);
  t.method("Next", &UIManager::Next);
  t.method("GetReward", &UIManager::GetReward);
  t.method("GetReward2", &UIManager::GetReward2);
  t.method("call_videoreward", &UIManager::call_videoreward);
  t.instance([] { return UIManager::instance.get(); });
}
