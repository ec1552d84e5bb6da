#pragma once
// Shows a notice in one of the two panels of the online screens: type 0 the small notice panel
// (`toastUI`), type 1 the pop-up panel (`PopUpUI`); any other type shows nothing. The panels stay up
// until the screen hides them (their close buttons).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class ToastUI;

class ToastUIController : public wr::Component {
 public:
  wr::Ref<ToastUI> toastUI;  // notice type 0
  wr::Ref<ToastUI> PopUpUI;  // notice type 1

  void ShowPopup(std::string infoMessage, int popupType);

  // The notices shown in this run of the app, oldest first (the latest kHistoryLength), for the
  // scenario runner's device snapshot.
  static const std::vector<std::string>& History();
  static void ClearHistory();
  static constexpr size_t kHistoryLength = 64;
};
