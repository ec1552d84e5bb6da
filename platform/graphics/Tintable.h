#pragma once
// Anything drawn with one tint colour (UI images and texts, canvas groups, sprites, 3D texts). Tweens and
// animator states fade and recolour through this, so they need not know the widget types.
#include "platform/engine/Math.h"

namespace wr {

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color tint() const = 0;
  virtual void set_tint(const Color& c) = 0;
};

}  // namespace wr
