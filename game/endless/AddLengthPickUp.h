#pragma once
// A pick-up that lengthens the snake: score, the collect sound, the overhead camera back, `toAdd` parts.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameManager;

class AddLengthPickUp : public wr::Component {
 public:
  int scoreValue = 10;
  int toAdd = 2;
  wr::Ref<GameManager> gameManager;

  void Start() override;
  void OnTriggerEnter(wr::Collider* other) override;
};
