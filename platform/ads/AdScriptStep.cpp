// The scenario step "ads": {"rewarded_ready": bool, "interstitial_ready": bool} (either may be left out).
// It switches the running game to the scripted SDK, which answers every load and plays every shown ad
// through at once, with those readiness values; a later "ads" step changes them on the same SDK.
#include <memory>

#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSdk_local.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptHooks.h"

namespace wr::ads {
namespace {

using Json = nlohmann::json;

std::string AdsStep(const Json& arg) {
  if (!arg.is_object())
    return "\"ads\" takes {\"rewarded_ready\": true|false, \"interstitial_ready\": true|false}";
  struct Key {
    const char* name;
    AdFormat format;
  };
  const Key keys[] = {{"rewarded_ready", AdFormat::Rewarded},
                      {"interstitial_ready", AdFormat::Interstitial},
                      {"app_open_ready", AdFormat::AppOpen}};
  for (auto it = arg.begin(); it != arg.end(); ++it) {
    bool known = false;
    for (const Key& k : keys) known = known || it.key() == k.name;
    if (!known) return "\"ads\" has no setting '" + it.key() + "'";
    if (!it.value().is_boolean()) return "\"ads\": '" + it.key() + "' takes true or false";
  }
  // A later step changes the SDK an earlier step installed; any other SDK (a test's own double included) is
  // replaced.
  static int installed = -1;
  auto* scripted = installed == SdkGeneration() ? dynamic_cast<ScriptedAdSdk*>(&Sdk()) : nullptr;
  std::unique_ptr<ScriptedAdSdk> fresh;
  if (!scripted) {
    fresh = std::make_unique<ScriptedAdSdk>(ScriptedAdSdk::Options{.autoLoad = true, .autoPlay = true});
    scripted = fresh.get();
  }
  for (const Key& k : keys)
    if (arg.contains(k.name)) scripted->SetReady(k.format, arg[k.name].get<bool>());
  if (fresh) {
    SetSdk(std::move(fresh));
    installed = SdkGeneration();
    RunAdapterFactory();
  }
  if (Engine* e = Engine::Current()) InstallPump(*e);
  return "";
}

}  // namespace

void RegisterAdsScriptStep() {
  ScriptHooks::Register("ads", AdsStep);
}
}  // namespace wr::ads
