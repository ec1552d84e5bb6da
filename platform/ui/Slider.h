#pragma once
// A value between minValue and maxValue shown by a fill box (and an optional handle), set by dragging
// along the slider's box or by code. The fill's anchors are driven: it covers the part up to the value.
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ValueEvent.h"

namespace wr {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  ValueEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); notifies when it changes.
  void set_value(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void set_normalizedValue(float n);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void Start() override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(const Vector2& screen);
  float value_ = 0;
};

template <>
struct EnumTraits<SliderDirection> {
  static constexpr std::array names = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};

}  // namespace wr
