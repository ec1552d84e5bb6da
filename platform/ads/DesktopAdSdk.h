#pragma once
// The desktop stand-in for the ad SDK. A load is answered `loadDelay` real seconds later, filled with the
// chance `fillRate` (else a load failure with code 204, "No fill"). A shown interstitial, rewarded or
// app-open ad covers the screen with an overlay canvas named "Advertisement": a countdown of
// `viewSeconds` and a close button. The interstitial's close button works once the countdown is over; a
// rewarded ad can be closed at once, and pays its reward only when the countdown ran out first; an app-open
// ad can be closed at once. Tapping the ad's picture is a click. The banner is a strip at the bottom.
// Every event of the SDK interface fires. It keeps its own random sequence, so the game's seeded generator
// is untouched and a scripted run reproduces.
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "platform/ads/AdSdk.h"
#include "platform/engine/Object.h"

namespace wr {
class GameObject;
class Text;
class Button;
}  // namespace wr

namespace wr::ads {

class DesktopAdSdk final : public AdSdk {
 public:
  struct Options {
    double loadDelay = 1.5;    // real seconds from a load request to its answer; usually 0.5..3
    double fillRate = 0.9;     // chance that a load finds an ad, 0..1
    double viewSeconds = 5;    // the overlay's countdown
    uint32_t seed = 20240601;  // the stand-in's own random sequence
  };
  // The options with "ads.loadDelay" and "ads.fillRate" from the settings (out-of-range values are
  // brought into range with a warning).
  static Options OptionsFromSettings();

  explicit DesktopAdSdk(Options options);
  DesktopAdSdk() : DesktopAdSdk(Options{}) {}
  ~DesktopAdSdk() override;

  void SetSdkKey(std::string key) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  void LoadAd(AdFormat format, const std::string& adUnitId) override;
  bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
  void ShowAd(AdFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, BannerPosition position, Color background) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  // The overlay's and the banner's buttons call these (tests too).
  void CloseAd();
  void ClickAd();
  void ClickBanner();

  const Options& options() const { return options_; }
  // The overlay shown now, or null.
  GameObject* overlay() const { return overlay_.get(); }
  GameObject* banner() const { return banner_.get(); }
  bool closeEnabled() const;

 protected:
  void Update(double realSeconds) override;

 private:
  enum class State { Idle, Loading, Ready, Showing };
  struct Slot {
    std::string unit;
    State state = State::Idle;
    double answerAt = 0;
  };
  Slot& SlotOf(AdFormat format);
  const Slot* FindSlot(AdFormat format) const;
  AdInfo Info(AdFormat format, const std::string& unit, double revenue = 0) const;
  bool Fills();
  void BuildOverlay(AdFormat format);
  void BuildBanner(BannerPosition position, Color background);
  void UpdateCountdown();
  double Elapsed() const;  // real seconds the ad on screen has been seen

  Options options_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);  // the overlay's buttons check it
  std::mt19937 rng_;
  std::string sdkKey_;
  bool initialized_ = false;
  bool initializing_ = false;
  Slot slots_[3];  // interstitial, rewarded, app-open

  // The ad on screen.
  Ref<GameObject> overlay_;
  Ref<Text> countdown_;
  Ref<Text> closeLabel_;
  Ref<Button> closeButton_;
  AdFormat showing_ = AdFormat::Interstitial;
  bool isShowing_ = false;
  double shownAt_ = 0;
  bool rewarded_ = false;

  // The banner.
  Ref<GameObject> banner_;
  std::string bannerUnit_;
  State bannerState_ = State::Idle;
  double bannerAnswerAt_ = 0;
  bool bannerWanted_ = false;
  bool bannerPaid_ = false;
};

}  // namespace wr::ads
