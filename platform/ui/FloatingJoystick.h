#pragma once
// The on-screen floating stick. Its own object is the touch area (give it an Image, clear if it should be
// invisible, so that taps land on it); `background` (a child) appears where the finger goes down inside
// the area, `handle` (a child of the background) follows the finger within the background's radius, and
// Horizontal/Vertical report the deflection in -1..1. Release hides the background and returns to 0.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace wr {

enum class AxisOptions { Both, Horizontal, Vertical };

class FloatingJoystick : public Component, public PointerHandler {
 public:
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  float handleRange = 1;  // handle travel in background radii
  float deadZone = 0;     // deflections below this read as 0
  AxisOptions axisOptions = AxisOptions::Both;

  float Horizontal() const;
  float Vertical() const;
  Vector2 Direction() const { return {Horizontal(), Vertical()}; }
  bool isHeld() const { return held_; }
  // A fixed deflection for scripts and bots, kept until a finger uses the stick or ClearInput.
  void SetInput(float horizontal, float vertical);
  void ClearInput();
  // Where the finger that holds the stick must be (screen pixels) for this deflection.
  Vector2 FingerFor(float horizontal, float vertical) const;

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  bool acceptsPointer() const override { return isActiveAndEnabled(); }
  void Start() override;
  void OnDisable() override;

 private:
  void Release();
  float RadiusPixels() const;
  Vector2 input_{0, 0};
  Vector2 centre_{0, 0};  // screen pixels
  bool held_ = false;
};

template <>
struct EnumTraits<AxisOptions> {
  static constexpr std::array names = {"Both", "Horizontal", "Vertical"};
};

}  // namespace wr
