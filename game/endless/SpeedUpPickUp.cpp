#include "game/endless/SpeedUpPickUp.h"

#include "game/endless/GameManager.h"
#include "game/snake/SnakeController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"

using namespace wr;

void SpeedUpPickUp::Start() {
  gameManager = GameManager::Find();
}

void SpeedUpPickUp::OnTriggerEnter(Collider* other) {
  // A pick-up placed right onto the snake may be touched before it first runs.
  if (!gameManager) gameManager = GameManager::Find();
  GameManager* gm = gameManager.get();
  if (!gm || !other->gameObject()->CompareTag("Head") || destroyRequested()) return;
  gm->addScore(scoreValue);
  if (gm->collectSound) gm->collectSound->Play();
  gm->ResetCamera();
  if (gm->snakeController) gm->snakeController->speed += speedUpBy;
  Destroy(gameObject());
}

WR_COMPONENT(SpeedUpPickUp, t) {
  t.field("scoreValue", &SpeedUpPickUp::scoreValue);
  t.field("speedUpBy", &SpeedUpPickUp::speedUpBy);
}
