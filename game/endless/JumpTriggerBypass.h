#pragma once
// On the trigger the head drops where it jumps: every body part that passes it jumps there, once.
#include <set>

#include "platform/engine/Component.h"

class JumpTriggerBypass : public wr::Component {
 public:
  std::set<int> alreadyJumped;  // body numbers

  void Start() override { alreadyJumped.clear(); }
  void OnTriggerEnter(wr::Collider* other) override;
};
