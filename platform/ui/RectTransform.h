#pragma once
// The layout box of a UI object, next to its Transform. Units are canvas units (the reference resolution,
// 1080 x 1920 by default, scaled to the window by the Canvas). The box's size is the parent's size times
// (anchorMax - anchorMin) plus sizeDelta; its pivot sits at the anchor point (anchors blended by the
// pivot) plus anchoredPosition. Layout writes the pivot's place into the Transform's local x and y, so
// tweens and code that move the Transform move the box (the move is folded back into anchoredPosition),
// and a UI object's world position is in screen pixels (bottom-left origin).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/graphics/Rect.h"

namespace wr {

class RectTransform final : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  // The pivot's offset from the anchor point, in canvas units (scene data: "anchoredPosition").
  mutable Vector2 anchored_{0, 0};

  Vector2 anchoredPosition() const;
  void set_anchoredPosition(const Vector2& p);

  // Width and height in canvas units.
  Vector2 size() const;
  // The box in the object's own space: lower-left corner relative to the pivot, and size.
  Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right, in world space (screen pixels under a canvas).
  void GetWorldCorners(Vector3 corners[4]) const;
  // Screen pixels to the box's local space (relative to the pivot).
  Vector2 ScreenToLocal(const Vector2& screen) const;
  // Stretches over the whole parent.
  void Stretch();
  // Places the Transform from the anchors now (the layout pass does this every frame).
  void ApplyLayout();
  // The same inside a parent box already known (the layout pass goes top-down); the Transform is only
  // touched when the place changed.
  void LayoutIn(const Vector2& parentSize, const Vector2& parentMin);
  // size() for a parent box of `parentSize`.
  Vector2 SizeIn(const Vector2& parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }

  RectTransform();
  ~RectTransform() override;
  void Awake() override;
  void OnDestroy() override;

  // The size and lower-left corner of the space an object's children lay out in, in its local space.
  static Vector2 ContentSize(const GameObject* go);
  static Vector2 ContentMin(const GameObject* go);

 private:
  void Absorb() const;  // folds a move of the Transform into anchoredPosition
  mutable Vector2 written_{0, 0};
  mutable bool hasWritten_ = false;
};

}  // namespace wr
