/*
 * Makes each snake body part jump when it enters this trigger. The part's bodyNum goes into a set
 * that Start empties, and a number already in it is ignored.
 */
#include "game/endless/JumpTriggerBypass.h"

#include "game/snake/SnakeBodyMovement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"

using namespace wr;

void JumpTriggerBypass::OnTriggerEnter(Collider* other) {
  GameObject* o = other->gameObject();
  if (!o->CompareTag("Body")) return;
  auto* part = o->GetComponent<SnakeBodyMovement>();
  // The insert both tests and records the number, so a part that enters again does not jump twice.
  if (!part || !alreadyJumped.insert(part->bodyNum).second) return;
  part->Jump();
}

WR_COMPONENT(JumpTriggerBypass, t) {
  t.getter("alreadyJumped", [](const JumpTriggerBypass& j) {
    return std::vector<int>(j.alreadyJumped.begin(), j.alreadyJumped.end());
  });
}
