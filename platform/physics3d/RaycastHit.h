#pragma once
// The result of a 3D ray cast.
#include "platform/engine/Math.h"

namespace wr {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};   // world space
  Vector3 normal{0, 0, 0};  // surface normal at the point, unit length
  float distance = 0;       // from the ray's origin
  Collider* collider = nullptr;
  Transform* transform = nullptr;  // the collider's transform
  Rigidbody* rigidbody = nullptr;  // the collider's rigidbody, null when static
};

}  // namespace wr
