/*
 * Tracks whether a widget is pressed and tints its graphic to match. The tint is worked out anew
 * in LateUpdate, so changes to the switches or to a canvas group show without any notice.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/CanvasGroup.h"

namespace wr {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  // Decided at the touch: a widget switched on under a resting finger does not become pressed.
  pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
}

void Selectable::LateUpdate() {
  // Disabled wins over pressed.
  if (Graphic* g = graphic())
    g->set_stateTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Selectable::OnDisable() {
  pressed_ = false;
}

WR_COMPONENT(Selectable, t) {
  t.field("interactable", &Selectable::interactable);
  t.field("targetGraphic", &Selectable::targetGraphic);
  t.field("normalColor", &Selectable::normalColor);
  t.field("pressedColor", &Selectable::pressedColor);
  t.field("disabledColor", &Selectable::disabledColor);
}

}  // namespace wr
