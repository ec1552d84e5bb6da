#pragma once
// What a 2D contact callback receives. The pointers are valid during the callback; keep a Ref for longer.
#include <vector>

#include "platform/engine/Math.h"

namespace wr {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point{0, 0};   // world x/y
  Vector2 normal{0, 0};  // unit length, pointing from the other collider towards this one
  float separation = 0;  // negative while the shapes overlap
};

// Handed to OnCollisionEnter2D/Exit2D of the components on one of the two objects; every field describes
// the other side.
struct Collision2D {
  Collider2D* collider = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null when the other collider is static
  // The other body's velocity minus this one's, both taken before the step that made the contact.
  Vector2 relativeVelocity{0, 0};
  std::vector<ContactPoint2D> contacts;  // empty on exit

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace wr
