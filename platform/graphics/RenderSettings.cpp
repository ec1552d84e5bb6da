/*
 * Finds or creates the scene's fog and ambient settings, works out fog cover by distance, and
 * registers the fields as scene data.
 */
#include "platform/graphics/RenderSettings.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

namespace wr {

RenderSettings* RenderSettings::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindObjectOfType<RenderSettings>() : nullptr;
}

RenderSettings& RenderSettings::Active() {
  if (RenderSettings* s = Find()) return *s;
  static RenderSettings noEngine;
  Engine* e = Engine::Current();
  if (!e) return noEngine;
  return *e->CreateGameObject("RenderSettings")->AddComponent<RenderSettings>();
}

// Works out the visible share first, then inverts it. Linear from 0 to 300 at d = 75 leaves 225 /
// 300 = 0.75 visible, so 0.25 fog. Clamping covers points before the start or past the end.
float RenderSettings::FogAmount(float d) const {
  if (!fog) return 0;
  float visible = 1;
  switch (fogMode) {
    case FogMode::Linear:
      visible =
          fogEndDistance > fogStartDistance ? (fogEndDistance - d) / (fogEndDistance - fogStartDistance) : 0;
      break;
    case FogMode::Exponential:
      visible = std::exp(-fogDensity * d);
      break;
    case FogMode::ExponentialSquared:
      visible = std::exp(-(fogDensity * d) * (fogDensity * d));
      break;
  }
  return 1 - Mathf::Clamp01(visible);
}

WR_COMPONENT(RenderSettings, t) {
  t.field("fog", &RenderSettings::fog);
  t.field("fogColor", &RenderSettings::fogColor);
  t.field("fogMode", &RenderSettings::fogMode);
  t.field("fogDensity", &RenderSettings::fogDensity);
  t.field("fogStartDistance", &RenderSettings::fogStartDistance);
  t.field("fogEndDistance", &RenderSettings::fogEndDistance);
  t.field("ambientLight", &RenderSettings::ambientLight);
  t.field("ambientIntensity", &RenderSettings::ambientIntensity);
}

}  // namespace wr
