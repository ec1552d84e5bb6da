#pragma once
// Easing curves shared by the tweens and the animator: each maps the normalised time t in 0..1 to a
// progress value (0 at t = 0, 1 at t = 1; the back, elastic and spring curves overshoot in between).
#include <array>

#include "platform/engine/Reflection.h"

namespace wr {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  Spring,  // a damped overshoot that settles on the end value
};

// t is clamped to 0..1.
float Evaluate(Ease ease, float t);

template <>
struct EnumTraits<Ease> {
  static constexpr std::array names = {"Linear",      "InSine",    "OutSine",    "InOutSine", "InQuad",
                                       "OutQuad",     "InOutQuad", "InCubic",    "OutCubic",  "InOutCubic",
                                       "InBack",      "OutBack",   "InOutBack",  "InBounce",  "OutBounce",
                                       "InOutBounce", "InElastic", "OutElastic", "Spring"};
};

}  // namespace wr
