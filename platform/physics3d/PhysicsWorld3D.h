#pragma once
// The 3D simulation, an engine system. Components join it when they are enabled and leave when they are
// switched off or destroyed (a switched-off object's contacts are dropped without exit callbacks).
//
// Each fixed step (inside Engine::Frame, after every FixedUpdate): apply components added, removed or
// changed since the last step; push transforms that game code moved; step once by the fixed step;
// write the bodies' poses back to their transforms; report contacts that began or ended, in the order of
// the colliders' creation, to every enabled component of both objects (and of their rigidbodies'
// objects). Nothing changes the simulation inside the step itself, so contact handlers may create,
// switch off and destroy objects freely.
#include <memory>

#include "platform/engine/Engine.h"

namespace wr {

namespace detail {
class World3D;
}

class PhysicsWorld3D final : public EngineSystem {
 public:
  static constexpr SystemOrder kSystemOrder = SystemOrder::Physics3D;

  PhysicsWorld3D();
  ~PhysicsWorld3D() override;

  // The current engine's world, made on first use.
  static PhysicsWorld3D& Get();

  void OnPhysicsStep(float dt) override;

  // Diagnostics for tests and benchmarks: simulated objects (bodies plus static and trigger colliders)
  // once pending registrations are applied, and collider pairs in contact after the last step.
  int objectCount();
  int contactPairCount() const;

  // The simulation itself, for the physics components and the Physics facade.
  detail::World3D& impl() { return *impl_; }

 private:
  std::unique_ptr<detail::World3D> impl_;
};

}  // namespace wr
