#pragma once
// The ad SDK double for tests and scenario scripts. It records what the game asks for and answers what the
// test or script says; its answers are events like the real SDK's, delivered at the next Pump.
//
// Readiness is set per format (SetReady). Showing a ready ad uses it up (not ready until a load answers)
// and raises displayed and revenue paid; showing one that is not ready raises display failed. Everything
// else is up to the test: AnswerLoad, Hide, Reward, Click, FailDisplay. With `autoLoad` every load is
// answered at once (filled when the format's readiness was set to true); with `autoPlay` every shown ad
// plays through at once (displayed, revenue paid, the reward for rewarded ads, hidden). The scenario
// step "ads" uses both, so a script sees ads that are always (or never) there.
#include <string>
#include <vector>

#include "platform/ads/AdSdk.h"

namespace wr::ads {

class ScriptedAdSdk final : public AdSdk {
 public:
  struct Options {
    bool autoLoad = false;
    bool autoPlay = false;
  };
  explicit ScriptedAdSdk(Options options);
  ScriptedAdSdk() : ScriptedAdSdk(Options{}) {}

  void SetSdkKey(std::string key) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  void LoadAd(AdFormat format, const std::string& adUnitId) override;
  bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
  void ShowAd(AdFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, BannerPosition position, Color background) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  // What the ad on each format is now; with autoLoad, also what later loads find.
  void SetReady(AdFormat format, bool ready);
  bool ready(AdFormat format) const { return ready_[Index(format)]; }

  // Answers, raised at the next Pump. A filled load makes the format ready.
  void AnswerLoad(AdFormat format, bool filled, int errorCode = 204);
  void FailDisplay(AdFormat format, int errorCode = -24);
  void Click(AdFormat format);
  void Reward(AdFormat format = AdFormat::Rewarded);
  void Hide(AdFormat format);
  void PayRevenue(AdFormat format, double revenue);

  // What the game asked for, in order: "SetSdkKey", "InitializeSdk", "Load <format> <unit>",
  // "Show <format> <unit>", "CreateBanner <unit>", "ShowBanner <unit>", "HideBanner <unit>".
  std::vector<std::string> calls;
  // The number of calls that start with `prefix` ("Load Rewarded").
  int Count(const std::string& prefix) const;
  const std::string& sdkKey() const { return sdkKey_; }
  bool bannerShown() const { return bannerShown_; }
  // The unit of each format's latest load or banner.
  const std::string& unit(AdFormat format) const { return units_[Index(format)]; }

 private:
  static int Index(AdFormat f) { return static_cast<int>(f); }
  AdInfo Info(AdFormat f, double revenue = 0) const;

  Options options_;
  std::string sdkKey_;
  bool initialized_ = false;
  bool ready_[4] = {false, false, false, false};
  bool fill_[4] = {false, false, false, false};
  std::string units_[4];
  bool bannerShown_ = false;
};

}  // namespace wr::ads
