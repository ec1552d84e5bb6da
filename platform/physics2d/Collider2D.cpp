/*
 * Ties a collider's life to the physics world: enabling adds it, while disabling, destroying or
 * deleting it removes it. Field and shape changes are passed on only while it is registered.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/PhysicsWorld2D_local.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace wr {

WR_COMPONENT(Collider2D, t) {
  t.field("isTrigger", &Collider2D::isTrigger);
  t.field("offset", &Collider2D::offset);
  t.field("friction", &Collider2D::friction);
  t.field("bounciness", &Collider2D::bounciness);
}

uint64_t Collider2D::NextSerial() {
  static uint64_t next = 0;
  return ++next;
}

Collider2D::~Collider2D() {
  Leave();
}

void Collider2D::OnEnable() {
  world_ = &PhysicsWorld2D::Get();
  world_->impl().Add(*this);
}
void Collider2D::OnDisable() {
  Leave();
}
void Collider2D::OnDestroy() {
  Leave();
}
void Collider2D::Leave() {
  // Reached from several teardown paths, so it must do nothing for a collider without a record.
  if (world_ && rec_) world_->impl().Remove(*this);
}

void Collider2D::FieldChanged() {
  if (world_ && rec_) world_->impl().ValuesChanged(*rec_);
}

void Collider2D::ShapeChanged() {
  // Counted even while unregistered.
  ++shapeRevision_;
  if (world_ && rec_) world_->impl().ShapeChanged(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Starts at the collider's own object and climbs, so the nearest active, enabled body wins and
  // disabled ones are passed over.
  for (const Transform* t = transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

}  // namespace wr
