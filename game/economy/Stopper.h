#pragma once
// The wheel's pointer: while it touches a piece's pin (a 2D trigger tagged "PinPoint") it plays its
// animation and the wheel's header shows that piece's prize.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Animator;
}

class Stopper : public wr::Component {
 public:
  wr::Ref<wr::Animator> animator;

  void Awake() override;
  void OnTriggerEnter2D(wr::Collider2D* other) override;
  void OnTriggerExit2D(wr::Collider2D* other) override;
};
