// The same scenes as the engine's physics benchmarks, built on the raw libraries: what one step costs
// with nothing of the engine around it. Run next to BM_Step3D_VelocityDrivenBodies and
// BM_Step2D_RestingBalls; the ratio engine/raw is the engine's overhead.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/BulletPeer.h"

namespace {

// The bodies BM_Step3D_VelocityDrivenBodies makes through the engine (bench/support/BulletPeer.h): a
// static ground box 200 x 1 x 400 and N spheres of radius 0.4 set to run at 8 m/s in columns 0.5 apart,
// not colliding with each other. Bodies past the far end are placed back the way the engine places a
// body that game code moved. One step of 0.02 s per iteration. range(1) = 1: Bullet set up as the
// engine sets it up; 0: Bullet's defaults.
void BM_PeerBullet_VelocityDrivenBodies(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench::BulletPeer peer(state.range(1) != 0);
  peer.AddGround({200, 1, 400}, {0, -0.5f, 0});
  for (int i = 0; i < n; ++i)
    peer.AddPart(0.4f, {static_cast<float>(i % 20) * 2 - 20, 0.4f, static_cast<float>(i / 20) * 0.5f});
  auto step = [&] {
    for (const auto& b : peer.parts()) {
      const btVector3 v = b->getLinearVelocity();
      b->setLinearVelocity({0, v.y(), 8});
      b->activate(true);
      btTransform t = b->getWorldTransform();
      if (t.getOrigin().z() > 90) {
        t.getOrigin().setZ(t.getOrigin().z() - 180);
        peer.Place(*b, t);
      }
    }
    peer.Step();
  };
  for (int i = 0; i < 50; ++i) step();
  for (auto _ : state) step();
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
// these collide). 500 steps of 0.02 s to settle until every ball sleeps (awake:1, sleeping not allowed:
// every ball stays awake); then one step per iteration.
void BM_PeerBox2D_RestingBalls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  b2World world({0, -9.81f});
  std::vector<b2Body*> balls;
  for (int i = 0; i < n; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.angularDamping = 0.05f;
    def.allowSleep = state.range(1) == 0;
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
BENCHMARK(BM_PeerBox2D_RestingBalls)
    ->ArgNames({"balls", "awake"})
    ->ArgsProduct({{200}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
