/*
 * Passes notices to the panel controller and logs each one first, so a scene without a controller
 * still leaves a trace. Start shows the local title's notice, Update polls the device for links
 * that failed to open, and Notice gives other code a way in through the current instance.
 */
#include "game/online/Toast.h"

#include "game/online/LocalTitle.h"
#include "game/online/OpenUrl.h"
#include "game/online/ToastUIController.h"
#include "platform/base/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"

void Toast::Awake() {
  instance_ = this;
}

void Toast::Start() {
  // Told once per run, on the first screen that can show a pop-up.
  static bool told = false;
  // The controller is tested before the flag is set, so a screen without one leaves the notice for
  // a later Toast.
  if (const std::string notice = LocalTitleNotice(); !notice.empty() && !told && toastUIController.get()) {
    told = true;
    ShowAndroidToastMessage(notice, 1);
  }
}

void Toast::Update() {
  // A replaced instance stays silent here, and several failures found in one poll give a single
  // notice.
  if (instance_.get() == this && wr::device::Services().TakeFailedOpens() > 0)
    ShowAndroidToastMessage(OpenUrl::kNoBrowserNotice, 0);
}

void Toast::ShowAndroidToastMessage(std::string message, int popupType) {
  wr::Log::Info(message + ": " + std::to_string(popupType));
  if (ToastUIController* controller = toastUIController.get())
    controller->ShowPopup(std::move(message), popupType);
}

void Toast::Notice(const std::string& message) {
  if (Toast* toast = instance_.get())
    toast->ShowAndroidToastMessage(message, 0);
  else
    wr::Log::Warning("No notice service to show: " + message);
}

WR_COMPONENT(Toast, t) {
  t.field("ToastUIController", &Toast::toastUIController);
  t.method("ShowAndroidToastMessage", &Toast::ShowAndroidToastMessage);
  t.instance([] { return Toast::Instance().get(); });
}
