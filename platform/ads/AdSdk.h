#pragma once
// The ad-mediation SDK as the game sees it: start-up with the SDK key, one ad per unit of the interstitial,
// rewarded and app-open formats (load, ready query, show), a banner, and the SDK's events per format.
//
// Events never run inside the call that causes them: an implementation posts them, and Pump() delivers them
// on the main thread, in the order they were posted, once per frame (the AdPump engine system calls it
// before the frame's fixed steps). So a handler may call back into the SDK, load or show freely.
//
// One SDK is in use at a time (Sdk()); the desktop stand-in until SetSdk replaces it (the scripted double in
// tests and scenario scripts, a device SDK on phones).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace wr {
class Engine;
}

namespace wr::ads {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };
const char* ToString(AdFormat format);  // "Interstitial", "Rewarded", "Banner", "AppOpen"

struct AdInfo {
  std::string adUnitId;
  AdFormat format = AdFormat::Interstitial;
  std::string networkName;  // the network that filled the ad
  double revenue = 0;       // US dollars; set on revenue-paid events
};

struct AdError {
  int code = 0;  // the SDK's error code (204: no fill, -24: not ready)
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// A list of handlers. Add returns an id for Remove; removing an unknown id does nothing. Raise calls the
// handlers present when it starts, in the order they were added; one removed meanwhile is skipped.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(const Args&...)>;
  int Add(Handler handler) {
    handlers_.push_back({next_, std::make_shared<Handler>(std::move(handler))});
    return next_++;
  }
  void Remove(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->first == id) {
        *it->second = nullptr;
        handlers_.erase(it);
        return;
      }
  }
  void Raise(const Args&... args) const {
    auto snapshot = handlers_;
    for (auto& [id, handler] : snapshot)
      if (*handler) (*handler)(args...);
  }
  size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, std::shared_ptr<Handler>>> handlers_;
  int next_ = 1;
};

// The events of one format. Banners raise loaded, load failed, clicked and revenue paid; the full-screen
// formats raise all but the reward, which only rewarded ads raise.
struct FormatEvents {
  AdEvent<AdInfo> OnAdLoaded;
  AdEvent<std::string, AdError> OnAdLoadFailed;  // the ad unit and the error
  AdEvent<AdInfo> OnAdDisplayed;
  AdEvent<AdInfo, AdError> OnAdDisplayFailed;
  AdEvent<AdInfo> OnAdClicked;
  AdEvent<AdInfo> OnAdHidden;
  AdEvent<AdInfo> OnAdRevenuePaid;
  AdEvent<AdInfo, AdReward> OnAdReceivedReward;
};

enum class BannerPosition { BottomCenter, TopCenter };

class AdSdk {
 public:
  virtual ~AdSdk() = default;

  // Start-up: the key, then initialisation; OnSdkInitialized follows at a later Pump.
  virtual void SetSdkKey(std::string key) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;

  // Interstitial, rewarded and app-open ads: one ad per format loads or waits at a time; a load while one
  // is loading, loaded or showing does nothing. Showing an ad that is not ready raises OnAdDisplayFailed.
  virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void ShowAd(AdFormat format, const std::string& adUnitId) = 0;

  void LoadInterstitial(const std::string& unit) { LoadAd(AdFormat::Interstitial, unit); }
  bool IsInterstitialReady(const std::string& unit) const { return IsAdReady(AdFormat::Interstitial, unit); }
  void ShowInterstitial(const std::string& unit) { ShowAd(AdFormat::Interstitial, unit); }
  void LoadRewardedAd(const std::string& unit) { LoadAd(AdFormat::Rewarded, unit); }
  bool IsRewardedAdReady(const std::string& unit) const { return IsAdReady(AdFormat::Rewarded, unit); }
  void ShowRewardedAd(const std::string& unit) { ShowAd(AdFormat::Rewarded, unit); }
  void LoadAppOpenAd(const std::string& unit) { LoadAd(AdFormat::AppOpen, unit); }
  bool IsAppOpenAdReady(const std::string& unit) const { return IsAdReady(AdFormat::AppOpen, unit); }
  void ShowAppOpenAd(const std::string& unit) { ShowAd(AdFormat::AppOpen, unit); }

  // A banner loads when it is created and is drawn while shown.
  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position, Color background) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // Moves the SDK's clock to `realSeconds` (real time: ads run while the game clock is paused) and delivers
  // the events posted since the last call, those posted meanwhile included.
  void Pump(double realSeconds);

  AdEvent<> OnSdkInitialized;
  FormatEvents Interstitial, Rewarded, Banner, AppOpen;
  FormatEvents& events(AdFormat format);

 protected:
  // Timers of the implementation, run by Pump before the events go out.
  virtual void Update(double /*realSeconds*/) {}
  void Post(std::function<void()> event) { queue_.push_back(std::move(event)); }
  // The time of the latest Pump.
  double now() const { return now_; }

 private:
  std::vector<std::function<void()>> queue_;
  double now_ = 0;
};

// The SDK in use: a desktop stand-in made from the settings until SetSdk replaces it.
AdSdk& Sdk();
// Replaces the SDK (null: a fresh desktop stand-in) and tells the listeners, which subscribe to the new
// one. The old SDK stays alive until the events it is delivering are out.
void SetSdk(std::unique_ptr<AdSdk> sdk);
// Counts SetSdk calls, so a subscriber can tell whether its subscriptions still belong to Sdk().
int SdkGeneration();
int AddSdkChangedListener(std::function<void()> listener);
void RemoveSdkChangedListener(int id);

// Makes the engine pump the SDK in use at the start of every frame.
void InstallPump(Engine& engine);

// The game's side of the scenario step "ads": run after the step switched to the scripted SDK, so that a
// game without an ad adapter in its scene (a script that starts in the level scene) gets one.
void SetAdapterFactory(std::function<void()> factory);
// Adds the scenario step "ads" (the scripted SDK with the given readiness) to the script hooks.
void RegisterAdsScriptStep();

}  // namespace wr::ads
