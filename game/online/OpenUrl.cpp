/*
 * Opens a link's page and turns the focus change that follows into a reward request. VisitUrl arms
 * isVisiting, OnApplicationFocus sends the request through the controller, and Granted stores the
 * confirmed reward under url, where Awake finds it to restore the check mark.
 */
#include "game/online/OpenUrl.h"

#include "game/online/PlayfabGameController.h"
#include "game/online/Toast.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"

using namespace wr;

void OpenUrl::Awake() {
  playfabGameController = PlayfabGameController::Instance;
  if (GameObject* check = checkImage.get())
    check->SetActive(!url.empty() && PlayerPrefs::GetInt(url, 0) == 1);
}

void OpenUrl::VisitUrl() {
  if (url.empty()) {
    Log::Warning("This link button has no address");
    return;
  }
  if (!Open(url)) return;
  if (isRewarding) isVisiting = true;
}

bool OpenUrl::Open(const std::string& address) {
  if (device::Services().OpenURL(address)) return true;
  Toast::Notice(kNoBrowserNotice);
  return false;
}

// The focus argument is ignored, so leaving the app and coming back both land here.
void OpenUrl::OnApplicationFocus(bool /*hasFocus*/) {
  if (!isVisiting) return;
  if (PlayerPrefs::GetInt(url, 0) == 1) {
    isVisiting = false;
    if (GameObject* check = checkImage.get()) check->SetActive(true);
    Log::Info("Share Reward: Already Granted");
    return;
  }
  // Coming back before the answer arrives is a second focus change; this keeps it from sending a
  // second request.
  if (claiming_) return;
  PlayfabGameController* c = PlayfabGameController::Instance.get();
  // isVisiting stays set here, so the next focus change tries again.
  if (!c) return;
  if (GameObject* check = checkImage.get()) check->SetActive(false);
  claiming_ = true;
  // The button may be gone when the answer comes, so the handler checks this handle before
  // touching it.
  Ref<OpenUrl> self = this;
  c->GrantShareReward(url, [self](bool granted, bool alreadyGranted) {
    OpenUrl* link = self.get();
    if (!link) return;
    link->claiming_ = false;
    link->isVisiting = false;
    if (granted || alreadyGranted) link->Granted(granted);
  });
}

void OpenUrl::Granted(bool now) {
  PlayerPrefs::SetInt(url, 1);
  if (GameObject* check = checkImage.get()) check->SetActive(true);
  Log::Info(now ? "Share Reward: Granted" : "Share Reward: Already Granted");
}

WR_COMPONENT(OpenUrl, t) {
  t.field("url", &OpenUrl::url);
  t.field("isRewarding", &OpenUrl::isRewarding);
  t.field("checkImage", &OpenUrl::checkImage);
  t.getter("isVisiting", [](const OpenUrl& o) { return o.isVisiting; });
  t.getter("claiming", [](const OpenUrl& o) { return o.claiming(); });
  t.method("VisitUrl", &OpenUrl::VisitUrl);
}
