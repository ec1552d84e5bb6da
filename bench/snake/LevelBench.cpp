// Cost of the level scene as the snake grows: one fixed step (every FixedUpdate plus the physics step)
// and one whole frame, measured apart, for 10, 100 and 300 parts with the O(N) fit; and the heap
// allocations of a whole fixed step, counted at malloc (so physics and library allocations count too).
//
// The snake runs on a long straight track made of tiles like the courses' (one huge box would not do:
// Bullet's contacts lose precision far from a box's centre and parts sink), grown to its length with
// parts laid out one spacing apart along the track behind the head.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>

#include "bench/support/BulletPeer.h"
#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "game/snake/SnakeBodyMovement.h"
#include "game/snake/SnakeController.h"
#include "game/snake/SnakeHeadMovement.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/PhysicsWorld3D.h"
#include "platform/physics3d/PhysicsWorld3D_local.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/ui/Canvas.h"

// --- Counting every malloc of the process ------------------------------------------------------------

namespace {
std::atomic<long long> g_mallocs{0};
using MallocFn = void* (*)(size_t);
using CallocFn = void* (*)(size_t, size_t);
using ReallocFn = void* (*)(void*, size_t);
MallocFn RealMalloc() {
  static MallocFn fn = reinterpret_cast<MallocFn>(dlsym(RTLD_NEXT, "malloc"));
  return fn;
}
}  // namespace

extern "C" {
void* malloc(size_t n) {
  g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return RealMalloc()(n);
}
void* calloc(size_t n, size_t size) {
  // dlsym itself may calloc before the real one is known: serve that from a small static buffer.
  static CallocFn real = nullptr;
  static bool resolving = false;
  if (!real) {
    if (resolving) {
      static char early[4096];
      static size_t used = 0;
      const size_t bytes = (n * size + 15) & ~size_t{15};
      if (used + bytes > sizeof early) return nullptr;
      void* p = early + used;
      used += bytes;
      return p;
    }
    resolving = true;
    real = reinterpret_cast<CallocFn>(dlsym(RTLD_NEXT, "calloc"));
    resolving = false;
  }
  g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return real(n, size);
}
void* realloc(void* p, size_t n) {
  static ReallocFn real = reinterpret_cast<ReallocFn>(dlsym(RTLD_NEXT, "realloc"));
  g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return real(p, n);
}
}

using namespace wr;

namespace {

// Tiles of 20 units: long enough for the growth to 1,000 parts and 2,000 steps after it.
constexpr int kTiles = 250;

struct Level {
  explicit Level(int parts) {
    PlayerPrefs::OpenInMemory();
    engine.RegisterScene(1, "Level", "scenes/level.json");
    engine.LoadSceneNow(1);
    engine.Frame();
    engine.Destroy(GameHandler::_instance->levelObject());
    for (int i = -10; i < kTiles; ++i) {
      GameObject* tile = engine.CreateGameObject("Tile");
      tile->SetActive(false);  // the shape joins the world with its final size
      tile->transform()->set_position({0, -0.5f, i * 20.0f + 10});
      tile->AddComponent<BoxCollider>()->size = {20, 1, 20};
      tile->SetActive(true);
    }
    UiHandler::_instance->PlayButton();
    UiHandler::_instance->HelpDone();
    // Grown two at a time while it runs, slower than a moving chain takes up new parts (about 16 a
    // second), so the parts string out along the track one spacing apart instead of piling at the tail.
    SnakeController& sc = *SnakeController::_instance;
    while (sc.chainLength() < parts) {
      sc.addBodyPart(std::min(2, parts - sc.chainLength()));
      engine.RunFrames(8);
    }
    engine.RunFrames(100);
  }
  Engine engine{std::make_unique<ManualClock>(0.02)};
};

void Label(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.counters["parts"] = static_cast<double>(SnakeController::_instance->chainLength());
  int below = 0, piled = 0;
  const SnakeBodyMovement* leader = nullptr;
  for (auto& p : SnakeController::_instance->snakeBody) {
    if (!p) continue;
    if (p->transform()->position().y < 0.2f) ++below;
    // A part closer than 0.4 to the one before it is still piled up, not strung out along the track.
    if (leader && glm::length(p->transform()->position() - leader->transform()->position()) < 0.4f) ++piled;
    leader = p.get();
  }
  state.counters["parts_below_track"] = below;
  state.counters["parts_piled"] = piled;
  // Where the head is: the track ends at z = kTiles * 20.
  if (const auto& head = SnakeController::_instance->snakeBody; !head.empty() && head.front())
    state.counters["head_z"] = head.front()->transform()->position().z;
}

// A whole frame (input, one fixed step, updates, UI, late updates; no window to draw into).
void BM_LevelFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  for (auto _ : state) level.engine.Frame();
  Label(state);
}

// One fixed step: every FixedUpdate and the physics step, as the frame runs them (Engine::FixedStep).
void BM_LevelFixedStep(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  SnakeController& sc = *SnakeController::_instance;
  long long mallocs = 0;
  for (auto _ : state) {
    // The parts' chase targets, which the frame's updates set between two steps (not timed).
    state.PauseTiming();
    sc.Update();
    state.ResumeTiming();
    const long long before = g_mallocs.load(std::memory_order_relaxed);
    // Under `valgrind --tool=callgrind --collect-atstart=no` only the timed steps are counted.
    CALLGRIND_TOGGLE_COLLECT;
    level.engine.FixedStep();
    CALLGRIND_TOGGLE_COLLECT;
    mallocs += g_mallocs.load(std::memory_order_relaxed) - before;
  }
  state.counters["world_objects"] = PhysicsWorld3D::Get().objectCount();
  state.counters["contact_pairs"] = PhysicsWorld3D::Get().contactPairCount();
  Label(state);
  state.counters["mallocs_per_step"] = static_cast<double>(mallocs) / static_cast<double>(state.iterations());
}
// A fixed count of steps (40 game seconds, which the track holds after the longest growth), for 10, 100,
// 300 and 1,000 parts.
void FixedStepRuns(benchmark::internal::Benchmark* b) {
  b->Iterations(2000)
      ->Arg(10)
      ->Arg(100)
      ->Arg(300)
      ->Arg(1000)
      ->Unit(benchmark::kMicrosecond)
      ->Complexity(benchmark::oN);
}
BENCHMARK(BM_LevelFixedStep)->Apply(FixedStepRuns);
// The same fixed count of frames, so the snake stays on the track here too.
BENCHMARK(BM_LevelFrame)->Apply(FixedStepRuns);

// The peer of BM_LevelFixedStep: raw Bullet with the same bodies (bench/support/BulletPeer.h) — the
// track's tiles, and the head and every part as the spheres the engine made of them, where the engine's
// level left them — each driven at the velocity its FixedUpdate last set. One step of 0.02 s.
void BM_PeerBullet_LevelBodies(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  bench::BulletPeer peer(true);
  for (const auto& go : level.engine.objects())
    if (const auto* box = go->GetComponent<BoxCollider>(); box && go->name() == "Tile")
      peer.AddGround(detail::ToBt(box->size.get()), detail::ToBt(go->transform()->position()));
  std::vector<std::pair<btRigidBody*, btVector3>> driven;
  for (const auto& go : level.engine.objects()) {
    const auto* sphere = go->GetComponent<SphereCollider>();
    const auto* rb = go->GetComponent<Rigidbody>();
    if (!sphere || !rb || !go->activeInHierarchy() || rb->isKinematic) continue;
    const Vector3 scale = glm::abs(go->transform()->lossyScale());
    btRigidBody* body = peer.AddPart(sphere->radius * std::max({scale.x, scale.y, scale.z}),
                                     detail::ToBt(go->transform()->position()));
    driven.emplace_back(body, detail::ToBt(rb->velocity()));
  }
  for (auto _ : state) {
    for (auto& [body, v] : driven) {
      body->setLinearVelocity({v.x(), body->getLinearVelocity().y(), v.z()});
      body->activate(true);
    }
    CALLGRIND_TOGGLE_COLLECT;  // counted like the engine's timed steps
    peer.Step();
    CALLGRIND_TOGGLE_COLLECT;
  }
  state.SetComplexityN(state.range(0));
  state.counters["bodies"] = static_cast<double>(driven.size());
}
BENCHMARK(BM_PeerBullet_LevelBodies)->Apply(FixedStepRuns);

// The UI layout pass of the level scene when nothing in the UI changed (it runs twice a frame).
void BM_LevelUiLayout(benchmark::State& state) {
  Level level(10);
  for (auto _ : state) Canvas::ForceUpdateCanvases();
}
BENCHMARK(BM_LevelUiLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
