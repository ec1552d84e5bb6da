#pragma once
// Base of the widgets a finger works (Button, Toggle, Slider, InputField): the interactable switch and the
// pressed / disabled look, a tint over its target graphic (the Graphic on the same object by default).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace wr {

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};
  Color disabledColor{0.75f, 0.75f, 0.75f, 0.55f};

  // Own switch, enabled, active, and no canvas group above that switches interaction off.
  bool IsInteractable() const;
  Graphic* graphic() const;

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  bool acceptsPointer() const override { return isActiveAndEnabled(); }
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  bool pressed_ = false;
};

}  // namespace wr
