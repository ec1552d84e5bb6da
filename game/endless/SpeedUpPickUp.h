#pragma once
// A pick-up that makes the snake faster by `speedUpBy` units per second.
#include "game/endless/EndlessPickUp.h"

class SpeedUpPickUp : public EndlessPickUp {
 public:
  float speedUpBy = 1;

 protected:
  void Apply(GameManager& gm) override;
};
