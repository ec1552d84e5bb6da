#pragma once
// A body moved by the 3D simulation. It collides through the colliders on its object and on children that
// have no rigidbody of their own. The editor-set values below may be changed at any time; the world picks
// them up before the next step.
//
// Switching the component off takes the body out of the world; its colliders then stay as static ones.
//
// Velocity-driven bodies (the snake's head and parts) set `set_velocity` in every FixedUpdate; the step then
// moves them by exactly velocity × 0.02 s, unless a contact pushes back. Keep friction 0 on their colliders
// if they run on the ground, otherwise the ground's friction eats part of the set speed.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TrackedField.h"

class btRigidBody;

namespace wr {

class PhysicsWorld3D;
namespace detail {
struct Body3D;
class World3D;
template <class, class>
class WorldRecords;
}  // namespace detail

// Bits of Rigidbody::constraints. Position and rotation axes are world axes.
struct RigidbodyConstraints {
  static constexpr int None = 0;
  static constexpr int FreezePositionX = 1 << 1;
  static constexpr int FreezePositionY = 1 << 2;
  static constexpr int FreezePositionZ = 1 << 3;
  static constexpr int FreezeRotationX = 1 << 4;
  static constexpr int FreezeRotationY = 1 << 5;
  static constexpr int FreezeRotationZ = 1 << 6;
  static constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
  static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
  static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

enum class ForceMode {
  Force,          // newtons, over the next step
  Acceleration,   // metres per second², over the next step, whatever the mass
  Impulse,        // newton seconds, at once
  VelocityChange  // metres per second, at once, whatever the mass
};

class Rigidbody : public Component {
 public:
  template <class T>
  using Field = TrackedField<T, Rigidbody>;
  Field<float> mass{this, 1.0f};          // kilograms; values below 0.0001 count as 0.0001
  Field<float> drag{this, 0.0f};          // per second: each step scales the speed by 1 / (1 + drag × 0.02)
  Field<float> angularDrag{this, 0.05f};  // the same for the spin
  Field<bool> useGravity{this, true};
  // Moved only by game code (transform writes, MovePosition), never by contacts or gravity. Pushes
  // dynamic bodies; reports triggers; reports collisions only with dynamic bodies.
  Field<bool> isKinematic{this, false};
  Field<int> constraints{this, RigidbodyConstraints::None};  // RigidbodyConstraints bits

  ~Rigidbody() override;

  // Metres per second, world space. Frozen axes read and write as 0.
  Vector3 velocity() const;
  void set_velocity(const Vector3& velocity);
  // Radians per second about each world axis.
  Vector3 angularVelocity() const;
  void set_angularVelocity(const Vector3& angularVelocity);

  // The body's pose as the simulation holds it (equal to the transform's after each step).
  Vector3 position() const;
  Quaternion rotation() const;
  // Moves the body in the next step: a kinematic body sweeps there (pushing what is in the way), a dynamic
  // one is placed there keeping its velocity.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  // A sleeping body is not simulated until something touches it, game code moves it or sets its velocity.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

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
  void Leave();
  btRigidBody* built() const { return body_ ? built_ : nullptr; }
  PhysicsWorld3D* world_ = nullptr;
  detail::Body3D* body_ = nullptr;  // set while the body is in the world
  // Its Bullet body while body_ is set and built (kept here so that a velocity read or written in every
  // step does not go through the record first).
  btRigidBody* built_ = nullptr;
  // Kept while the body is out of the world (or not yet built), so it continues where it stopped.
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
};

}  // namespace wr
