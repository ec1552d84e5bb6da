#pragma once
// An on/off switch: a click flips isOn; `graphic` (a check mark) is shown while on.
#include "platform/ui/Selectable.h"
#include "platform/ui/ValueEvent.h"

namespace wr {

class Toggle : public Selectable {
 public:
  Ref<Graphic> checkmark;
  ValueEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void set_isOn(bool on);  // notifies when it changes
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData&) override;
  void Start() override;

 private:
  void Show();
  bool isOn_ = true;
};

}  // namespace wr
