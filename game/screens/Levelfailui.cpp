/*
 * Answers the buttons of the lost-run page and changes the background sound when the page starts.
 * The two video buttons act only while a rewarded ad is ready; otherwise a tap just plays the
 * click.
 */
#include "game/screens/Levelfailui.h"

#include "game/ads/AdManager.h"
#include "game/ads/HomeScreen.h"
#include "game/economy/StoreManager.h"
#include "game/flow/UiHandler.h"
#include "game/sound/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflection.h"

namespace {
void Click() {
  if (SoundManager::obj) SoundManager::obj->PlaySource3Clip(0, 0, " no char sound");
}
}  // namespace

void Levelfailui::Start() {
  if (SoundManager::obj) SoundManager::obj->PlayBgOf(1, false, 0);
}

void Levelfailui::call_retry() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
  wr::Log::Info("call_retry");
  UiHandler::ReloadActiveScene();
  Click();
}

void Levelfailui::call_skiplvl() {
  // HomeScreen::instance is used below without a null test of its own, so that call relies on this
  // check having passed.
  if (HomeScreen::IsRewardedAdReady()) {
    if (UiHandler::_instance) UiHandler::_instance->Call_SkipLevel();
    HomeScreen::instance->ShowRewardedAd();
  }
  Click();
}

void Levelfailui::call_videoreward() {
  if (HomeScreen::IsRewardedAdReady()) {
    // The second argument matches the one levelcompleteui passes when it pays its reward.
    StoreManager::AddCoins(1000, true);
    HomeScreen::instance->ShowRewardedAd();
  }
  Click();
}

WR_COMPONENT(Levelfailui, t) {
  t.method("call_retry", &Levelfailui::call_retry);
  t.method("call_skiplvl", &Levelfailui::call_skiplvl);
  t.method("call_videoreward", &Levelfailui::call_videoreward);
}
