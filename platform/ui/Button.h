#pragma once
// A tappable button: onClick runs on a click (down and up on it) while it is interactable.
#include "platform/engine/Reflection.h"
#include "platform/ui/Selectable.h"

namespace wr {

class Button : public Selectable {
 public:
  CallList onClick;

  // Runs onClick if interactable (what a tap does); returns whether it ran.
  bool Press();
  void OnPointerClick(const PointerEventData&) override;
};

}  // namespace wr
