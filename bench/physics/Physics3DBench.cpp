// Cost of one 3D physics step (one engine frame of 0.02 s) with N velocity-driven bodies, the way the
// snake's parts move: each sets its velocity in FixedUpdate, runs on the ground, and the parts (layer 8)
// do not collide with each other. Bodies that run off the far end are moved back by game code, so the
// transform push is part of the measure.
#include <benchmark/benchmark.h>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/PhysicsWorld3D.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"

using namespace wr;

namespace {

class Runner : public Component {
 public:
  float speed = 8;
  void FixedUpdate() override {
    Rigidbody* rb = GetComponent<Rigidbody>();
    rb->set_velocity({0, rb->velocity().y, speed});
    if (transform()->position().z > 90) transform()->Translate({0, 0, -180}, Space::World);
  }
};

void BM_Step3D_VelocityDrivenBodies(benchmark::State& state) {
  Log::SetConsole(false);
  const int n = static_cast<int>(state.range(0));
  Engine engine{std::make_unique<ManualClock>(0.02)};
  Physics::IgnoreLayerCollision(8, 8);
  GameObject* ground = engine.CreateGameObject("Ground");
  ground->transform()->set_position({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {200, 1, 400};
  for (int i = 0; i < n; ++i) {
    GameObject* part = engine.CreateGameObject("Part");
    part->set_layer(8);
    // Columns of parts 0.5 apart, like chains of snake parts side by side.
    part->transform()->set_position(
        {static_cast<float>(i % 20) * 2 - 20, 0.4f, static_cast<float>(i / 20) * 0.5f});
    part->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
    auto* c = part->AddComponent<SphereCollider>();
    c->radius = 0.4f;
    c->friction = 0;
    part->AddComponent<Runner>();
  }
  engine.RunFrames(50);  // settle on the ground
  for (auto _ : state) engine.Frame();
  state.SetComplexityN(n);
  state.counters["pairs"] = PhysicsWorld3D::Get().contactPairCount();
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

WR_LOCAL_COMPONENT(Runner, t) {
  t.field("speed", &Runner::speed);
}

BENCHMARK(BM_Step3D_VelocityDrivenBodies)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
