/*
 * Keeps a number within a range and shows it by moving the anchors of a fill box and a handle box.
 * Pointer input is turned into a fraction of the slider's own box and goes through
 * set_normalizedValue to set_value, which clamps, redraws and notifies.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/graphics/Property.h"

namespace wr {

float Slider::Clamp(float v) const {
  // The ends may be given in either order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = v < lo ? lo : (v > hi ? hi : v);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
  float c = Clamp(v);
  // An unchanged value raises no event, so a listener that sets the same value again does not
  // loop.
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  onValueChanged.Invoke(c);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (std::fabs(maxValue - minValue) < 1e-9f) return 0;
  return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::set_normalizedValue(float n) {
  // Works for a reversed range too: from 10 to 0, a fraction of 0.25 gives 7.5.
  set_value(minValue + (maxValue - minValue) * Mathf::Clamp01(n));
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  int axis = vertical ? 1 : 0;
  if (RectTransform* f = fillRect.get()) {
    // The cross axis stays stretched over the parent. At n = 0.25 the fill spans 0 to 0.25, or
    // 0.75 to 1 when reversed.
    Vector2 lo{0, 0}, hi{1, 1};
    if (reversed)
      lo[axis] = 1 - n;
    else
      hi[axis] = n;
    f->anchorMin = lo;
    f->anchorMax = hi;
    f->ApplyLayout();
  }
  if (RectTransform* h = handleRect.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // Equal anchors make the handle a point on this axis, so it travels while its length stays
    // sizeDelta.
    lo[axis] = hi[axis] = reversed ? 1 - n : n;
    h->anchorMin = lo;
    h->anchorMax = hi;
    h->ApplyLayout();
  }
}

void Slider::SetFromPointer(const Vector2& screen) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->rect();
  Vector2 p = rt->ScreenToLocal(screen);
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // p is relative to the pivot, so the box's lower-left corner is subtracted first. A box without
  // length counts as 0.
  float n =
      vertical ? (r.height > 0 ? (p.y - r.y) / r.height : 0) : (r.width > 0 ? (p.x - r.x) / r.width : 0);
  set_normalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::Start() {
  UpdateVisuals();
}

WR_COMPONENT(Slider, t) {
  t.base<Selectable>();
  t.field("minValue", &Slider::minValue);
  t.field("maxValue", &Slider::maxValue);
  t.field("wholeNumbers", &Slider::wholeNumbers);
  t.field("direction", &Slider::direction);
  t.field("fillRect", &Slider::fillRect);
  t.field("handleRect", &Slider::handleRect);
  t.field("onValueChanged", &Slider::onValueChanged);
  // Writing the property uses the silent setter, so it redraws without invoking onValueChanged.
  AddProperty<Slider, float>("value", &Slider::value, &Slider::SetValueWithoutNotify);
}

}  // namespace wr
