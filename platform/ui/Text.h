#pragma once
// A text label in its box. fontSize is in canvas units (the height of a line is about 1.2 x fontSize);
// text wraps at the box's width unless horizontalOverflow is Overflow, and may use "\n".
#include <string>

#include "platform/engine/Reflection.h"
#include "platform/graphics/TextAnchor.h"
#include "platform/ui/Graphic.h"

namespace wr {

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 48;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  float lineSpacing = 1;
  float outlineWidth = 0;  // canvas units
  Color outlineColor{0, 0, 0, 0.6f};
  Vector2 shadowOffset{0, 0};  // canvas units; (0, 0) for none
  Color shadowColor{0, 0, 0, 0.35f};

  Text() { raycastTarget = false; }
};

template <>
struct EnumTraits<HorizontalWrapMode> {
  static constexpr std::array names = {"Wrap", "Overflow"};
};

}  // namespace wr
