#pragma once
// Clips what is drawn below its object to its box, and taps outside the box do not reach what lies below
// it (the viewport of a scroll list). The box should stay upright (no rotation).
#include "platform/engine/Component.h"
#include "platform/graphics/Rect.h"

namespace wr {

class RectMask2D : public Component {
 public:
  // The screen rectangle (pixels) that everything below `go` is clipped to; false when nothing clips it.
  static bool ClipRectOf(const GameObject* go, Rect& out);
};

}  // namespace wr
