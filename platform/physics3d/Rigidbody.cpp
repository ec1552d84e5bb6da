/*
 * Lets game code drive a simulated body whose Bullet object may not exist yet. Reads take the live
 * Bullet value when there is one and otherwise fall back to the stored velocity or the transform.
 * Velocity writes are stored first and then passed on to Bullet, while moves are left on the
 * world's record as requests. Enabling adds the body to the world; disabling, destroying and the
 * destructor share one removal.
 */
#include "platform/physics3d/Rigidbody.h"

#include <algorithm>

#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/physics3d/PhysicsWorld3D.h"
#include "platform/physics3d/PhysicsWorld3D_local.h"

namespace wr {

WR_COMPONENT(Rigidbody, t) {
  t.field("mass", &Rigidbody::mass);
  t.field("drag", &Rigidbody::drag);
  t.field("angularDrag", &Rigidbody::angularDrag);
  t.field("useGravity", &Rigidbody::useGravity);
  t.field("isKinematic", &Rigidbody::isKinematic);
  t.field("constraints", &Rigidbody::constraints);
  t.getter("velocity", [](const Rigidbody& r) { return r.velocity(); });
}

void Rigidbody::FieldChanged() {
  // Carries no body or field, so the world learns only that some value was written.
  detail::World3D::ValueWritten();
}

Rigidbody::~Rigidbody() {
  Leave();
}

void Rigidbody::OnEnable() {
  world_ = &PhysicsWorld3D::Get();
  world_->impl().Add(*this);
}
void Rigidbody::OnDisable() {
  Leave();
}
void Rigidbody::OnDestroy() {
  Leave();
}
void Rigidbody::Leave() {
  // body_ is set only while the body is in the world, so a repeated call, such as the destructor's
  // after OnDisable, does nothing.
  if (world_ && body_) world_->impl().Remove(*this);
}

Vector3 Rigidbody::velocity() const {
  if (btRigidBody* b = built()) return detail::ToWr(b->getLinearVelocity());
  return velocity_;
}

void Rigidbody::set_velocity(const Vector3& velocity) {
  if (!detail::Finite(velocity)) return;
  // Frozen axes become 0 before storing: with FreezePositionY, (3, 2, 0) is kept as (3, 0, 0).
  velocity_ = velocity * detail::ToWr(detail::LinearFactor(constraints));
  btRigidBody* b = built();
  if (!b || b->isStaticOrKinematicObject()) return;
  b->setLinearVelocity(detail::ToBt(velocity_));
  // Setting a velocity does not wake a sleeping Bullet body, so it is activated here; a zero
  // velocity lets it sleep on.
  if (velocity_ != Vector3{0, 0, 0}) b->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = built()) return detail::ToWr(b->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::set_angularVelocity(const Vector3& angularVelocity) {
  if (!detail::Finite(angularVelocity)) return;
  angularVelocity_ = angularVelocity * detail::ToWr(detail::AngularFactor(constraints));
  btRigidBody* b = built();
  if (!b || b->isStaticOrKinematicObject()) return;
  b->setAngularVelocity(detail::ToBt(angularVelocity_));
  if (angularVelocity_ != Vector3{0, 0, 0}) b->activate(true);
}

Vector3 Rigidbody::position() const {
  if (btRigidBody* b = built()) return detail::ToWr(b->getWorldTransform().getOrigin());
  return transform()->position();
}

Quaternion Rigidbody::rotation() const {
  if (btRigidBody* b = built()) return detail::ToWr(b->getWorldTransform().getRotation());
  return transform()->rotation();
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (!detail::Finite(position)) return;
  // Tests body_, not built(), so a move asked for before the Bullet body exists is kept too; a
  // later request replaces it.
  if (body_)
    body_->movePosition = position;
  else
    transform()->set_position(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (!detail::Finite(rotation)) return;
  if (body_)
    body_->moveRotation = glm::normalize(rotation);
  else
    transform()->set_rotation(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // Unlike a velocity, a push on a body outside the world is dropped, not remembered.
  if (!detail::Finite(force) || !body_ || isKinematic) return;
  const float m = std::max(mass.get(), 1e-4f);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      // Bullet divides by the mass again, so 10 m/s² on 2 kg is passed as 20 N.
      const Vector3 f = mode == ForceMode::Force ? force : force * m;
      if (btRigidBody* b = built()) {
        b->applyCentralForce(detail::ToBt(f));
        b->activate(true);
      } else {
        body_->pendingForce += f;
      }
      break;
    }
    case ForceMode::Impulse:
      // Going through set_velocity applies the frozen axes and the waking; an impulse of 6 on 2 kg
      // adds 3 m/s.
      set_velocity(velocity() + force / m);
      break;
    case ForceMode::VelocityChange:
      set_velocity(velocity() + force);
      break;
  }
}

void Rigidbody::Sleep() {
  btRigidBody* b = built();
  if (!b || b->isStaticOrKinematicObject()) return;
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  // The forced variant takes effect even where Bullet's plain setter would keep a state that
  // disables sleeping.
  b->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = built()) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = built();
  return b && b->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace wr
