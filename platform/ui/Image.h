#pragma once
// A picture in the UI: a sprite (a procedural picture name or an image file, see SpriteRenderer; "" is a
// plain box) tinted by its colour, optionally with rounded corners, a border and a soft shadow, and
// optionally filled only in part (progress bars, radial timers).
#include <string>

#include "platform/engine/Reflection.h"
#include "platform/ui/Graphic.h"

namespace wr {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
enum class FillOrigin { Left = 0, Bottom = 0, Right = 1, Top = 2 };

class Image : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // see FillOrigin
  bool fillClockwise = true;
  bool preserveAspect = false;
  float cornerRadius = 0;  // canvas units; rounded box (with an empty sprite)
  float borderWidth = 0;   // canvas units, drawn inside the box
  Color borderColor{1, 1, 1, 1};
  float shadowSize = 0;  // canvas units of soft drop shadow below the box
  Color shadowColor{0, 0, 0, 0.35f};
  float gradient = 0;  // 0..1: how much lighter the top is than the bottom

  // 0..1; values outside are stored clamped. Only Filled images show a part.
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float v) { fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

 private:
  float fillAmount_ = 1;
};

template <>
struct EnumTraits<ImageType> {
  static constexpr std::array names = {"Simple", "Filled"};
};
template <>
struct EnumTraits<FillMethod> {
  static constexpr std::array names = {"Horizontal", "Vertical", "Radial360"};
};

}  // namespace wr
