/*
 * Offers one model, picked by the saved `upgradesAvailable` number, for free or 1000 coins in its
 * place. `OnEnable` fixes the offer in `unlocked`, which `Freeclaim` then grants, so the page must
 * be enabled before a claim. The grant goes into the same saved array that `UpgradeHandler` loads,
 * and the next-level step follows through an event.
 */
#include "game/economy/upgradeunlockui.h"

#include "game/economy/CoinFlight.h"
#include "game/economy/StoreManager.h"
#include "game/economy/UpgradeHandler.h"
#include "game/flow/GameEnums.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/tween/Tweens.h"

using namespace wr;

void upgradeunlockui::OnEnable() {
  for (auto& f : fishes)
    if (f) f->SetActive(false);
  const int last = static_cast<int>(fishes.size()) - 1;
  // With nine previews a saved 12 becomes 8 and a saved -1 becomes 0. An empty list gives 0 with
  // `last` at -1, so the test below shows nothing.
  unlocked = Mathf::Clamp(PlayerPrefs::GetInt(GameEnums::upgradesAvailable, 0), 0, std::max(0, last));
  if (unlocked <= last && fishes[static_cast<size_t>(unlocked)])
    fishes[static_cast<size_t>(unlocked)]->SetActive(true);
}

void upgradeunlockui::Freeclaim() {
  upunlocked = PlayerPrefsX::GetBoolArray(GameEnums::charactersBought, false, UpgradeHandler::totalUpgrades);
  // A short saved array is filled up with "not owned", so the offered model has an element to set
  // and the saved array covers every model.
  if (static_cast<int>(upunlocked.size()) < UpgradeHandler::totalUpgrades)
    upunlocked.resize(static_cast<size_t>(UpgradeHandler::totalUpgrades), false);
  if (unlocked >= 0 && unlocked < static_cast<int>(upunlocked.size()))
    upunlocked[static_cast<size_t>(unlocked)] = true;
  PlayerPrefsX::SetBoolArray(GameEnums::charactersBought, upunlocked);
  Log::Error("unlocked" + std::to_string(unlocked));
  selectedFish = unlocked;
  // The claimed model is also chosen for play. This and the save above come before the event,
  // whose handlers may read both.
  StaticVariablels::_iselectupgrade = unlocked;
  // The next-level step may open the upgrades page in this scene: this page must not stay over it.
  closeclaimpage();
  nextLevelStepEvent.Raise();
}

void upgradeunlockui::CollectCoins() {
  if (coinRef && CoinPos && destinatioPoint)
    CoinFlight::CollectCoinAnimation(coinRef.get(), CoinPos->transform(), destinatioPoint->transform(),
                                     CoinFlight::Variant::Unlock);
  // The coins are credited at once; the 2.5 s only leave the page up for the flight animation.
  // `Invoke` finds the method by its name in the string, so a rename must change both.
  StoreManager::AddCoins(1000, true);
  Invoke("closeclaimpage", 2.5f);
}

void upgradeunlockui::closeclaimpage() {
  if (GameObject* page = UiHandler::Find(UiPageId::UpgradeUnlock)) page->SetActive(false);
}

WR_COMPONENT(upgradeunlockui, t) {
  t.field("fishes", &upgradeunlockui::fishes);
  t.field("unlocked", &upgradeunlockui::unlocked);
  t.field("coinRef", &upgradeunlockui::coinRef);
  t.field("destinatioPoint", &upgradeunlockui::destinatioPoint);
  t.field("CoinPos", &upgradeunlockui::CoinPos);
  t.method("Freeclaim", &upgradeunlockui::Freeclaim);
  t.method("CollectCoins", &upgradeunlockui::CollectCoins);
  t.method("closeclaimpage", &upgradeunlockui::closeclaimpage);
}
