#pragma once
#include "platform/physics2d/Collider2D.h"

namespace wr {

class BoxCollider2D : public Collider2D {
 public:
  Field<Vector2> size{this, {1, 1}};  // edge lengths along the object's x and y
};

}  // namespace wr
