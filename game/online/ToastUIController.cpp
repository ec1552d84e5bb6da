/*
 * Chooses the panel for a notice, activates it and records the text in a list shared by all
 * controllers.
 */
#include "game/online/ToastUIController.h"

#include "game/online/ToastUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"

namespace {
std::vector<std::string>& Shown() {
  static std::vector<std::string> shown;
  return shown;
}
}  // namespace

void ToastUIController::ShowPopup(std::string infoMessage, int popupType) {
  ToastUI* panel = popupType == 0 ? toastUI.get() : popupType == 1 ? PopUpUI.get() : nullptr;
  // A notice without a panel is not recorded either.
  if (!panel) return;
  panel->gameObject()->SetActive(true);
  panel->set_infoMessage(infoMessage);
  std::vector<std::string>& shown = Shown();
  // With 64 entries held, the oldest leaves before the new one enters, so the list never exceeds
  // kHistoryLength.
  if (shown.size() >= kHistoryLength) shown.erase(shown.begin());
  shown.push_back(std::move(infoMessage));
}

const std::vector<std::string>& ToastUIController::History() {
  return Shown();
}

void ToastUIController::ClearHistory() {
  Shown().clear();
}

WR_COMPONENT(ToastUIController, t) {
  t.field("toastUI", &ToastUIController::toastUI);
  t.field("PopUpUI", &ToastUIController::PopUpUI);
  t.method("ShowPopup", &ToastUIController::ShowPopup);
}
