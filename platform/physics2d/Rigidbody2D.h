#pragma once
// A body moved by the 2D simulation, on the object's world x/y and its rotation about z. It collides through
// the 2D colliders on its object and on children without a rigidbody of their own. The editor-set values
// below may be changed at any time (the body type too); the world picks them up before the next step.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TrackedField.h"

namespace wr {

class PhysicsWorld2D;
namespace detail {
struct Body2D;
class World2D;
template <class, class>
class WorldRecords;
}  // namespace detail

enum class RigidbodyType2D {
  Dynamic,    // moved by gravity, forces and contacts
  Kinematic,  // moved only by its velocity and game code; pushes dynamic bodies, ignores other bodies
  Static      // does not move
};

// Bits of Rigidbody2D::constraints.
struct RigidbodyConstraints2D {
  static constexpr int None = 0;
  static constexpr int FreezePositionX = 1 << 0;
  static constexpr int FreezePositionY = 1 << 1;
  static constexpr int FreezeRotation = 1 << 2;
  static constexpr int FreezePosition = FreezePositionX | FreezePositionY;
  static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  template <class T>
  using Field = TrackedField<T, Rigidbody2D>;
  Field<RigidbodyType2D> bodyType{this, RigidbodyType2D::Dynamic};
  Field<float> mass{this, 1};  // kilograms, spread over the colliders by area; below 0.0001 counts as 0.0001
  Field<float> drag{this, 0};  // per second: each step scales the speed by 1 / (1 + drag × 0.02)
  Field<float> angularDrag{this, 0.05f};  // the same for the spin
  Field<float> gravityScale{this, 1};
  Field<int> constraints{this, RigidbodyConstraints2D::None};
  Field<bool> simulated{this, true};  // false: the body and its colliders take no part (its contacts end)

  ~Rigidbody2D() override;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

  // Metres per second. A velocity set right after a body type change applies to the new type.
  Vector2 velocity() const;
  void set_velocity(const Vector2& velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void set_angularVelocity(float degreesPerSecond);

  Vector2 position() const;
  float rotation() const;  // degrees, counter-clockwise about z
  // Moves the body to the target during the next step (it sweeps there, pushing what is in the way) and
  // then gives it back its velocity. A static body is placed there.
  void MovePosition(const Vector2& position);
  void MoveRotation(float degrees);

  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class detail::World2D;
  template <class, class>
  friend class detail::WorldRecords;
  template <class, class>
  friend class TrackedField;
  void FieldChanged();
  void Disturb() const;  // the world must look at this body before its next step
  void Leave();
  PhysicsWorld2D* world_ = nullptr;
  detail::Body2D* body_ = nullptr;
  // Kept while the body is out of the world (or not yet built).
  Vector2 velocity_{0, 0};
  float angularVelocity_ = 0;  // degrees per second
};

template <class E>
struct EnumTraits;
template <>
struct EnumTraits<RigidbodyType2D> {
  static constexpr std::array names = {"Dynamic", "Kinematic", "Static"};
};

}  // namespace wr
