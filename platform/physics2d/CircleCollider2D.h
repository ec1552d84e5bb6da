#pragma once
#include "platform/physics2d/Collider2D.h"

namespace wr {

class CircleCollider2D : public Collider2D {
 public:
  Field<float> radius{this, 0.5f};  // scaled by the larger of the lossy scale's x and y
};

}  // namespace wr
