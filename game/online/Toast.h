#pragma once
// The notice service of the online screens. Each one that is created becomes Toast::Instance (the
// last one wins) and forwards notices to its panel controller.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class ToastUIController;

class Toast : public wr::Component {
 public:
  static wr::Ref<Toast> Instance() { return instance_; }

  wr::Ref<ToastUIController> toastUIController;

  void Awake() override;
  void Start() override;
  // A link the browser did not take after all gets the same notice as one that could not start.
  void Update() override;
  // popupType 0: the small notice panel, 1: the pop-up panel.
  void ShowAndroidToastMessage(std::string message, int popupType);
  // The small notice through the current instance; a log line when the scene has none.
  static void Notice(const std::string& message);

 private:
  static inline wr::Ref<Toast> instance_;
};
