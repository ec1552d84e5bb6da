#pragma once
// Where text sits in its box (UI labels) or relative to its origin (3D texts).
#include <array>

#include "platform/engine/Reflection.h"

namespace wr {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// 0 left, 1 centre, 2 right / 0 upper, 1 middle, 2 lower.
inline int HorizontalOf(TextAnchor a) {
  return static_cast<int>(a) % 3;
}
inline int VerticalOf(TextAnchor a) {
  return static_cast<int>(a) / 3;
}

template <>
struct EnumTraits<TextAnchor> {
  static constexpr std::array names = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                       "MiddleLeft", "MiddleCenter", "MiddleRight",
                                       "LowerLeft",  "LowerCenter",  "LowerRight"};
};

}  // namespace wr
