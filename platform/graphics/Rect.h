#pragma once
// An axis-aligned rectangle: position of the lower-left corner and size.
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace wr {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  bool Contains(const Vector2& p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Scene data: [x, y, width, height].
template <>
struct CodecOf<Rect> {
  static const ValueCodec& get();
};

}  // namespace wr
