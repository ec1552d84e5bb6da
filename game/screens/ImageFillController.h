#pragma once
// A loading bar: fills from 0 to its target over `fillingTime` seconds each time it is shown, then shows the
// app-open ad (or the banner) and runs its after-loading actions, once.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

namespace wr {
class Slider;
}

class ImageFillController : public wr::Component {
 public:
  wr::Ref<wr::Slider> fillSlider;
  float targetFillValue = 1;
  float fillingTime = 2;  // seconds
  float initialFillValue = 0;
  float fillStartTime = 0;  // game seconds when the filling began
  bool isFilling = false;
  wr::CallList AfterLoading;

  void OnEnable() override;
  void Update() override;
  // Shows the banner and hides this bar.
  void ShowBanner();
};
