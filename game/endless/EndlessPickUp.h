#pragma once
// What every pick-up of the endless run shares: it finds the run's manager when it first runs, takes the
// touch of the snake's head (or of anything, when `anyCollider` says so), adds its score with the collect
// sound, applies its own effect, and goes away; a second touch in the same step collects nothing more.
// A new pick-up is one class with its fields and `Apply`, registered with `t.base<EndlessPickUp>()`.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameManager;

class EndlessPickUp : public wr::Component {
 public:
  int scoreValue = 10;
  wr::Ref<GameManager> gameManager;

  void Start() override;
  void OnTriggerEnter(wr::Collider* other) final;

 protected:
  // The pick-up's own effect, after the score.
  virtual void Apply(GameManager& gm) = 0;
  // Whether anything that enters collects it, not only the snake's head.
  virtual bool anyCollider() const { return false; }
};
