#pragma once
// A pit: balls that fall in are pulled to its centre, shrink away and are destroyed. The level goes on.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Ball;

class Destroyer : public wr::Component {
 public:
  std::vector<wr::Ref<Ball>> items;

  void OnTriggerEnter2D(wr::Collider2D* other) override;
  void Update() override;
};
