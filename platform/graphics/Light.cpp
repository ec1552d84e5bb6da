/*
 * Finds the light in the current engine, derives its direction from the object's transform and
 * lists the light's fields for scene data. Without a current engine the lookup gives null.
 */
#include "platform/graphics/Light.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

namespace wr {

Light* Light::main() {
  Engine* e = Engine::Current();
  return e ? e->FindObjectOfType<Light>() : nullptr;
}

Vector3 Light::direction() const {
  return transform()->forward();
}

WR_COMPONENT(Light, t) {
  t.field("lightType", &Light::type);  // "type" names the component in scene data
  t.field("color", &Light::color);
  t.field("intensity", &Light::intensity);
  t.field("shadows", &Light::shadows);
  t.field("shadowStrength", &Light::shadowStrength);
}

}  // namespace wr
