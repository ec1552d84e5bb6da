#pragma once
// Text standing in the 3D scene on its object's x/y plane (facing -z), like a sign.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/graphics/TextAnchor.h"
#include "platform/graphics/Tintable.h"

namespace wr {

class TextMesh : public Component, public Tintable {
 public:
  std::string text;
  float characterSize = 0.1f;  // with fontSize: one line is characterSize x fontSize world units high
  int fontSize = 10;
  Color color{1, 1, 1, 1};
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool bold = true;

  // World units of one line of text.
  float lineHeight() const { return characterSize * static_cast<float>(fontSize); }
  Color tint() const override { return color; }
  void set_tint(const Color& c) override { color = c; }
};

}  // namespace wr
