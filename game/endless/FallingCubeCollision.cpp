/*
 * Passes solid collisions and trigger contacts alike to Touch, which ends the run when the other
 * object is the head.
 */
#include "game/endless/FallingCubeCollision.h"

#include "game/endless/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Collision.h"

using namespace wr;

void FallingCubeCollision::Start() {
  // A manager assigned in the scene is kept.
  if (!gameManager) gameManager = GameManager::Find();
}

void FallingCubeCollision::OnCollisionEnter(const Collision& collision) {
  Touch(collision.gameObject);
}

void FallingCubeCollision::OnTriggerEnter(Collider* other) {
  Touch(other->gameObject());
}

void FallingCubeCollision::Touch(GameObject* other) {
  // Several cubes may hit the head; RestartLevel ignores every call after the first.
  if (other && other->CompareTag("Head") && gameManager) gameManager->RestartLevel();
}

WR_COMPONENT(FallingCubeCollision, t) {
  t.field("gameManager", &FallingCubeCollision::gameManager);
}
