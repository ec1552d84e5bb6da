/*
 * Passes values between game code and the body's record in the 2D world. Enabling joins the world;
 * disabling or destroying leaves it. The b2Body is built later than the record, so the accessors
 * also cope with a record still waiting and with none at all. Calls that could set a body moving
 * first tell the world, which may otherwise skip work for a resting scene.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <algorithm>

#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/PhysicsWorld2D_local.h"

namespace wr {

WR_COMPONENT(Rigidbody2D, t) {
  t.field("bodyType", &Rigidbody2D::bodyType);
  t.field("mass", &Rigidbody2D::mass);
  t.field("drag", &Rigidbody2D::drag);
  t.field("angularDrag", &Rigidbody2D::angularDrag);
  t.field("gravityScale", &Rigidbody2D::gravityScale);
  t.field("constraints", &Rigidbody2D::constraints);
  t.field("simulated", &Rigidbody2D::simulated);
  t.getter("velocity", [](const Rigidbody2D& r) { return r.velocity(); });
}

namespace {
b2Body* Built(detail::Body2D* b) {
  return b ? b->body : nullptr;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  Leave();
}

void Rigidbody2D::OnEnable() {
  world_ = &PhysicsWorld2D::Get();
  world_->impl().Add(*this);
}
void Rigidbody2D::OnDisable() {
  Leave();
}
void Rigidbody2D::OnDestroy() {
  Leave();
}
void Rigidbody2D::FieldChanged() {
  if (world_ && body_) world_->impl().ValuesChanged(*body_);
}

void Rigidbody2D::Disturb() const {
  if (world_ && body_) world_->impl().Disturb();
}

void Rigidbody2D::Leave() {
  if (world_ && body_) world_->impl().Remove(*this);
}

Vector2 Rigidbody2D::velocity() const {
  if (b2Body* b = Built(body_)) return detail::ToWr(b->GetLinearVelocity());
  return velocity_;
}

void Rigidbody2D::set_velocity(const Vector2& velocity) {
  if (!detail::Finite(velocity)) return;
  velocity_ = velocity;
  // Frozen axes are zeroed before the value is passed on: with FreezePositionX, (3, 4) becomes (0,
  // 4).
  if (constraints & RigidbodyConstraints2D::FreezePositionX) velocity_.x = 0;
  if (constraints & RigidbodyConstraints2D::FreezePositionY) velocity_.y = 0;
  if (!body_) return;
  Disturb();
  // Must come before the assignment: at a new step number it clears both written values, so the
  // other order would lose this one. Within one step, a velocity and a spin are kept together.
  body_->Writing(world_->impl().stepNumber());
  body_->writtenVelocity = detail::ToB2(velocity_);
  if (b2Body* b = Built(body_)) b->SetLinearVelocity(detail::ToB2(velocity_));  // wakes it when non-zero
}

float Rigidbody2D::angularVelocity() const {
  if (b2Body* b = Built(body_)) return b->GetAngularVelocity() * Mathf::Rad2Deg;
  return angularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  angularVelocity_ = constraints & RigidbodyConstraints2D::FreezeRotation ? 0 : degreesPerSecond;
  if (!body_) return;
  Disturb();
  body_->Writing(world_->impl().stepNumber());
  body_->writtenSpin = angularVelocity_ * Mathf::Deg2Rad;
  if (b2Body* b = Built(body_)) b->SetAngularVelocity(*body_->writtenSpin);
}

Vector2 Rigidbody2D::position() const {
  if (b2Body* b = Built(body_)) return detail::ToWr(b->GetPosition());
  const Vector3 p = transform()->position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (b2Body* b = Built(body_)) return b->GetAngle() * Mathf::Rad2Deg;
  return detail::AngleOf(transform()->rotation()) * Mathf::Rad2Deg;
}

void Rigidbody2D::MovePosition(const Vector2& position) {
  if (!detail::Finite(position)) return;
  if (body_) {
    body_->movePosition = position;
    // The target waits for the next step, so position() still gives the old place until then, and
    // a second call replaces the first target.
    world_->impl().QueueMove(*body_);
  } else {
    const Vector3 p = transform()->position();
    transform()->set_position({position.x, position.y, p.z});
  }
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  if (body_) {
    body_->moveRotation = degrees;
    world_->impl().QueueMove(*body_);
  } else {
    transform()->set_rotation(Quat::AngleAxis(degrees, Vector3{0, 0, 1}));
  }
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (!detail::Finite(force) || !body_ || bodyType != RigidbodyType2D::Dynamic) return;
  Disturb();
  b2Body* b = Built(body_);
  if (mode == ForceMode2D::Force) {
    // Forces on a body not built yet add up: (1, 0) then (2, 0) wait as (3, 0).
    if (b)
      b->ApplyForceToCenter(detail::ToB2(force), true);
    else
      body_->pendingForce += detail::ToB2(force);
  } else if (b) {
    b->ApplyLinearImpulseToCenter(detail::ToB2(force), true);
  } else {
    // Before the b2Body exists, an impulse becomes a velocity change: 6 on a mass of 2 adds 3. The
    // floor keeps a zero mass from dividing by zero.
    set_velocity(velocity_ + force / std::max(mass.get(), 1e-4f));
  }
}

void Rigidbody2D::Sleep() {
  if (b2Body* b = Built(body_)) b->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  // Clears the world's quiet flag, without which the next step could skip its walks over the
  // bodies.
  Disturb();
  if (b2Body* b = Built(body_)) b->SetAwake(true);
}
bool Rigidbody2D::IsSleeping() const {
  b2Body* b = Built(body_);
  // A body not built yet counts as awake.
  return b && !b->IsAwake();
}

}  // namespace wr
