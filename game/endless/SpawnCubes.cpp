/*
 * Pays out its score, drops cubes and resets the camera on the first touch by any collider, then
 * destroys its own object.
 */
#include "game/endless/SpawnCubes.h"

#include "game/endless/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"

using namespace wr;

void SpawnCubes::Start() {
  gameManager = GameManager::Find();
}

void SpawnCubes::OnTriggerEnter(Collider*) {
  GameManager* gm = GameManager::For(gameManager);
  // Touches after the destroy request must not pay out again.
  if (!gm || destroyRequested()) return;
  gm->Collect(scoreValue);
  gm->SpawnFallingCube(cubesToSpawn);
  gm->ResetCamera();
  Destroy(gameObject());
}

WR_COMPONENT(SpawnCubes, t) {
  t.field("scoreValue", &SpawnCubes::scoreValue);
  t.field("cubesToSpawn", &SpawnCubes::cubesToSpawn);
}
