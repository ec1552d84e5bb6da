#include "game/endless/EndlessPickUp.h"

#include "game/endless/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"

using namespace wr;

void EndlessPickUp::Start() {
  gameManager = GameManager::Find();
}

void EndlessPickUp::OnTriggerEnter(Collider* other) {
  // A pick-up placed right onto the snake may be touched before it first runs.
  if (!gameManager) Start();
  GameManager* gm = gameManager.get();
  // Once collected its object is on its way out: a second touch in the same step (two body parts setting
  // off a cube drop) collects nothing more.
  if (!gm || gameObject()->destroyRequested() || (!anyCollider() && !other->gameObject()->CompareTag("Head")))
    return;
  gm->Collect(scoreValue);
  Apply(*gm);
  Destroy(gameObject());
}

WR_COMPONENT(EndlessPickUp, t) {
  t.field("scoreValue", &EndlessPickUp::scoreValue);
}
