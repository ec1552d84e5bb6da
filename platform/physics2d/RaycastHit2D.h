#pragma once
// The result of a 2D ray cast; false when nothing was hit.
#include "platform/engine/Math.h"

namespace wr {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float distance = 0;  // from the origin
  float fraction = 0;  // distance / the ray's length
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace wr
