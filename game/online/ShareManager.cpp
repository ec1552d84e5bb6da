/*
 * Builds invitation texts from the settings and the player's code and hands them to the device's
 * clipboard and share sheet. Both button handlers work in the same order: clipboard first, then
 * the share sheet, then a notice.
 */
#include "game/online/ShareManager.h"

#include "game/online/PlayfabGameController.h"
#include "game/online/ReferralCodeDemo.h"
#include "game/online/Toast.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"

using namespace wr;

namespace {
constexpr const char* kProductName = "Wrigglo 3D";
constexpr const char* kChooserTitle = "Share via";
}  // namespace

// The store setting must come without a trailing slash, because the path added here begins with
// one.
std::string ShareManager::StorePageLink() {
  return Config::GetString("ads.storeUrl", "https://play.google.com") +
         "/store/apps/details?id=" + Config::GetString("ads.applicationId", "com.wrigglo.snake3d");
}

std::string ShareManager::ReferralMessage(const std::string& code) {
  return std::string("Install ") + kProductName +
         " now and earn 50 sats! Use my referral code on sign up and claim reward.\nReferral code: " + code +
         "\nAvailable now on Android: " + StorePageLink() + "\nComing Soon on iOS";
}

std::string ShareManager::PlayerCode() {
  // A missing controller, or a referral component of another type, ends as a null pointer here and
  // so as an empty code.
  const PlayfabGameController* c = PlayfabGameController::Instance.get();
  const auto* referral = c ? dynamic_cast<const ReferralCodeDemo*>(c->ReferralCode.get()) : nullptr;
  return referral ? referral->referralCode : std::string();
}

void ShareManager::ShareCode() {
  // Read once, so the clipboard and the message carry the same code.
  const std::string code = PlayerCode();
  device::Services().SetClipboard(code);
  ShareTextAndURL(ReferralMessage(code));
  Toast::Notice(kCodeCopied);
}

void ShareManager::ShareBtn() {
  device::Services().SetClipboard(StorePageLink());
  ShareTextAndURL(std::string("Hello, This is ") + kProductName, StorePageLink());
  Toast::Notice(kLinkCopied);
}

void ShareManager::ShareTextAndURL(std::string text) {
  Log::Info(text);
  device::Services().Share(text, kChooserTitle);
}

void ShareManager::ShareTextAndURL(std::string text, std::string url) {
  Log::Info(text + " " + url);
  // The blank line sets the link apart from the text; the log keeps both on one line.
  device::Services().Share(text + "\n\n" + url, kChooserTitle);
}

WR_COMPONENT(ShareManager, t) {
  t.method("ShareCode", &ShareManager::ShareCode);
  t.method("ShareBtn", &ShareManager::ShareBtn);
  // The cast picks the one-argument overload, since the bare name is ambiguous. The two-argument
  // form is not registered.
  t.method("ShareTextAndURL",
           static_cast<void (ShareManager::*)(std::string)>(&ShareManager::ShareTextAndURL));
}
