/*
 * Runs the button's call list for a click or a direct Press, but only while it is interactable.
 */
#include "platform/ui/Button.h"

namespace wr {

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(const PointerEventData&) {
  Press();
}

WR_COMPONENT(Button, t) {
  t.base<Selectable>();
  t.field("onClick", &Button::onClick);
}

}  // namespace wr
