#pragma once
// The procedural pictures behind sprite names (see SpriteRenderer for the list): white shapes meant to be
// tinted, and a few coloured icons. Drawn with 4 x 4 supersampling for smooth edges.
#include <string_view>

#include "platform/render/RgbaImage.h"

namespace wr {

class SpriteShapes {
 public:
  // False when the name is not a procedural picture.
  static bool Make(std::string_view name, RgbaImage& out);
};

}  // namespace wr
