/*
 * Turns a finger's offset from the point where it went down into a deflection of length 1 at most.
 * OnPointerDown sets centre_ and moves the background there, OnDrag measures from it and writes
 * input_, and Release zeroes the input and hides the background. Drags count only between a press
 * and a release, as held_ gates them. SetInput writes the same input_ without touching held_ or
 * the handle, so the next press overwrites it.
 */
#include "platform/ui/FloatingJoystick.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"

namespace wr {

// The unused axis is masked here as well as in OnDrag, because SetInput stores both axes whatever
// axisOptions says.
float FloatingJoystick::Horizontal() const {
  return axisOptions == AxisOptions::Vertical ? 0.0f : input_.x;
}
float FloatingJoystick::Vertical() const {
  return axisOptions == AxisOptions::Horizontal ? 0.0f : input_.y;
}

// Each axis is clamped on its own, so (1, 1) keeps a length of about 1.41, while a drag is cut to
// length 1.
void FloatingJoystick::SetInput(float h, float v) {
  input_ = {Mathf::Clamp(h, -1.0f, 1.0f), Mathf::Clamp(v, -1.0f, 1.0f)};
}

void FloatingJoystick::ClearInput() {
  input_ = {0, 0};
}

void FloatingJoystick::OnPointerDown(const PointerEventData& e) {
  held_ = true;
  centre_ = e.position;
  if (RectTransform* bg = background.get()) {
    Vector3 p = bg->transform()->position();
    bg->transform()->set_position({e.position.x, e.position.y, p.z});
    bg->gameObject()->SetActive(true);
    centre_ = {e.position.x, e.position.y};
  }
  input_ = {0, 0};
  if (RectTransform* h = handle.get()) h->set_anchoredPosition({0, 0});
  OnDrag(e);
}

// The handle's travel in pixels: half the background's width through the canvas scale.
float FloatingJoystick::RadiusPixels() const {
  const RectTransform* bg = background.get();
  const float radiusLocal = bg ? bg->size().x * 0.5f : 100.0f;
  const float pixelsPerUnit = bg ? bg->transform()->lossyScale().x : 1.0f;
  // A background 200 wide at scale 1.5 with handleRange 1 gives 100 * 1.5 = 150 pixels. The floor
  // keeps OnDrag's division finite when the width, scale or range is 0.
  return std::max(1e-3f, radiusLocal * pixelsPerUnit * handleRange);
}

// Reverses OnDrag's mapping around the centre of the latest press: with centre (300, 400) and
// radius 150, a deflection of (0.5, 0) gives (375, 400).
Vector2 FloatingJoystick::FingerFor(float horizontal, float vertical) const {
  return centre_ + Vector2{horizontal, vertical} * RadiusPixels();
}

void FloatingJoystick::OnDrag(const PointerEventData& e) {
  if (!held_) return;
  const float radiusLocal = background ? background->size().x * 0.5f : 100.0f;
  Vector2 d = (e.position - centre_) / RadiusPixels();
  // The locked axis goes before the length is taken, so movement along it neither uses up the
  // range nor gets past the dead zone.
  if (axisOptions == AxisOptions::Horizontal) d.y = 0;
  if (axisOptions == AxisOptions::Vertical) d.x = 0;
  float len = glm::length(d);
  // Keeps the direction: (3, 4) has length 5 and becomes (0.6, 0.8).
  if (len > 1) d /= len;
  input_ = len < deadZone ? Vector2{0, 0} : d;
  // The handle follows the finger even inside the dead zone. Its position is in the background's
  // local units, so the canvas scale is left out here.
  if (RectTransform* h = handle.get()) h->set_anchoredPosition(d * radiusLocal * handleRange);
}

void FloatingJoystick::OnPointerUp(const PointerEventData&) {
  Release();
}

void FloatingJoystick::Release() {
  held_ = false;
  input_ = {0, 0};
  if (RectTransform* h = handle.get()) h->set_anchoredPosition({0, 0});
  if (RectTransform* bg = background.get()) bg->gameObject()->SetActive(false);
}

void FloatingJoystick::Start() {
  if (RectTransform* bg = background.get()) bg->gameObject()->SetActive(false);
}

void FloatingJoystick::OnDisable() {
  // Release also hides the background, so it runs only for a held stick; the line after it drops a
  // SetInput value too.
  if (held_) Release();
  input_ = {0, 0};
}

WR_COMPONENT(FloatingJoystick, t) {
  t.field("background", &FloatingJoystick::background);
  t.field("handle", &FloatingJoystick::handle);
  t.field("handleRange", &FloatingJoystick::handleRange);
  t.field("deadZone", &FloatingJoystick::deadZone);
  t.field("axisOptions", &FloatingJoystick::axisOptions);
  t.method("SetInput", &FloatingJoystick::SetInput);
  t.method("ClearInput", &FloatingJoystick::ClearInput);
  t.getter("Horizontal", [](const FloatingJoystick& j) { return j.Horizontal(); });
  t.getter("Vertical", [](const FloatingJoystick& j) { return j.Vertical(); });
}

}  // namespace wr
