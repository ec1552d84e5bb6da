/*
 * Records what the game asks for in `calls` and queues the matching events with Post, so no
 * handler runs inside the call that caused it. Readiness and unit names change at once, while the
 * events about them wait for the next Pump. ShowAd builds on the same Reward, Hide, PayRevenue and
 * FailDisplay that a test calls by hand.
 */
#include "platform/ads/ScriptedAdSdk.h"

#include "platform/base/Log.h"

namespace wr::ads {

ScriptedAdSdk::ScriptedAdSdk(Options options) : options_(options) {}

// Callers run this while building the queued lambda, so the event keeps the unit of that moment
// even if a later load replaces it before the Pump.
AdInfo ScriptedAdSdk::Info(AdFormat f, double revenue) const {
  return AdInfo{units_[Index(f)], f, "Scripted", revenue};
}

void ScriptedAdSdk::SetSdkKey(std::string key) {
  // The list gets the bare call name, not the key.
  calls.push_back("SetSdkKey");
  sdkKey_ = std::move(key);
  Log::RegisterSecret(sdkKey_);
}

void ScriptedAdSdk::InitializeSdk() {
  calls.push_back("InitializeSdk");
  // IsInitialized stays false until the queued step runs, just before the event.
  Post([this] {
    initialized_ = true;
    OnSdkInitialized.Raise();
  });
}

void ScriptedAdSdk::LoadAd(AdFormat format, const std::string& adUnitId) {
  calls.push_back(std::string("Load ") + ToString(format) + " " + adUnitId);
  units_[Index(format)] = adUnitId;
  if (options_.autoLoad) AnswerLoad(format, fill_[Index(format)]);
}

bool ScriptedAdSdk::IsAdReady(AdFormat format, const std::string& adUnitId) const {
  // A format with no unit yet matches any id, so SetReady alone is enough for a first show.
  return ready_[Index(format)] && (units_[Index(format)].empty() || units_[Index(format)] == adUnitId);
}

void ScriptedAdSdk::ShowAd(AdFormat format, const std::string& adUnitId) {
  calls.push_back(std::string("Show ") + ToString(format) + " " + adUnitId);
  if (!IsAdReady(format, adUnitId)) {
    FailDisplay(format);
    return;
  }
  // Set before Info is taken below, so the events name the shown unit.
  units_[Index(format)] = adUnitId;
  // A second show without a new load or SetReady fails.
  ready_[Index(format)] = false;
  Post([this, format, info = Info(format)] { events(format).OnAdDisplayed.Raise(info); });
  PayRevenue(format, 0.01);
  if (!options_.autoPlay) return;
  if (format == AdFormat::Rewarded) Reward(format);
  Hide(format);
}

void ScriptedAdSdk::CreateBanner(const std::string& adUnitId, BannerPosition, Color) {
  calls.push_back("CreateBanner " + adUnitId);
  units_[Index(AdFormat::Banner)] = adUnitId;
  if (options_.autoLoad) AnswerLoad(AdFormat::Banner, fill_[Index(AdFormat::Banner)]);
}

void ScriptedAdSdk::ShowBanner(const std::string& adUnitId) {
  calls.push_back("ShowBanner " + adUnitId);
  bannerShown_ = true;
}

void ScriptedAdSdk::HideBanner(const std::string& adUnitId) {
  calls.push_back("HideBanner " + adUnitId);
  bannerShown_ = false;
}

void ScriptedAdSdk::SetReady(AdFormat format, bool ready) {
  ready_[Index(format)] = ready;
  // ShowAd clears ready_ but not this, so with autoLoad the next load fills again.
  fill_[Index(format)] = ready;
}

void ScriptedAdSdk::AnswerLoad(AdFormat format, bool filled, int errorCode) {
  if (filled) {
    // Ready at once, before the loaded event arrives; a failed load leaves readiness as it was.
    ready_[Index(format)] = true;
    Post([this, format, info = Info(format)] { events(format).OnAdLoaded.Raise(info); });
  } else {
    Post([this, format, unit = units_[Index(format)], errorCode] {
      events(format).OnAdLoadFailed.Raise(unit, AdError{errorCode, "Scripted load failure"});
    });
  }
}

void ScriptedAdSdk::FailDisplay(AdFormat format, int errorCode) {
  Post([this, format, info = Info(format), errorCode] {
    events(format).OnAdDisplayFailed.Raise(info, AdError{errorCode, "Scripted display failure"});
  });
}

void ScriptedAdSdk::Click(AdFormat format) {
  Post([this, format, info = Info(format)] { events(format).OnAdClicked.Raise(info); });
}

void ScriptedAdSdk::Reward(AdFormat format) {
  Post([this, format, info = Info(format)] {
    events(format).OnAdReceivedReward.Raise(info, AdReward{"coins", 1});
  });
}

void ScriptedAdSdk::Hide(AdFormat format) {
  Post([this, format, info = Info(format)] { events(format).OnAdHidden.Raise(info); });
}

void ScriptedAdSdk::PayRevenue(AdFormat format, double revenue) {
  Post([this, format, info = Info(format, revenue)] { events(format).OnAdRevenuePaid.Raise(info); });
}

// Matches at the start only, so "Load" does not count "Show" calls, and an empty prefix counts all
// calls.
int ScriptedAdSdk::Count(const std::string& prefix) const {
  int n = 0;
  for (const auto& c : calls)
    if (c.rfind(prefix, 0) == 0) ++n;
  return n;
}

}  // namespace wr::ads
