// Cost of the bonus game's sand: a full remesh of one region (marching squares, fill, walls, outlines) per
// grid cell, one cutter step with its dirty-chunk remesh and collider rebuild, and one fixed step of the
// bonus scene with many balls while the finger digs. The remesh itself must not allocate after warm-up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "game/bonus/Ball.h"
#include "game/bonus/Cutter.h"
#include "game/bonus/LevelManager.h"
#include "game/bonus/MeshGenerator.h"
#include "game/bonus/RegionGenerator.h"
#include "game/bonus/SandMesher.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PolygonCollider2D.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// The counting allocator pairs malloc with free; GCC cannot see that through the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

using namespace wr;

namespace {

constexpr float kScale = 0.25f;  // the game's grid spacing

// A region grid with an empty border, a few dug tunnels and pockets: what a level looks like mid-play.
std::vector<float> DugGrid(int w, int h) {
  std::vector<float> map(static_cast<size_t>(w) * static_cast<size_t>(h), 1.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float& v = map[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) v = 0;
      // A winding tunnel and a row of pockets, in grid units scaled to the region.
      const float tx = w * (0.5f + 0.3f * std::sin(y * 6.0f / h));
      const float d = std::abs(x - tx) / (w * 0.06f);
      if (d < 1) v = std::min(v, d);
      for (int k = 1; k < 5; ++k) {
        const float py = h * k / 5.0f, px = w * 0.2f;
        const float r = std::hypot(x - px, y - py) / (w * 0.08f);
        if (r < 1) v = std::min(v, r);
      }
    }
  return map;
}

void BM_RemeshFull(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const std::vector<float> map = DugGrid(w, h);
  SandMesher mesher;
  mesher.Build(map.data(), w, h, kScale, 0.6f);  // warm-up: every buffer at its size
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    mesher.Build(map.data(), w, h, kScale, 0.6f);
    benchmark::DoNotOptimize(mesher.vertexCount());
  }
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  const double cells = static_cast<double>(w - 1) * (h - 1);
  state.counters["ns_per_cell"] = ns / (static_cast<double>(state.iterations()) * cells);
  state.counters["outlines"] = mesher.loopCount();
  state.SetComplexityN(static_cast<int64_t>(cells));
}
BENCHMARK(BM_RemeshFull)
    ->Args({64, 128})
    ->Args({128, 256})
    ->Args({256, 512})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// One region in a live engine: densities, chunk meshes on the renderer, the collider in the 2D world.
struct Region {
  Region(int w, int h) {
    PlayerPrefs::OpenInMemory();
    GameObject* go = engine.CreateGameObject("Region");
    go->SetActive(false);
    go->AddComponent<MeshFilter>();
    go->AddComponent<MeshRenderer>();
    auto* collider = go->AddComponent<PolygonCollider2D>();
    region = go->AddComponent<RegionGenerator>();
    region->width = w;
    region->height = h;
    region->scale = kScale;
    auto* mesh = go->AddComponent<MeshGenerator>();
    mesh->wallCollider = collider;
    go->SetActive(true);
    engine.Frame();
  }
  // The next cutter position on a serpentine through the region, so that every step cuts new sand.
  Vector3 Next() {
    const float halfW = region->offset.x - 2, halfH = region->offset.y - 2;
    x += dir * 0.1f;
    if (x > halfW || x < -halfW) {
      dir = -dir;
      y -= 3.2f;
      if (y < -halfH) y = halfH;
    }
    return {x, y, 0};
  }
  Engine engine{std::make_unique<ManualClock>(0.02)};
  RegionGenerator* region = nullptr;
  float x = 0, y = 0, dir = 1;
};

// A finger stroke of 64 steps of 0.1 units through fresh sand; between strokes (untimed) the region is
// filled again, so every step cuts and the dug outline stays the size of one stroke.
void BM_CutAndRemesh(benchmark::State& state) {
  Region r(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto refill = [&] {
    r.region->Awake();  // fresh densities and a full remesh
    r.engine.Frame();
    r.x = -r.region->offset.x + 2;
    r.y = r.region->offset.y * 0.5f;
    r.dir = 1;
  };
  refill();
  for (int i = 0; i < 64; ++i) {  // warm-up
    r.region->Cut(r.Next(), 1.5f);
    r.engine.Frame();
  }
  refill();
  long long allocations = 0;
  int64_t cuts = 0, step = 0;
  for (auto _ : state) {
    if (++step % 64 == 0) {
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
    const long long before = g_allocations.load();
    cuts += r.region->Cut(r.Next(), 1.5f) ? 1 : 0;
    // The frame's physics step rebuilds the collider's changed paths in Box2D (and clears its move buffer).
    if (state.range(2)) r.engine.Frame();
    allocations += g_allocations.load() - before;
  }
  state.counters["allocations_per_cut"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["cutting_share"] = static_cast<double>(cuts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CutAndRemesh)
    ->Args({64, 128, 1})
    ->Args({128, 256, 1})
    ->Args({256, 512, 1})
    ->Args({128, 256, 0})  // without the physics step: densities, chunk meshes, outlines
    ->Unit(benchmark::kMicrosecond);

// The remesh path alone (chunk meshes and outlines, after the densities of a 1.5-unit cut) during finger
// strokes of 64 steps; between strokes the grid is filled again (untimed). After warm-up strokes every
// buffer has its working size and a cut allocates nothing.
void BM_RemeshAllocations(benchmark::State& state) {
  const int w = 128, h = 256;
  const std::vector<float> fresh = DugGrid(w, h);
  std::vector<float> map = fresh;
  SandMesher mesher;
  mesher.Build(map.data(), w, h, kScale, 0.6f);
  const float r = 1.5f / kScale;
  float cx = 0, cy = 0;
  int step = 0;
  auto cut = [&] {
    const int x0 = std::max(0, static_cast<int>(cx - r)), x1 = std::min(w - 1, static_cast<int>(cx + r) + 1);
    const int y0 = std::max(0, static_cast<int>(cy - r)), y1 = std::min(h - 1, static_cast<int>(cy + r) + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float d = std::hypot(cx - x, cy - y) / r;
        float& v = map[static_cast<size_t>(y * w + x)];
        if (d < 1 && d < v) v = d;
      }
    mesher.Update(map.data(), mesher.CellsOfPoints(x0, y0, x1, y1));
    cx += 0.4f;
  };
  auto stroke = [&] {
    map = fresh;
    mesher.Build(map.data(), w, h, kScale, 0.6f);
    cx = w * 0.55f;
    cy = h * (0.2f + 0.1f * (step / 64 % 6));
  };
  for (int i = 0; i < 64 * 12; ++i, ++step) {  // warm-up strokes
    if (step % 64 == 0) stroke();
    cut();
  }
  long long allocations = 0;
  for (auto _ : state) {
    if (step++ % 64 == 0) {
      state.PauseTiming();
      stroke();
      state.ResumeTiming();
    }
    const long long before = g_allocations.load();
    cut();
    allocations += g_allocations.load() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("the remesh path allocated");
}
BENCHMARK(BM_RemeshAllocations)->Iterations(64 * 12)->Unit(benchmark::kMicrosecond);

// One frame (one fixed step) of the bonus scene's deepest level with `balls` active balls on the sand and
// the finger digging.
void BM_BonusStep(benchmark::State& state) {
  Log::SetConsole(false);
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt("LastLevel", 20);
  Engine engine{std::make_unique<ManualClock>(0.02)};
  engine.RegisterScene(2, "Bonus", "bonus/bonus_scene.json");
  if (!engine.LoadSceneNow(2)) {
    state.SkipWithError("the bonus scene did not load");
    return;
  }
  engine.Frame();
  GameObject* templ = engine.LoadTemplate("bonus/ball.json");
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    GameObject* go = Instantiate(templ, Vector3{-2.8f + (i % 20) * 0.29f, 1.0f + (i / 20) * 0.62f, -0.1f},
                                 Quaternion{1, 0, 0, 0});
    go->GetComponent<Ball>()->set_IsActive(true);
  }
  engine.RunFrames(100);  // the balls settle on the sand
  Cutter* cutter = LevelManager::Instance()->player.get();
  float t = 0;
  for (auto _ : state) {
    t += 0.02f;
    cutter->transform()->set_position({2.2f * std::sin(t * 3), -3.0f - std::fmod(t, 20.0f), -0.6f});
    cutter->CutHere();
    engine.Frame();
  }
  state.counters["balls"] = n;
}
BENCHMARK(BM_BonusStep)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
