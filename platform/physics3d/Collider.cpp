/*
 * Ties a collider's enabled life to its record in the 3D world: enabling adds it; disabling,
 * destroying or the destructor takes it out.
 */
#include "platform/physics3d/Collider.h"

#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/physics3d/PhysicsWorld3D.h"
#include "platform/physics3d/PhysicsWorld3D_local.h"
#include "platform/physics3d/Rigidbody.h"

namespace wr {

WR_COMPONENT(Collider, t) {
  t.field("isTrigger", &Collider::isTrigger);
  t.field("center", &Collider::center);
  t.field("friction", &Collider::friction);
  t.field("bounciness", &Collider::bounciness);
}

void Collider::FieldChanged() {
  detail::World3D::ValueWritten();
}

uint64_t Collider::NextSerial() {
  static uint64_t next = 0;
  return ++next;
}

Collider::~Collider() {
  Leave();
}

void Collider::OnEnable() {
  world_ = &PhysicsWorld3D::Get();
  world_->impl().Add(*this);
}
void Collider::OnDisable() {
  Leave();
}
void Collider::OnDestroy() {
  Leave();
}
void Collider::Leave() {
  // Remove clears rec_, so repeated calls do nothing. ~World3D nulls both pointers, so a collider
  // may outlive its world.
  if (world_ && rec_) world_->impl().Remove(*this);
}

// Searches from the collider's own object upwards; a disabled rigidbody is passed over, and the
// nearest active one wins.
Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

}  // namespace wr
