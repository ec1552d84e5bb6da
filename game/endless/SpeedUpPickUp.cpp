/*
 * Raises the snake controller's speed when an object tagged "Head" touches it, after adding the
 * score and resetting the camera, then destroys itself.
 */
#include "game/endless/SpeedUpPickUp.h"

#include "game/endless/GameManager.h"
#include "game/snake/SnakeController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"

using namespace wr;

void SpeedUpPickUp::Start() {
  gameManager = GameManager::Find();
}

void SpeedUpPickUp::OnTriggerEnter(Collider* other) {
  GameManager* gm = GameManager::For(gameManager);
  // Other colliders leave the pick-up in place, and a requested destroy stops a second payout.
  if (!gm || !other->gameObject()->CompareTag("Head") || destroyRequested()) return;
  gm->Collect(scoreValue);
  gm->ResetCamera();
  if (gm->snakeController) gm->snakeController->speed += speedUpBy;
  Destroy(gameObject());
}

WR_COMPONENT(SpeedUpPickUp, t) {
  t.field("scoreValue", &SpeedUpPickUp::scoreValue);
  t.field("speedUpBy", &SpeedUpPickUp::speedUpBy);
}
