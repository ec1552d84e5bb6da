#pragma once
// A scroll list: dragging inside its box moves `content` (usually a LayoutGroup with fitContent, anchored
// at the top), kept so that it covers the box; after a release it glides on and slows down. A drag that
// starts on a button inside it scrolls instead of clicking once the finger has moved a little. Pair it with
// a RectMask2D and a (clear) Image on the same object.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace wr {

class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of speed left after one second

  // 1 at the top (or left edge for horizontal), 0 at the bottom.
  float verticalNormalizedPosition() const;
  void set_verticalNormalizedPosition(float v);
  Vector2 velocity() const { return velocity_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  bool acceptsPointer() const override { return isActiveAndEnabled(); }
  void LateUpdate() override;

 private:
  void MoveBy(Vector2 localDelta);
  // How far the content may still move: the offsets that keep it covering the view, in view units.
  void Limits(Vector2& lo, Vector2& hi) const;
  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  Vector2 lastDelta_{0, 0};
};

}  // namespace wr
