// The same scenes as the engine's physics benchmarks, built on the raw libraries: what one step costs
// with nothing of the engine around it. Run next to BM_Step3D_VelocityDrivenBodies and
// BM_Step2D_RestingBalls; the ratio engine/raw is the engine's overhead.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The bodies BM_Step3D_VelocityDrivenBodies makes through the engine, built as the engine builds them:
// a static ground object (a box 200 x 1 x 400 with a 0.04 margin, friction 0.6) and N spheres of radius
// 0.4, mass 1, friction 0, rotation frozen (angular factor 0), angular damping for an angular drag of
// 0.05, their own gravity, Bullet's sleeping thresholds at 0.05, set to run at 8 m/s in columns 0.5
// apart and not colliding with each other. Bodies past the far end are placed back the way the engine
// places a body that game code moved. One step of 0.02 s per iteration.
//
// range(1) = 1: the world set up as the engine sets it up (Bullet's exact sphere-box test, a broadphase
// that reaches ahead of moving boxes, no gyroscopic term for bodies that cannot turn, no continuous-
// collision pass); 0: Bullet's defaults for all of these.
class PeerWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  bool continuousPass = true;

 protected:
  void createPredictiveContacts(btScalar dt) override {
    if (continuousPass)
      btDiscreteDynamicsWorld::createPredictiveContacts(dt);
    else
      releasePredictiveContacts();
  }
};

void BM_PeerBullet_VelocityDrivenBodies(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool tuned = state.range(1) != 0;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  boxSphere.m_swapped = true;
  if (tuned) {
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
  }
  btDbvtBroadphase broadphase;
  if (tuned) broadphase.m_prediction = 4;
  btSequentialImpulseConstraintSolver solver;
  PeerWorld world(&dispatcher, &broadphase, &solver, &config);
  world.continuousPass = !tuned;
  const btVector3 gravity(0, -9.81f, 0);
  world.setGravity(gravity);
  world.setForceUpdateAllAabbs(false);
  btBoxShape groundShape({100, 0.5f, 200});
  groundShape.setMargin(0.04f);
  btCollisionObject ground;
  ground.setCollisionShape(&groundShape);
  ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
  ground.setCollisionFlags(ground.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  ground.setFriction(0.6f);
  constexpr int kGround = 1, kParts = 2;
  world.addCollisionObject(&ground, kGround, kParts);
  ground.forceActivationState(ISLAND_SLEEPING);
  btSphereShape sphere(0.4f);
  btVector3 inertia;
  sphere.calculateLocalInertia(1, inertia);
  // The engine's damping for a drag of 0.05 per second at steps of 0.02 s.
  const btScalar angularDamping =
      static_cast<btScalar>(1.0 - std::pow(1.0 / (1.0 + 0.05 * 0.02), 1.0 / 0.02));
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < n; ++i) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &sphere, inertia);
    info.m_startWorldTransform =
        btTransform(btQuaternion::getIdentity(),
                    {static_cast<float>(i % 20) * 2 - 20, 0.4f, static_cast<float>(i / 20) * 0.5f});
    info.m_linearSleepingThreshold = 0.05f;
    info.m_angularSleepingThreshold = 0.05f;
    info.m_friction = 0;
    info.m_restitution = 0;
    auto body = std::make_unique<btRigidBody>(info);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setMassProps(1, inertia);
    body->updateInertiaTensor();
    body->setDamping(0, angularDamping);
    body->setGravity(gravity);
    body->setLinearFactor({1, 1, 1});
    body->setAngularFactor(0);
    if (tuned) body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    world.addRigidBody(body.get(), kParts, kGround);  // parts meet the ground only
    bodies.push_back(std::move(body));
  }
  auto step = [&] {
    for (auto& b : bodies) {
      const btVector3 v = b->getLinearVelocity();
      b->setLinearVelocity({0, v.y(), 8});
      b->activate(true);
      btTransform t = b->getWorldTransform();
      if (t.getOrigin().z() > 90) {
        t.getOrigin().setZ(t.getOrigin().z() - 180);
        b->setCenterOfMassTransform(t);
        b->setInterpolationWorldTransform(t);
        b->activate(true);
        world.updateSingleAabb(b.get());
      }
    }
    world.stepSimulation(0.02f, 0, 0.02f);
  };
  for (int i = 0; i < 50; ++i) step();
  for (auto _ : state) step();
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeCollisionObject(&ground);
  state.SetComplexityN(n);
}
BENCHMARK(BM_PeerBullet_VelocityDrivenBodies)
    ->ArgNames({"bodies", "engine_setup"})
    ->ArgsProduct({{10, 100, 300, 500}, {1}})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BM_PeerBullet_VelocityDrivenBodies)
    ->Name("BM_PeerBullet_VelocityDrivenBodies_BulletDefaults")
    ->ArgNames({"bodies", "engine_setup"})
    ->ArgsProduct({{10, 100, 300, 500}, {0}})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// The bodies BM_Step2D_RestingBalls makes through the engine, built as the engine builds them and in its
// order: N dynamic bodies first (every rigidbody's body is made before any collider is built), then the
// walls' own static body with three chain loops (the engine's polygon collider: the paths as given, already
// counter-clockwise, so that the one-sided chains collide from outside; friction 0.4), then one circle per
// ball (radius 0.5, friction 0.4, no bounciness, density spreading a mass of 1). Balls: angular damping
// 0.05, no linear damping, gravity scale 1, sleeping allowed; gravity (0, -9.81), 8 velocity and 3
// position iterations, the default contact filter's result (the engine's own filter lets every pair of
// these collide). 500 steps of 0.02 s to settle until every ball sleeps; then one step per iteration.
void BM_PeerBox2D_RestingBalls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  b2World world({0, -9.81f});
  std::vector<b2Body*> balls;
  for (int i = 0; i < n; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.angularDamping = 0.05f;
    def.position = {-19.5f + static_cast<float>(i % 36) * 1.1f, 0.5f + static_cast<float>(i / 36) * 1.1f};
    balls.push_back(world.CreateBody(&def));
  }
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  const std::vector<std::vector<b2Vec2>> walls = {{{-20, -1}, {20, -1}, {20, 0}, {-20, 0}},
                                                  {{-21, 0}, {-20, 0}, {-20, 40}, {-21, 40}},
                                                  {{20, 0}, {21, 0}, {21, 40}, {20, 40}}};
  for (const auto& loop : walls) {
    b2ChainShape chain;
    chain.CreateLoop(loop.data(), static_cast<int32>(loop.size()));
    b2FixtureDef def;
    def.shape = &chain;
    def.friction = 0.4f;
    ground->CreateFixture(&def);
  }
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  for (b2Body* ball : balls) {
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 0.4f;
    fixture.density = 1.0f / (b2_pi * 0.25f);  // mass 1
    ball->CreateFixture(&fixture);
  }
  for (int i = 0; i < 500; ++i) world.Step(0.02f, 8, 3);
  for (auto _ : state) world.Step(0.02f, 8, 3);
  int awake = 0, touching = 0;
  for (b2Body* b : balls) awake += b->IsAwake();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
  state.counters["awake"] = awake;
  state.counters["touching"] = touching;
}
BENCHMARK(BM_PeerBox2D_RestingBalls)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
