#pragma once
// Base of the 3D colliders. A collider on an object with a rigidbody (on the object or on a parent) moves
// with that body; one without is static. Sizes are in the object's own units and grow with its lossy scale.
//
// Pair rules: two solid colliders collide when at least one belongs to a dynamic body; a trigger reports
// with any collider when at least one of the two has a rigidbody (kinematic counts), and never pushes.
// Both objects' layers are checked against Physics::IgnoreLayerCollision.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TrackedField.h"

namespace wr {

class PhysicsWorld3D;
class Rigidbody;
namespace detail {
struct Collider3D;
class World3D;
template <class, class>
class WorldRecords;
// The shape a collider asks for, in its object's units (before scaling).
struct ShapeDesc3D {
  enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
  Vector3 dims{0, 0, 0};  // box: size; sphere: (radius, -, -); capsule: (radius, height, -)
  int axis = 1;           // capsule: 0 x, 1 y, 2 z
};
}  // namespace detail

class Collider : public Component {
 public:
  template <class T>
  using Field = TrackedField<T, Collider>;
  Field<bool> isTrigger{this, false};
  Field<Vector3> center{this, Vector3{0, 0, 0}};  // offset of the shape in the object's space
  // 0..1. A contact uses the product of both sides' friction and the larger bounciness. The solid colliders
  // of one rigidbody share the values, and the layer, of the first of them (in creation order).
  Field<float> friction{this, 0.6f};
  Field<float> bounciness{this, 0.0f};

  ~Collider() override;

  // The rigidbody this collider moves with, or null when it is static.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class detail::World3D;
  template <class, class>
  friend class detail::WorldRecords;
  template <class, class>
  friend class TrackedField;
  void FieldChanged();
  virtual detail::ShapeDesc3D shapeDesc() const = 0;
  void Leave();
  PhysicsWorld3D* world_ = nullptr;
  detail::Collider3D* rec_ = nullptr;  // set while the collider is in the world
  // Creation order; orders contact callbacks.
  uint64_t serial_ = NextSerial();
  static uint64_t NextSerial();
};

}  // namespace wr
