#pragma once
// A pick-up that anything may set off (the snake's body and other cubes too): it drops falling cubes.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameManager;

class SpawnCubes : public wr::Component {
 public:
  int scoreValue = 10;
  int cubesToSpawn = 3;
  wr::Ref<GameManager> gameManager;

  void Start() override;
  void OnTriggerEnter(wr::Collider* other) override;
};
