/*
 * Runs the rating popup from its opening to the stored answer. Open resets the stars and buttons
 * and slides the panel in, StarClick chooses which leaving button appears, and RateClick and
 * ThankYouClick both go through Rated before closing. Close alone stores nothing, so the popup can
 * be offered again.
 */
#include "game/screens/RatePopHandler.h"

#include "game/ads/AdManager.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
void Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

std::string ApplicationId() {
  return Config::GetString("ads.applicationId", "com.wrigglo.snake3d");
}

// The flag is written before the subscribers are called, so they already see it set. It is a
// string because levelcompleteui::callratepopup compares it with "false".
void Rated() {
  PlayerPrefs::SetString("IsRated", "true");
  if (RatePopHandler::RateSuccessCallBack.hasSubscribers()) RatePopHandler::RateSuccessCallBack.Raise();
}
}  // namespace

void RatePopHandler::Awake() {
  instance = this;
  // The object hides itself once the instance is known; Open makes it visible again.
  gameObject()->SetActive(false);
}

void RatePopHandler::Open() {
  gameObject()->SetActive(true);
  for (auto& s : FillStars) Show(s, false);
  Show(ThankYouBtn, false);
  Show(RateBtn, false);
  if (AdManager* ads = AdManager::Instance())
    if (Text* d = Desc.get()) d->text = ads->Ratetext;
  if (Transform* p = PopUp.get()) {
    // A slide left over from an earlier opening would otherwise keep moving the same panel.
    Tweens::Kill(p);
    // The resting place is set first, because From() makes the tween start at the given offset and
    // end where the panel stands: y goes from 1000 to 0 in 0.4 seconds.
    p->set_localPosition({0, 0, 0});
    Tweens::MoveLocal(p, {0, 1000, 0}, 0.4f).From().SetEase(Ease::Spring);
  }
}

void RatePopHandler::StarClick(int StarCount) {
  // Both buttons are hidden first, so going from five stars to two swaps them instead of showing
  // both.
  Show(RateBtn, false);
  Show(ThankYouBtn, false);
  // Lights the stars from the first up to the one tapped. The second bound allows a list shorter
  // than the count.
  for (int i = 0; i < StarCount && i < static_cast<int>(FillStars.size()); ++i)
    Show(FillStars[static_cast<size_t>(i)], true);
  Show(StarCount >= 4 ? RateBtn : ThankYouBtn, true);
}

void RatePopHandler::RateClick() {
  Rated();
  const std::string id = ApplicationId();
  // The store app takes the market link; where there is none (a desktop), the store's web page opens.
  if (!device::Services().OpenURL("market://details?id=" + id)) {
    const std::string web =
        Config::GetString("ads.storeUrl", "https://play.google.com") + "/store/apps/details?id=" + id;
    if (!device::Services().OpenURL(web)) Log::Warning("The store page could not be opened: " + web);
  }
  Close();
}

void RatePopHandler::ThankYouClick() {
  Rated();
  Close();
}

void RatePopHandler::Close() {
  gameObject()->SetActive(false);
}

WR_COMPONENT(RatePopHandler, t) {
  // Reads as the number of times the notification was raised.
  t.getter("RateSuccessCallBack",
           [](const RatePopHandler&) { return RatePopHandler::RateSuccessCallBack.raisedCount(); });
  t.field("PopUp", &RatePopHandler::PopUp);
  t.field("FillStars", &RatePopHandler::FillStars);
  t.field("RateBtn", &RatePopHandler::RateBtn);
  t.field("ThankYouBtn", &RatePopHandler::ThankYouBtn);
  t.field("Desc", &RatePopHandler::Desc);
  t.method("Open", &RatePopHandler::Open);
  t.method("StarClick", &RatePopHandler::StarClick);
  t.method("RateClick", &RatePopHandler::RateClick);
  t.method("ThankYouClick", &RatePopHandler::ThankYouClick);
  t.method("Close", &RatePopHandler::Close);
  t.instance([] { return RatePopHandler::instance.get(); });
}
