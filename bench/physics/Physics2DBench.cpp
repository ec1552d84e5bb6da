// Cost of one 2D physics step (one engine frame of 0.02 s) while the sand collider is rebuilt before every
// step, as when the player cuts continuously: balls rest in pockets of a sand outline made of several
// closed paths, and every path is set again each frame. In the worst case every path has moved (measured
// against the number of balls, 100 being the bonus game's case, and against the number of outline
// points); in the usual case the cut changes one outline and the others come back unchanged.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/PhysicsWorld2D_local.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

using namespace wr;

namespace {

constexpr int kPockets = 4;

// A rectangle outline with `perSide` points on each side and a slightly wavy top and bottom, like a
// marching-squares outline.
std::vector<Vector2> Outline(float x0, float y0, float x1, float y1, int perSide) {
  std::vector<Vector2> p;
  auto side = [&](Vector2 a, Vector2 b, float wave) {
    for (int i = 0; i < perSide; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(perSide);
      Vector2 q = a + (b - a) * t;
      q.y += wave * std::sin(t * 12.0f);
      p.push_back(q);
    }
  };
  side({x0, y0}, {x1, y0}, 0.05f);
  side({x1, y0}, {x1, y1}, 0);
  side({x1, y1}, {x0, y1}, 0.05f);
  side({x0, y1}, {x0, y0}, 0);
  return p;
}

struct SandScene {
  Engine engine{std::make_unique<ManualClock>(0.02)};
  PolygonCollider2D* sand = nullptr;
  std::vector<std::vector<Vector2>> paths;

  SandScene(int balls, int pointsPerSide) {
    Log::SetConsole(false);
    GameObject* s = engine.CreateGameObject("Sand");
    sand = s->AddComponent<PolygonCollider2D>();
    paths.push_back(Outline(-30, -10, 30, 10, pointsPerSide));
    for (int k = 0; k < kPockets; ++k) {
      const float x = -24 + 14.0f * static_cast<float>(k);
      paths.push_back(Outline(x, -6, x + 10, 6, pointsPerSide));
    }
    Rebuild();
    for (int i = 0; i < balls; ++i) {
      const int pocket = i % kPockets;
      const int slot = i / kPockets;
      GameObject* b = engine.CreateGameObject("Ball");
      b->transform()->set_position(
          {-23.2f + 14.0f * static_cast<float>(pocket) + static_cast<float>(slot % 8) * 1.1f,
           -5 + static_cast<float>(slot / 8) * 1.1f, 0});
      b->AddComponent<Rigidbody2D>();
      b->AddComponent<CircleCollider2D>()->radius = 0.5f;
    }
    engine.RunFrames(100);  // let the pockets fill and settle
  }
  void Rebuild() {
    sand->set_pathCount(static_cast<int>(paths.size()));
    for (size_t i = 0; i < paths.size(); ++i) sand->SetPath(static_cast<int>(i), paths[i]);
  }
  // Moves path `i` by a millimetre up or down, so that its points differ from the last frame's.
  void Nudge(size_t i) {
    nudge_ = -nudge_;
    for (Vector2& p : paths[i]) p.y += nudge_;
  }

 private:
  float nudge_ = 0.001f;
};

// `changed`: how many paths move per frame (from the first).
void Measure(benchmark::State& state, SandScene& scene, int64_t n, size_t changed) {
  for (auto _ : state) {
    for (size_t i = 0; i < changed; ++i) scene.Nudge(i);
    scene.Rebuild();
    scene.engine.Frame();
  }
  state.SetComplexityN(n);
  state.counters["shapes"] = PhysicsWorld2D::Get().shapeCount();
  state.counters["pairs"] = PhysicsWorld2D::Get().contactPairCount();
}

void BM_Step2D_AllPathsRebuilt_Balls(benchmark::State& state) {
  SandScene scene(static_cast<int>(state.range(0)), 64);
  Measure(state, scene, state.range(0), kPockets + 1);
}

void BM_Step2D_AllPathsRebuilt_OutlinePoints(benchmark::State& state) {
  const int perSide = static_cast<int>(state.range(0));
  SandScene scene(100, perSide);
  Measure(state, scene, 4 * perSide * (kPockets + 1), kPockets + 1);
}

void BM_Step2D_OnePathRebuilt_Balls(benchmark::State& state) {
  SandScene scene(static_cast<int>(state.range(0)), 64);
  Measure(state, scene, state.range(0), 1);
}

}  // namespace

BENCHMARK(BM_Step2D_AllPathsRebuilt_Balls)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BM_Step2D_AllPathsRebuilt_OutlinePoints)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BM_Step2D_OnePathRebuilt_Balls)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

namespace {

// The same as BM_PeerBox2D_RestingBalls through the engine: N balls resting in a box, asleep (awake:0) or
// kept from sleeping (awake:1, every ball simulated every step: the worst case).
void BM_Step2D_RestingBalls(benchmark::State& state) {
  Log::SetConsole(false);
  const int n = static_cast<int>(state.range(0));
  Engine engine{std::make_unique<ManualClock>(0.02)};
  GameObject* box = engine.CreateGameObject("Box");
  auto* walls = box->AddComponent<PolygonCollider2D>();
  walls->set_pathCount(3);
  walls->SetPath(0, {{-20, -1}, {20, -1}, {20, 0}, {-20, 0}});
  walls->SetPath(1, {{-21, 0}, {-20, 0}, {-20, 40}, {-21, 40}});
  walls->SetPath(2, {{20, 0}, {21, 0}, {21, 40}, {20, 40}});
  for (int i = 0; i < n; ++i) {
    GameObject* b = engine.CreateGameObject("Ball");
    b->transform()->set_position(
        {-19.5f + static_cast<float>(i % 36) * 1.1f, 0.5f + static_cast<float>(i / 36) * 1.1f, 0});
    b->AddComponent<Rigidbody2D>();
    b->AddComponent<CircleCollider2D>()->radius = 0.5f;
  }
  if (state.range(1))
    for (b2Body* b = PhysicsWorld2D::Get().impl().raw().GetBodyList(); b; b = b->GetNext())
      b->SetSleepingAllowed(false);
  engine.RunFrames(500);
  for (auto _ : state) engine.Frame();
  state.counters["pairs"] = PhysicsWorld2D::Get().contactPairCount();
  int awake = 0;
  for (b2Body* b = PhysicsWorld2D::Get().impl().raw().GetBodyList(); b; b = b->GetNext())
    awake += b->GetType() == b2_dynamicBody && b->IsAwake();
  state.counters["awake"] = awake;
}
BENCHMARK(BM_Step2D_RestingBalls)
    ->ArgNames({"balls", "awake"})
    ->ArgsProduct({{200}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
