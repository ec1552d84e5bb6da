#pragma once
// A pick-up that lengthens the snake: score, the collect sound, the overhead camera back, `toAdd` parts.
#include "game/endless/EndlessPickUp.h"

class AddLengthPickUp : public EndlessPickUp {
 public:
  int toAdd = 2;

 protected:
  void Apply(GameManager& gm) override;
};
