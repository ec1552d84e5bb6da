/*
 * Holds the SDK in use in one function-local registry and drives it from the engine's frame.
 * AdPump calls Pump, which sets the clock, runs the implementation's timers and then delivers the
 * queued events. SetSdk swaps the pointer and raises the generation before it calls the listeners,
 * so they already see the new SDK.
 */
#include "platform/ads/AdSdk.h"

#include "platform/ads/AdSdk_local.h"
#include "platform/ads/DesktopAdSdk.h"
#include "platform/engine/Engine.h"

namespace wr::ads {

const char* ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded";
    case AdFormat::Banner:
      return "Banner";
    case AdFormat::AppOpen:
      return "AppOpen";
  }
  return "?";
}

FormatEvents& AdSdk::events(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return Interstitial;
    case AdFormat::Rewarded:
      return Rewarded;
    case AdFormat::Banner:
      return Banner;
    case AdFormat::AppOpen:
      break;
  }
  return AppOpen;
}

void AdSdk::Pump(double realSeconds) {
  // Set before Update, whose timers may read now().
  now_ = realSeconds;
  Update(realSeconds);
  // Handlers may post more events (a load after a hide); those go out in this pump too, after the rest.
  for (size_t i = 0; i < queue_.size(); ++i) {
    // Moved out before the call, because a handler that posts can make queue_ reallocate. The
    // index loop is needed for the same reason.
    auto event = std::move(queue_[i]);
    event();
  }
  queue_.clear();
}

namespace {

struct Registry {
  std::shared_ptr<AdSdk> sdk;
  int generation = 0;
  std::vector<std::pair<int, std::function<void()>>> listeners;
  int nextListener = 1;
  std::function<void()> adapterFactory;
};

Registry& Reg() {
  static Registry r;
  return r;
}

// Pumps the SDK in use before the frame's fixed steps, on the frame's real time.
class AdPump final : public EngineSystem {
 public:
  void OnInput() override {
    std::shared_ptr<AdSdk> keep = SharedSdk();  // a handler may replace the SDK while it delivers
    if (Engine* e = Engine::Current()) keep->Pump(e->time().unscaledTime);
  }
};

}  // namespace

std::shared_ptr<AdSdk> SharedSdk() {
  Registry& r = Reg();
  if (!r.sdk) r.sdk = std::make_shared<DesktopAdSdk>(DesktopAdSdk::OptionsFromSettings());
  return r.sdk;
}

AdSdk& Sdk() {
  return *SharedSdk();
}

void SetSdk(std::unique_ptr<AdSdk> sdk) {
  Registry& r = Reg();
  if (!sdk) sdk = std::make_unique<DesktopAdSdk>(DesktopAdSdk::OptionsFromSettings());
  r.sdk = std::shared_ptr<AdSdk>(std::move(sdk));
  ++r.generation;
  // Iterates over a copy, so a listener may add or remove listeners while it runs.
  auto listeners = r.listeners;
  for (auto& [id, fn] : listeners) fn();
}

int SdkGeneration() {
  return Reg().generation;
}

int AddSdkChangedListener(std::function<void()> listener) {
  Registry& r = Reg();
  r.listeners.push_back({r.nextListener, std::move(listener)});
  return r.nextListener++;
}

void RemoveSdkChangedListener(int id) {
  auto& l = Reg().listeners;
  for (auto it = l.begin(); it != l.end(); ++it)
    if (it->first == id) {
      l.erase(it);
      return;
    }
}

void InstallPump(Engine& engine) {
  // Calling this again for the same engine reuses its pump.
  engine.GetOrCreateSystem<AdPump>(SystemOrder::Ads);
}

void SetAdapterFactory(std::function<void()> factory) {
  Reg().adapterFactory = std::move(factory);
}

void RunAdapterFactory() {
  if (Reg().adapterFactory) Reg().adapterFactory();
}

}  // namespace wr::ads
