#pragma once
// What a 3D contact callback receives. The pointers are valid during the callback; keep a Ref for longer.
#include <vector>

#include "platform/engine/Math.h"

namespace wr {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{0, 0, 0};   // world space, midway between the two surfaces
  Vector3 normal{0, 0, 0};  // unit length, pointing from the other collider towards this one
  float separation = 0;     // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// Handed to OnCollisionEnter/Exit of the components on one of the two objects; every field describes the
// other side.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Rigidbody* rigidbody = nullptr;  // null when the other collider is static
  // The other body's velocity minus this one's, both taken before the step that made the contact.
  Vector3 relativeVelocity{0, 0, 0};
  std::vector<ContactPoint> contacts;  // empty on exit

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace wr
