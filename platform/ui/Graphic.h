#pragma once
// Base of the drawn UI widgets (Image, Text): a colour, and whether taps stop on it. Needs a RectTransform
// on the same object for its box (without one it covers its parent's box).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Tintable.h"

namespace wr {

class RectTransform;

class Graphic : public Component, public Tintable {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The box in the object's local space (relative to the pivot).
  Rect rect() const;
  // What is drawn: colour x the widget state tint (pressed, disabled) x the canvas groups' alpha.
  Color drawColor() const;
  // Set by a Selectable that targets this graphic.
  void set_stateTint(const Color& c) { stateTint_ = c; }

  Color tint() const override { return color; }
  void set_tint(const Color& c) override { color = c; }

  // The UI event system keeps a list of raycast targets: a type that overrides these calls them too.
  ~Graphic() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Color stateTint_{1, 1, 1, 1};
};

}  // namespace wr
