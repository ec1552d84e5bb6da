/*
 * Keeps an on/off state and mirrors it in the enabled flag of the check mark; a click goes through
 * the notifying setter, so listeners hear of it.
 */
#include "platform/ui/Toggle.h"

#include "platform/graphics/Property.h"

namespace wr {

void Toggle::set_isOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  Show();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Show();
}

void Toggle::Show() {
  if (Graphic* g = checkmark.get()) g->set_enabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) set_isOn(!isOn_);
}

void Toggle::Start() {
  Show();
}

WR_COMPONENT(Toggle, t) {
  t.base<Selectable>();
  t.field("checkmark", &Toggle::checkmark);
  t.field("onValueChanged", &Toggle::onValueChanged);
  // Writes through reflection use the silent setter, so they fire no listeners.
  AddProperty<Toggle, bool>("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
}

}  // namespace wr
