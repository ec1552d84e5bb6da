/*
 * Applies the pick-up: the game manager drops cubesToSpawn falling cubes, then its camera is
 * reset.
 */
#include "game/endless/SpawnCubes.h"

#include "game/endless/GameManager.h"
#include "platform/engine/Reflection.h"

void SpawnCubes::Apply(GameManager& gm) {
  gm.SpawnFallingCube(cubesToSpawn);
  gm.ResetCamera();
}

WR_COMPONENT(SpawnCubes, t) {
  t.base<EndlessPickUp>();
  t.field("cubesToSpawn", &SpawnCubes::cubesToSpawn);
}
