#pragma once
// A pick-up that makes the snake faster by `speedUpBy` units per second.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameManager;

class SpeedUpPickUp : public wr::Component {
 public:
  int scoreValue = 10;
  float speedUpBy = 1;
  wr::Ref<GameManager> gameManager;

  void Start() override;
  void OnTriggerEnter(wr::Collider* other) override;
};
