// The same scenes as the engine's physics benchmarks, built on the raw libraries: what one step costs
// with nothing of the engine around it. Run next to BM_Step3D_VelocityDrivenBodies and
// BM_Step2D_RestingBalls; the ratio engine/raw is the engine's overhead.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace {

// N spheres of radius 0.4 set to run at 8 m/s on a 200 x 400 ground box, columns 0.5 apart, not
// colliding with each other; one step of 0.02 s per iteration.
void BM_PeerBullet_VelocityDrivenBodies(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity({0, -9.81f, 0});
  btBoxShape groundShape({100, 0.5f, 200});
  btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
  ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
  constexpr int kGround = 1, kParts = 2;
  world.addRigidBody(&ground, kGround, kParts);
  btSphereShape sphere(0.4f);
  btVector3 inertia;
  sphere.calculateLocalInertia(1, inertia);
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < n; ++i) {
    motions.push_back(std::make_unique<btDefaultMotionState>(
        btTransform(btQuaternion::getIdentity(),
                    {static_cast<float>(i % 20) * 2 - 20, 0.4f, static_cast<float>(i / 20) * 0.5f})));
    btRigidBody::btRigidBodyConstructionInfo info(1, motions.back().get(), &sphere, inertia);
    info.m_friction = 0;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    bodies.back()->setAngularFactor(0);
    bodies.back()->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(bodies.back().get(), kParts, kGround);  // parts meet the ground only
  }
  auto step = [&] {
    for (auto& b : bodies) {
      btVector3 v = b->getLinearVelocity();
      b->setLinearVelocity({0, v.y(), 8});
      btTransform t = b->getWorldTransform();
      if (t.getOrigin().z() > 90) {
        t.getOrigin().setZ(t.getOrigin().z() - 180);
        b->setWorldTransform(t);
      }
    }
    world.stepSimulation(0.02f, 0, 0.02f);
  };
  for (int i = 0; i < 50; ++i) step();
  for (auto _ : state) step();
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&ground);
  state.SetComplexityN(n);
}
BENCHMARK(BM_PeerBullet_VelocityDrivenBodies)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// N balls of radius 0.5 resting in a box (ground and two walls), settled until they sleep; one step
// of 0.02 s per iteration.
void BM_PeerBox2D_RestingBalls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  b2World world({0, -9.81f});
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  b2PolygonShape box;
  box.SetAsBox(20, 0.5f, {0, -0.5f}, 0);
  ground->CreateFixture(&box, 0);
  box.SetAsBox(0.5f, 20, {-20.5f, 20}, 0);
  ground->CreateFixture(&box, 0);
  box.SetAsBox(0.5f, 20, {20.5f, 20}, 0);
  ground->CreateFixture(&box, 0);
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  for (int i = 0; i < n; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {-19.5f + static_cast<float>(i % 36) * 1.1f, 0.5f + static_cast<float>(i / 36) * 1.1f};
    world.CreateBody(&def)->CreateFixture(&circle, 1);
  }
  for (int i = 0; i < 500; ++i) world.Step(0.02f, 8, 3);
  for (auto _ : state) world.Step(0.02f, 8, 3);
  int awake = 0;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    awake += b->IsAwake() && b->GetType() == b2_dynamicBody;
  state.counters["awake"] = awake;
}
BENCHMARK(BM_PeerBox2D_RestingBalls)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
