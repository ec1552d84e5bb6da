#pragma once
// On each falling cube: touching the snake's head ends the run.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameManager;

class FallingCubeCollision : public wr::Component {
 public:
  wr::Ref<GameManager> gameManager;

  void Start() override;
  void OnCollisionEnter(const wr::Collision& collision) override;
  void OnTriggerEnter(wr::Collider* other) override;

 private:
  void Touch(wr::GameObject* other);
};
