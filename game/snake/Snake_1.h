#pragma once
// A prototype mover steered with the keyboard: the object runs along its forward axis, steps sideways on
// the "Horizontal" axis, and each piece jumps to its leader's last place. Transforms only.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Snake_1 : public wr::Component {
 public:
  wr::Ref<wr::GameObject> part;
  wr::Ref<wr::GameObject> newPart;
  std::vector<wr::Ref<wr::GameObject>> snakeParts;
  float speed = 0.1f;  // unused
  float movementSpeed = 1;
  int snakeLength = 5;
  wr::Vector2 lastLocation{0, 0};

  void Start() override;
  void Update() override;
};
