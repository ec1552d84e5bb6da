#pragma once
// The ad adapter: owns the SDK key and the ad-unit ids (settings "ads.*"), starts the SDK, keeps one
// interstitial, rewarded and app-open ad loaded (retrying failed loads after 2, 4, 8, 16, 32, then 64 s),
// pauses the game clock while an ad covers the screen (and mutes the sound for rewarded ads) and offers the
// show operations. One instance survives scene loads; a later copy destroys itself.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ads/AdSdk.h"

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class HomeScreen : public wr::Component {
 public:
  static inline wr::Ref<HomeScreen> instance;

  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;

  void Start() override;
  void OnDestroy() override;

  // Shows an interstitial and pauses the clock, when the network is reachable and one is ready.
  void ShowInterstitial();
  // Shows the rewarded ad when the network is reachable and one is ready; grants nothing itself.
  void ShowRewardedAd();
  void ShowBanner();
  void HideBanner();
  // Shows the app-open ad if one is ready; otherwise loads one and shows the banner.
  void ShowOpenAd();
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadAppOpenAd();

  // Whether the rewarded ad is ready: every rewarded placement asks this before it grants anything.
  bool RewardedReady() const;
  // The same through the registered adapter; false without one.
  static bool IsRewardedAdReady();
  // Seconds before the next load after `failures` consecutive load failures: 2^min(6, failures).
  static float RetryDelay(int failures);

  const std::string& InterstitialAdUnitId() const { return interstitialUnit_; }
  const std::string& RewardedAdUnitId() const { return rewardedUnit_; }
  const std::string& BannerAdUnitId() const { return bannerUnit_; }
  const std::string& AppOpenAdUnitId() const { return appOpenUnit_; }

 private:
  // Subscribes to the SDK in use and starts it (again after the SDK was replaced).
  void StartSdk();
  void Unsubscribe();
  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void InitializeAppOpenAds();
  // Subscribes `fn` to an event of the SDK in use, for as long as this adapter and that SDK live.
  template <class... A>
  void Subscribe(wr::ads::AdEvent<A...>& event, std::type_identity_t<void (*)(HomeScreen&, const A&...)> fn);

  std::string sdkKey_, interstitialUnit_, rewardedUnit_, bannerUnit_, appOpenUnit_;
  bool live_ = false;
  int sdkListener_ = 0;
  int generation_ = -1;  // the SDK generation the subscriptions below belong to
  std::vector<std::function<void()>> unsubscribe_;
};
