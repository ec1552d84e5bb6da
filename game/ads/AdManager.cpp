/*
 * Gives the screens one registered object for ad requests, the store page and the move to the
 * level game. Interstitial requests are passed on to the HomeScreen adapter, while the rewarded,
 * request and mini-ad calls have empty bodies. Rewards come in through OnRewardedEarned, which
 * reads flags on UiHandler and turns them into a level skip or into static events, so listeners
 * need no facade object. Callers find the facade through Instance(), which searches again when the
 * registered one is marked for destruction.
 */
#include "game/ads/AdManager.h"

#include "game/ads/HomeScreen.h"
#include "game/flow/UiHandler.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SingleInstance.h"
#include "platform/net/HttpClient.h"

using namespace wr;

AdManager* AdManager::Instance() {
  if (AdManager* a = _instance.get(); a && !a->gameObject()->destroyRequested()) return a;
  // Without a current engine there is nothing to search, and _instance stays as it was.
  if (Engine* e = Engine::Current())
    if (AdManager* found = e->FindObjectOfType<AdManager>(true)) _instance = found;
  return _instance.get();
}

void AdManager::Awake() {
  // A surplus copy leaves here, before it touches its own Miniad object.
  if (!KeepSingleInstance(_instance, this)) return;
  if (Miniad) Miniad->SetActive(false);
}

void AdManager::ShowInterstitial() {
  if (HomeScreen* h = HomeScreen::instance.get()) h->ShowInterstitial();
}

void AdManager::ShowRewarded() {}
void AdManager::RequestRewarded() {}
void AdManager::RequestInterstitial() {}
void AdManager::Callminiad() {}

void AdManager::OnRewardedEarned() {
  UiHandler* ui = UiHandler::_instance.get();
  if (!ui) return;
  // The three flags are tested independently, so one reward serves every flag that is set. With
  // skiplvlbool and adkeysbool both true, a single call skips the level and raises the keys event.
  // Each flag is cleared after its action, so the next reward does not repeat it.
  if (ui->skiplvlbool) {
    ui->Call_SkipLevel();
    ui->skiplvlbool = false;
  }
  if (ui->coinvideobool) {
    coinsVideoRewardedEvent.Raise();
    ui->coinvideobool = false;
  }
  if (ui->adkeysbool) {
    keysVideoRewardedEvent.Raise();
    ui->adkeysbool = false;
  }
}

bool AdManager::isWifi_OR_Data_Availble() const {
  return net::Http().IsNetworkAvailable();
}

void AdManager::Callnextscene() {
  SceneManager::LoadScene(1);
  if (Loadingpopup) Loadingpopup->SetActive(false);
}

void AdManager::RateUS() {
  const std::string url =
      Config::GetString("ads.storeUrl", "https://play.google.com") + "/store/apps/details?id=" + PackageName;
  if (!device::Services().OpenURL(url)) Log::Warning("The store page could not be opened: " + url);
}

void AdManager::Hideminiad() {
  // Any value from 3 up wraps to 1, so a scene value of 7 is back in the cycle after one call. The
  // number advances even when no Miniad is assigned.
  adnum = adnum >= 3 ? 1 : adnum + 1;
  if (Miniad) Miniad->SetActive(false);
}

WR_COMPONENT(AdManager, t) {
  t.field("PackageName", &AdManager::PackageName);
  t.field("Loadingpopup", &AdManager::Loadingpopup);
  t.field("Ratepopup", &AdManager::Ratepopup);
  t.field("Ratelvlnum", &AdManager::Ratelvlnum);
  t.field("Ratetext", &AdManager::Ratetext);
  t.field("Miniad", &AdManager::Miniad);
  t.field("MiniadButton1", &AdManager::MiniadButton1);
  t.field("MiniadButton2", &AdManager::MiniadButton2);
  t.field("MiniadButton3", &AdManager::MiniadButton3);
  t.field("adnum", &AdManager::adnum);
  t.method("ShowInterstitial", &AdManager::ShowInterstitial);
  t.method("ShowRewarded", &AdManager::ShowRewarded);
  t.method("RequestRewarded", &AdManager::RequestRewarded);
  t.method("RequestInterstitial", &AdManager::RequestInterstitial);
  t.method("Callminiad", &AdManager::Callminiad);
  t.method("OnRewardedEarned", &AdManager::OnRewardedEarned);
  t.method("isWifi_OR_Data_Availble", &AdManager::isWifi_OR_Data_Availble);
  t.method("Callnextscene", &AdManager::Callnextscene);
  t.method("RateUS", &AdManager::RateUS);
  t.method("Hideminiad", &AdManager::Hideminiad);
  // Reflection goes through Instance() and so gets the same fallback search as C++ callers.
  t.instance([] { return AdManager::Instance(); });
}
