/*
 * Fills a loading slider over a set time, then asks for the opening ad and fires AfterLoading.
 * Each time the object is enabled the run starts again from zero, and Update moves it on until
 * isFilling is cleared.
 */
#include "game/screens/ImageFillController.h"

#include "game/ads/HomeScreen.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Slider.h"

using namespace wr;

void ImageFillController::OnEnable() {
  initialFillValue = 0;
  if (Slider* s = fillSlider.get()) s->set_value(0);
  isFilling = true;
  fillStartTime = static_cast<float>(Time::time());
}

void ImageFillController::Update() {
  Slider* s = fillSlider.get();
  if (!isFilling || !s || s->value() == targetFillValue) return;
  const float elapsed = static_cast<float>(Time::time()) - fillStartTime;
  // A filling time of zero or less counts as finished at once, which also avoids dividing by zero.
  // With a time of 4, a target of 1 and one second gone, the slider stands at 0.25.
  const float t = fillingTime > 0 ? Mathf::Clamp01(elapsed / fillingTime) : 1.0f;
  s->set_value(initialFillValue + (targetFillValue - initialFillValue) * t);
  if (elapsed >= fillingTime) {
    // Sets the exact target, so rounding in the interpolation cannot leave the slider just short
    // of it.
    s->set_value(targetFillValue);
    if (HomeScreen* h = HomeScreen::instance.get()) h->ShowOpenAd();
    AfterLoading.Invoke();
    Log::Info("SHOW OPEN");
    isFilling = false;
  }
}

void ImageFillController::ShowBanner() {
  if (HomeScreen* h = HomeScreen::instance.get()) h->ShowBanner();
  gameObject()->SetActive(false);
}

WR_COMPONENT(ImageFillController, t) {
  t.getter("fillStartTime", [](const ImageFillController& f) { return f.fillStartTime; });
  t.field("fillSlider", &ImageFillController::fillSlider);
  t.field("targetFillValue", &ImageFillController::targetFillValue);
  t.field("fillingTime", &ImageFillController::fillingTime);
  t.field("initialFillValue", &ImageFillController::initialFillValue);
  t.field("isFilling", &ImageFillController::isFilling);
  t.field("AfterLoading", &ImageFillController::AfterLoading);
  t.method("ShowBanner", &ImageFillController::ShowBanner);
}
