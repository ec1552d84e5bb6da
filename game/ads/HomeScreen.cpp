/*
 * Runs the ads as a loop of SDK events: Start reads the settings and calls StartSdk, the
 * initialised event subscribes the handlers and requests the first ads, and later handlers request
 * the next ones. Handlers reach the component through a Ref that is tested on each call. The
 * generation number records which SDK they were added to, so closures of a replaced SDK are
 * dropped without being run. The clock and the audio volume are global, so what is changed for an
 * ad must be restored when it ends.
 */
#include "game/ads/HomeScreen.h"

#include <algorithm>
#include <cmath>

#include "game/ads/AdManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"

using namespace wr;
using ads::AdError;
using ads::AdFormat;
using ads::AdInfo;
using ads::AdReward;

namespace {
bool NetworkReachable() {
  return net::Http().IsNetworkAvailable();
}

std::string Code(const AdError& e) {
  return std::to_string(e.code);
}
}  // namespace

// The count is clamped to 0..6 before it becomes the exponent, so the wait stays between 1 and 64
// seconds. One failure gives 2, three give 8, nine still give 64, and a negative count gives 1.
float HomeScreen::RetryDelay(int failures) {
  return std::pow(2.0f, static_cast<float>(std::min(6, std::max(0, failures))));
}

void HomeScreen::Start() {
  // A surplus copy returns with live_ still false, so its OnDestroy skips the clean-up of
  // listeners it never added.
  if (!KeepSingleInstance(instance, this)) return;
  live_ = true;
  sdkKey_ = Config::GetString("ads.sdkKey");
  interstitialUnit_ = Config::GetString("ads.interstitialAdUnitId");
  rewardedUnit_ = Config::GetString("ads.rewardedAdUnitId");
  bannerUnit_ = Config::GetString("ads.bannerAdUnitId");
  appOpenUnit_ = Config::GetString("ads.appOpenAdUnitId");
  if (sdkKey_.empty()) Log::Warning("ads.sdkKey is not set");
  Log::RegisterSecret(sdkKey_);
  if (Engine* e = Engine::Current()) ads::InstallPump(*e);
  Ref<HomeScreen> self(this);
  // The listener captures a Ref instead of the bare pointer, so a notice that arrives after the
  // component is gone does nothing. Otherwise it runs StartSdk again, which subscribes to the new
  // SDK.
  sdkListener_ = ads::AddSdkChangedListener([self] {
    if (self) self->StartSdk();
  });
  StartSdk();
}

void HomeScreen::OnDestroy() {
  if (!live_) return;
  Unsubscribe();
  ads::RemoveSdkChangedListener(sdkListener_);
}

// Wraps the handler in a closure that looks the component up on each event, and stores the
// matching removal in unsubscribe_. The type_identity_t keeps fn out of template deduction: A
// comes from the event alone, and a lambda can then convert to the function pointer. That
// conversion needs a lambda without captures, so handlers get their state through the HomeScreen
// argument.
template <class... A>
void HomeScreen::Subscribe(ads::AdEvent<A...>& event,
                           std::type_identity_t<void (*)(HomeScreen&, const A&...)> fn) {
  Ref<HomeScreen> self(this);
  int id = event.Add([self, fn](const A&... args) {
    if (HomeScreen* h = self.get()) fn(*h, args...);
  });
  // The event is held by reference, so this closure may run only while the SDK that owns the event
  // exists. Unsubscribe compares generations for that reason.
  unsubscribe_.push_back([&event, id] { event.Remove(id); });
}

void HomeScreen::Unsubscribe() {
  // The subscriptions of a replaced SDK went with it.
  if (generation_ == ads::SdkGeneration())
    for (auto& fn : unsubscribe_) fn();
  // Cleared in both cases, since closures left from a replaced SDK would refer to events that are
  // gone.
  unsubscribe_.clear();
}

void HomeScreen::StartSdk() {
  // This has to come before generation_ is updated. With the new number stored first, Unsubscribe
  // would take the old closures for current ones and run them on events that no longer exist.
  Unsubscribe();
  generation_ = ads::SdkGeneration();
  ads::AdSdk& sdk = ads::Sdk();
  // Subscribed before InitializeSdk, so an initialised event raised during that call is not
  // missed.
  Subscribe(sdk.OnSdkInitialized, [](HomeScreen& h) { h.OnSdkInitialized(); });
  sdk.SetSdkKey(sdkKey_);
  sdk.InitializeSdk();
}

void HomeScreen::OnSdkInitialized() {
  Log::Info("Ad SDK initialised");
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
  InitializeAppOpenAds();
}

// The handlers are added before the first load at the end, so a result delivered during that call
// is still seen. A successful load resets the count, and the next run of failures starts again at
// a 2-second wait.
void HomeScreen::InitializeInterstitialAds() {
  auto& ev = ads::Sdk().Interstitial;
  Subscribe(ev.OnAdLoaded, [](HomeScreen& h, const AdInfo&) {
    h.interstitialRetryAttempt = 0;
    Log::Info("Interstitial loaded");
  });
  Subscribe(ev.OnAdLoadFailed, [](HomeScreen& h, const std::string&, const AdError& e) {
    // Counted before the delay is computed, so the first failure waits 2 seconds and not 1.
    h.interstitialRetryAttempt += 1;
    Time::set_timeScale(1);
    Log::Info("Interstitial failed to load with error code: " + Code(e));
    // Invoke takes the method's name as text, so renaming LoadInterstitial means changing this
    // string too.
    h.Invoke("LoadInterstitial", RetryDelay(h.interstitialRetryAttempt));
  });
  Subscribe(ev.OnAdDisplayFailed, [](HomeScreen& h, const AdInfo&, const AdError& e) {
    Log::Info("Interstitial failed to display with error code: " + Code(e));
    // ShowInterstitial stops the clock without waiting for the ad to appear, so a failed display
    // must start it again or the game would stay frozen.
    Time::set_timeScale(1);
    h.LoadInterstitial();
  });
  Subscribe(ev.OnAdHidden, [](HomeScreen& h, const AdInfo&) {
    Time::set_timeScale(1);
    Log::Info("Interstitial dismissed");
    h.LoadInterstitial();
  });
  Subscribe(ev.OnAdRevenuePaid, [](HomeScreen&, const AdInfo&) { Log::Info("Interstitial revenue paid"); });
  LoadInterstitial();
}

void HomeScreen::InitializeRewardedAds() {
  auto& ev = ads::Sdk().Rewarded;
  Subscribe(ev.OnAdLoaded, [](HomeScreen& h, const AdInfo&) {
    h.rewardedRetryAttempt = 0;
    Log::Info("Rewarded ad loaded");
  });
  Subscribe(ev.OnAdLoadFailed, [](HomeScreen& h, const std::string&, const AdError& e) {
    h.rewardedRetryAttempt += 1;
    Log::Info("Rewarded ad failed to load with error code: " + Code(e));
    h.Invoke("LoadRewardedAd", RetryDelay(h.rewardedRetryAttempt));
  });
  // Clock and volume are changed for rewarded ads only once one is displayed, so a failed display
  // has nothing to restore and just requests another ad.
  Subscribe(ev.OnAdDisplayFailed, [](HomeScreen& h, const AdInfo&, const AdError& e) {
    Log::Info("Rewarded ad failed to display with error code: " + Code(e));
    h.LoadRewardedAd();
  });
  Subscribe(ev.OnAdDisplayed, [](HomeScreen&, const AdInfo&) {
    Time::set_timeScale(0);
    AudioListener::set_volume(0);
    Log::Info("Rewarded ad displayed");
  });
  Subscribe(ev.OnAdClicked, [](HomeScreen&, const AdInfo&) { Log::Info("Rewarded ad clicked"); });
  Subscribe(ev.OnAdHidden, [](HomeScreen& h, const AdInfo&) {
    Time::set_timeScale(1);
    AudioListener::set_volume(1);
    Log::Info("Rewarded ad dismissed");
    h.LoadRewardedAd();
  });
  Subscribe(ev.OnAdReceivedReward, [](HomeScreen& h, const AdInfo&, const AdReward&) {
    Time::set_timeScale(1);
    AudioListener::set_volume(1);
    Log::Info("Rewarded ad received reward");
    h.LoadRewardedAd();
  });
  Subscribe(ev.OnAdRevenuePaid, [](HomeScreen&, const AdInfo&) { Log::Info("Rewarded ad revenue paid"); });
  LoadRewardedAd();
}

// A failed banner load is only logged; no retry is scheduled here. Within this class, ShowBanner
// is called when an app-open ad closes or when none is ready to show.
void HomeScreen::InitializeBannerAds() {
  auto& ev = ads::Sdk().Banner;
  Subscribe(ev.OnAdLoaded, [](HomeScreen&, const AdInfo&) { Log::Info("Banner ad loaded"); });
  Subscribe(ev.OnAdLoadFailed, [](HomeScreen&, const std::string&, const AdError& e) {
    Log::Info("Banner ad failed to load with error code: " + Code(e));
  });
  Subscribe(ev.OnAdClicked, [](HomeScreen&, const AdInfo&) { Log::Info("Banner ad clicked"); });
  Subscribe(ev.OnAdRevenuePaid, [](HomeScreen&, const AdInfo&) { Log::Info("Banner ad revenue paid"); });
  ads::Sdk().CreateBanner(bannerUnit_, ads::BannerPosition::BottomCenter, Color{0, 0, 0, 0});
}

// Closing the ad requests its replacement and then brings up the banner. If no ad is ready later,
// the next ShowOpenAd requests one again.
void HomeScreen::InitializeAppOpenAds() {
  Subscribe(ads::Sdk().AppOpen.OnAdHidden, [](HomeScreen& h, const AdInfo&) {
    h.LoadAppOpenAd();
    h.ShowBanner();
  });
  LoadAppOpenAd();
}

void HomeScreen::LoadInterstitial() {
  ads::Sdk().LoadInterstitial(interstitialUnit_);
}

void HomeScreen::LoadRewardedAd() {
  ads::Sdk().LoadRewardedAd(rewardedUnit_);
}

void HomeScreen::LoadAppOpenAd() {
  ads::Sdk().LoadAppOpenAd(appOpenUnit_);
}

void HomeScreen::ShowInterstitial() {
  if (!NetworkReachable() || !ads::Sdk().IsInterstitialReady(interstitialUnit_)) return;
  ads::Sdk().ShowInterstitial(interstitialUnit_);
  // The pause starts here and not in a displayed handler, as it does for rewarded ads. The hidden
  // and display-failed handlers end it.
  Time::set_timeScale(0);
}

void HomeScreen::ShowRewardedAd() {
  if (!NetworkReachable() || !RewardedReady()) return;
  ads::Sdk().ShowRewardedAd(rewardedUnit_);
}

void HomeScreen::ShowBanner() {
  Log::Info("Show Banner");
  ads::Sdk().ShowBanner(bannerUnit_);
}

void HomeScreen::HideBanner() {
  ads::Sdk().HideBanner(bannerUnit_);
}

void HomeScreen::ShowOpenAd() {
  if (ads::Sdk().IsAppOpenAdReady(appOpenUnit_)) {
    ads::Sdk().ShowAppOpenAd(appOpenUnit_);
  } else {
    LoadAppOpenAd();
    ShowBanner();
  }
}

bool HomeScreen::RewardedReady() const {
  return ads::Sdk().IsRewardedAdReady(rewardedUnit_);
}

bool HomeScreen::IsRewardedAdReady() {
  HomeScreen* h = instance.get();
  // The reference can still resolve to an adapter that is about to be destroyed, so that case is
  // tested and counts as not ready.
  return h && !h->destroyRequested() && h->RewardedReady();
}

WR_COMPONENT(HomeScreen, t) {
  t.method("InterstitialAdUnitId", &HomeScreen::InterstitialAdUnitId);
  t.method("RewardedAdUnitId", &HomeScreen::RewardedAdUnitId);
  t.method("BannerAdUnitId", &HomeScreen::BannerAdUnitId);
  t.method("AppOpenAdUnitId", &HomeScreen::AppOpenAdUnitId);
  t.field("interstitialRetryAttempt", &HomeScreen::interstitialRetryAttempt);
  t.field("rewardedRetryAttempt", &HomeScreen::rewardedRetryAttempt);
  t.getter("rewardedReady", [](const HomeScreen& h) { return h.RewardedReady(); });
  t.method("ShowInterstitial", &HomeScreen::ShowInterstitial);
  t.method("ShowRewardedAd", &HomeScreen::ShowRewardedAd);
  t.method("ShowBanner", &HomeScreen::ShowBanner);
  t.method("HideBanner", &HomeScreen::HideBanner);
  t.method("ShowOpenAd", &HomeScreen::ShowOpenAd);
  t.method("LoadInterstitial", &HomeScreen::LoadInterstitial);
  t.method("LoadRewardedAd", &HomeScreen::LoadRewardedAd);
  t.method("LoadAppOpenAd", &HomeScreen::LoadAppOpenAd);
  t.instance([] { return HomeScreen::instance.get(); });
}

// A scenario script that starts in the level scene has no boot scene and so no adapter: the "ads" step
// brings one (with a facade), as the boot scene would.
[[maybe_unused]] static const bool kAdapterFactory = [] {
  // This runs during static initialisation and only installs the factory. The engine is looked up
  // later, when the factory is called.
  ads::SetAdapterFactory([] {
    Engine* e = Engine::Current();
    if (!e || HomeScreen::instance) return;
    GameObject* go = e->CreateGameObject("AdServices");
    go->AddComponent<HomeScreen>();
    // A facade that Instance() can already find is kept, and only a missing one is added beside
    // the adapter.
    if (!AdManager::Instance()) go->AddComponent<AdManager>();
    e->DontDestroyOnLoad(go);
  });
  return true;
}();
