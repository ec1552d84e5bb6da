#include "game/endless/AddLengthPickUp.h"

#include "game/endless/GameManager.h"
#include "game/snake/SnakeController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"

using namespace wr;

void AddLengthPickUp::Start() {
  gameManager = GameManager::Find();
}

void AddLengthPickUp::OnTriggerEnter(Collider* other) {
  // A pick-up placed right onto the snake may be touched before it first runs.
  if (!gameManager) gameManager = GameManager::Find();
  GameManager* gm = gameManager.get();
  if (!gm || !other->gameObject()->CompareTag("Head") || destroyRequested()) return;
  gm->addScore(scoreValue);
  if (gm->collectSound) gm->collectSound->Play();
  gm->ResetCamera();
  if (gm->snakeController) gm->snakeController->addBodyPart(toAdd);
  Destroy(gameObject());
}

WR_COMPONENT(AddLengthPickUp, t) {
  t.field("scoreValue", &AddLengthPickUp::scoreValue);
  t.field("toAdd", &AddLengthPickUp::toAdd);
}
