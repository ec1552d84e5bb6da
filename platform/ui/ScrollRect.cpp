/*
 * Moves a content box behind a view by dragging and then by gliding. OnDrag shifts the content and
 * measures a velocity, which LateUpdate uses up once the pointer is released. Dragging, gliding
 * and jumps to a normalized position go through MoveBy, which clamps each step to what Limits
 * allows.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"

namespace wr {

void ScrollRect::Limits(Vector2& lo, Vector2& hi) const {
  // Zero limits when a box is missing mean that nothing moves.
  lo = hi = {0, 0};
  const RectTransform* c = content.get();
  const auto* view = GetComponent<RectTransform>();
  if (!c || !view) return;
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector2 cmin{1e30f, 1e30f}, cmax{-1e30f, -1e30f};
  for (const Vector3& w : corners) {
    Vector3 l = transform()->InverseTransformPoint(w);
    cmin = glm::min(cmin, Vector2{l.x, l.y});
    cmax = glm::max(cmax, Vector2{l.x, l.y});
  }
  Rect v = view->rect();
  // Vertical: the content's top stays at or above the view's top and its bottom at or below the view's.
  if (cmax.y - cmin.y <= v.height) {
    // Content that fits is pinned to the view's top, with no room to move.
    lo.y = hi.y = (v.y + v.height) - cmax.y;
  } else {
    // For a view from -200 to 200 and content from -800 to 200, lo.y is 0 and hi.y is 600: the
    // content can still go up by 600.
    lo.y = (v.y + v.height) - cmax.y;
    hi.y = v.y - cmin.y;
  }
  if (cmax.x - cmin.x <= v.width) {
    lo.x = hi.x = v.x - cmin.x;
  } else {
    lo.x = (v.x + v.width) - cmax.x;
    hi.x = v.x - cmin.x;
  }
}

void ScrollRect::MoveBy(Vector2 d) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  Vector2 lo, hi;
  Limits(lo, hi);
  Vector2 clamped{std::clamp(d.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x)),
                  std::clamp(d.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y))};
  if (!horizontal) clamped.x = 0;
  if (!vertical) clamped.y = 0;
  // An axis that ran into its limit loses its speed, so the glide ends there.
  if (clamped.x != d.x) velocity_.x = 0;
  if (clamped.y != d.y) velocity_.y = 0;
  c->set_anchoredPosition(c->anchoredPosition() + clamped);
}

float ScrollRect::verticalNormalizedPosition() const {
  Vector2 lo, hi;
  Limits(lo, hi);
  float range = hi.y - lo.y;
  // -lo.y is the distance already scrolled: lo.y = -150 and hi.y = 450 give 1 - 150 / 600 = 0.75.
  // Content without room counts as being at the top.
  return range <= 1e-4f ? 1.0f : Mathf::Clamp01(1 - (-lo.y) / range);
}

void ScrollRect::set_verticalNormalizedPosition(float n) {
  Vector2 lo, hi;
  Limits(lo, hi);
  float range = hi.y - lo.y;
  float scrolled = -lo.y, wanted = (1 - Mathf::Clamp01(n)) * range;
  bool was = vertical;
  // MoveBy drops y while vertical is off, so the switch is lent for this one move.
  vertical = true;
  MoveBy({0, wanted - scrolled});
  vertical = was;
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
  dragging_ = true;
  velocity_ = {0, 0};
  lastDelta_ = {0, 0};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  // Pointer deltas are in pixels and content moves in canvas units; the floor avoids dividing by a
  // zero scale.
  float ppu = std::max(1e-4f, transform()->lossyScale().x);
  Vector2 d = e.delta / ppu;
  lastDelta_ = d;
  MoveBy(d);
  float dt = Time::unscaledDeltaTime();
  if (dt > 0) velocity_ = d / dt;
}

void ScrollRect::OnPointerUp(const PointerEventData&) {
  dragging_ = false;
  if (!inertia) velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  if (dragging_) {
    // A finger held still stops the glide it would start.
    if (Time::unscaledDeltaTime() > 0 && lastDelta_ == Vector2{0, 0}) velocity_ *= 0.5f;
    // Cleared each frame, so a frame without a drag event reads as a finger held still.
    lastDelta_ = {0, 0};
    return;
  }
  float dt = Time::unscaledDeltaTime();
  if (!inertia || dt <= 0 || glm::length(velocity_) < 1) {
    velocity_ = {0, 0};
    return;
  }
  // The power of dt makes the slowdown independent of the frame rate: at 0.135, two half-second
  // steps leave the same speed as one full second.
  velocity_ *= std::pow(decelerationRate, dt);
  MoveBy(velocity_ * dt);
}

WR_COMPONENT(ScrollRect, t) {
  t.field("content", &ScrollRect::content);
  t.field("horizontal", &ScrollRect::horizontal);
  t.field("vertical", &ScrollRect::vertical);
  t.field("inertia", &ScrollRect::inertia);
  t.field("decelerationRate", &ScrollRect::decelerationRate);
}

}  // namespace wr
