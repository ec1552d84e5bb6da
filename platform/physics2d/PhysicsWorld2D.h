#pragma once
// The 2D simulation, an engine system; it works on world x/y and the rotation about z. Components join it
// when they are enabled and leave when they are switched off or destroyed (a switched-off object's contacts
// are dropped without exit callbacks).
//
// Each fixed step (inside Engine::Frame, after every FixedUpdate): apply components added, removed or
// changed since the last step (rebuilt polygon paths included); push transforms that game code moved; step
// once by the fixed step; write poses back; report contacts that began or ended, in the order of the
// colliders' creation, to every enabled component of both objects (and of their rigidbodies' objects).
// Nothing changes the simulation inside the step, so contact handlers may create, switch off and destroy
// objects freely.
#include <memory>

#include "platform/engine/Engine.h"

namespace wr {

namespace detail {
class World2D;
}

class PhysicsWorld2D final : public EngineSystem {
 public:
  static constexpr SystemOrder kSystemOrder = SystemOrder::Physics2D;

  PhysicsWorld2D();
  ~PhysicsWorld2D() override;

  // The current engine's world, made on first use.
  static PhysicsWorld2D& Get();

  void OnPhysicsStep(float dt) override;

  // Diagnostics for tests and benchmarks, once pending registrations are applied: bodies (rigidbodies
  // plus one per static collider), shapes (one per circle or box, one per polygon path), and collider pairs
  // in contact after the last step.
  int bodyCount();
  int shapeCount();
  int contactPairCount() const;

  // The simulation itself, for the physics components and the Physics2D facade.
  detail::World2D& impl() { return *impl_; }

 private:
  std::unique_ptr<detail::World2D> impl_;
};

}  // namespace wr
