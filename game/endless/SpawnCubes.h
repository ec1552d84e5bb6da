#pragma once
// A pick-up that anything may set off (the snake's body and other cubes too): it drops falling cubes.
#include "game/endless/EndlessPickUp.h"

class SpawnCubes : public EndlessPickUp {
 public:
  int cubesToSpawn = 3;

 protected:
  void Apply(GameManager& gm) override;
  bool anyCollider() const override { return true; }
};
