#pragma once
// Base of the 2D colliders. A collider on an object with a Rigidbody2D (on the object or on a parent) moves
// with that body; one without is static. Sizes are in the object's own units and grow with its lossy scale.
//
// Contacts need a dynamic body on one side (Box2D's rule): a trigger reports with any collider of a dynamic
// body, and never pushes; two kinematic or static sides never meet. Both objects' layers are checked
// against Physics2D::IgnoreLayerCollision.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TrackedField.h"

namespace wr {

class PhysicsWorld2D;
class Rigidbody2D;
namespace detail {
struct Collider2DRec;
class World2D;
template <class, class>
class WorldRecords;
}  // namespace detail

class Collider2D : public Component {
 public:
  template <class T>
  using Field = TrackedField<T, Collider2D>;
  Field<bool> isTrigger{this, false};
  Field<Vector2> offset{this, {0, 0}};  // of the shape, in the object's space
  // A contact uses the geometric mean of both sides' friction and the larger bounciness.
  Field<float> friction{this, 0.4f};
  Field<float> bounciness{this, 0};

  ~Collider2D() override;

  // The rigidbody this collider moves with, or null when it is static.
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // For shape changes that the world cannot see in the fields (polygon paths): the collider is rebuilt
  // before the next step or query.
  void ShapeChanged();

 private:
  friend class detail::World2D;
  template <class, class>
  friend class detail::WorldRecords;
  template <class, class>
  friend class TrackedField;
  void FieldChanged();
  void Leave();
  PhysicsWorld2D* world_ = nullptr;
  detail::Collider2DRec* rec_ = nullptr;
  uint32_t shapeRevision_ = 0;
  uint64_t serial_ = NextSerial();  // creation order; orders contact callbacks
  static uint64_t NextSerial();
};

}  // namespace wr
