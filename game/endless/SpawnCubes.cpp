#include "game/endless/SpawnCubes.h"

#include "game/endless/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"

using namespace wr;

void SpawnCubes::Start() {
  gameManager = GameManager::Find();
}

void SpawnCubes::OnTriggerEnter(Collider*) {
  // A pick-up placed right onto the snake may be touched before it first runs.
  if (!gameManager) gameManager = GameManager::Find();
  GameManager* gm = gameManager.get();
  if (!gm || destroyRequested()) return;
  gm->addScore(scoreValue);
  if (gm->collectSound) gm->collectSound->Play();
  gm->SpawnFallingCube(cubesToSpawn);
  gm->ResetCamera();
  Destroy(gameObject());
}

WR_COMPONENT(SpawnCubes, t) {
  t.field("scoreValue", &SpawnCubes::scoreValue);
  t.field("cubesToSpawn", &SpawnCubes::cubesToSpawn);
}
