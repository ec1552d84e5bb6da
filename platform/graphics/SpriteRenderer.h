#pragma once
// A flat picture in the 3D scene, on its object's x/y plane (facing -z), `size` world units wide and high
// before the object's scale. Sprite names are procedural pictures drawn by the renderer ("circle", "ring",
// "star", "soft", "square", "rounded", "heart", "diamond", "triangle", "coin", "key", "chest", "gem",
// "sats", "cash", "keyslot", "arrow", "check", "cross") or image files under assets/ ("sprites/logo.png"). ""
// is a white square.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/graphics/Tintable.h"

namespace wr {

class SpriteRenderer : public Component, public Tintable {
 public:
  std::string sprite;
  Color color{1, 1, 1, 1};
  Vector2 size{1, 1};
  bool flipX = false, flipY = false;
  int sortingOrder = 0;  // among sprites and particles: higher draws later
  bool receiveShadows = false;
  bool castShadows = false;

  Color tint() const override { return color; }
  void set_tint(const Color& c) override { color = c; }
};

}  // namespace wr
