/*
 * Rewards a touch by the snake's head with score, the overhead camera and extra body parts, then
 * removes itself.
 */
#include "game/endless/AddLengthPickUp.h"

#include "game/endless/GameManager.h"
#include "game/snake/SnakeController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"

using namespace wr;

void AddLengthPickUp::Start() {
  gameManager = GameManager::Find();
}

void AddLengthPickUp::OnTriggerEnter(Collider* other) {
  GameManager* gm = GameManager::For(gameManager);
  // The destroyRequested test keeps a second contact from paying again once removal has been asked
  // for.
  if (!gm || !other->gameObject()->CompareTag("Head") || destroyRequested()) return;
  gm->Collect(scoreValue);
  gm->ResetCamera();
  if (gm->snakeController) gm->snakeController->addBodyPart(toAdd);
  Destroy(gameObject());
}

WR_COMPONENT(AddLengthPickUp, t) {
  t.field("scoreValue", &AddLengthPickUp::scoreValue);
  t.field("toAdd", &AddLengthPickUp::toAdd);
}
