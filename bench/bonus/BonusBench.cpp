// Cost of the bonus game's sand: a full remesh of one region (marching squares, fill, walls, outlines) per
// grid cell, one cutter step with its dirty-chunk remesh and collider rebuild, one fixed step of the bonus
// scene next to the same bodies in bare Box2D, and one fixed step while the finger digs fresh sand. The
// remesh itself must not allocate after warm-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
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
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/PhysicsWorld2D_local.h"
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
  std::vector<double> ns;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    mesher.Build(map.data(), w, h, kScale, 0.6f);
    benchmark::DoNotOptimize(mesher.vertexCount());
    ns.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  const double cells = static_cast<double>(w - 1) * (h - 1);
  // The median build, as the peer script reports its median call (a loaded machine's pauses fall out).
  std::nth_element(ns.begin(), ns.begin() + static_cast<std::ptrdiff_t>(ns.size() / 2), ns.end());
  state.counters["ns_per_cell"] = ns[ns.size() / 2] / cells;
  state.counters["outlines"] = mesher.loopCount();
  state.SetComplexityN(static_cast<int64_t>(cells));
}
BENCHMARK(BM_RemeshFull)
    ->Args({64, 128})
    ->Args({128, 256})
    ->Args({256, 512})
    ->Args({512, 1024})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The peer of BM_RemeshFull: scikit-image's find_contours (marching squares giving the outlines only, no
// fill or walls) on the same grid, run by bench/bonus/find_contours_peer.py with Debian's Python. It reports
// the median of 30 calls in the same ns_per_cell counter; the benchmark's own time is the script's run.
void BM_PeerFindContours(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const std::vector<float> map = DugGrid(w, h);
  char dir[] = "/tmp/wrigglo-contours-XXXXXX";
  if (!mkdtemp(dir)) return state.SkipWithError("no temporary folder");
  const std::string grid = std::string(dir) + "/grid.f32";
  if (FILE* f = std::fopen(grid.c_str(), "wb")) {
    std::fwrite(map.data(), sizeof(float), map.size(), f);
    std::fclose(f);
  }
  const std::string command = "/usr/bin/python3 " WRIGGLO_SOURCE_DIR "/bench/bonus/find_contours_peer.py " +
                              grid + " " + std::to_string(w) + " " + std::to_string(h) + " 0.6 30 2>&1";
  double nsPerCell = -1, contours = 0;
  for (auto _ : state) {
    FILE* p = popen(command.c_str(), "r");
    char line[512] = {};
    const bool read = p && std::fgets(line, sizeof line, p);
    if (p) pclose(p);
    if (!read || std::sscanf(line, "ns_per_cell=%lf contours=%lf", &nsPerCell, &contours) != 2) {
      state.SkipWithError(("the peer script failed: " + std::string(line)).c_str());
      break;
    }
  }
  std::remove(grid.c_str());
  std::remove(dir);
  state.counters["ns_per_cell"] = nsPerCell;
  state.counters["outlines"] = contours;
}
BENCHMARK(BM_PeerFindContours)
    ->Args({64, 128})
    ->Args({128, 256})
    ->Args({256, 512})
    ->Args({512, 1024})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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

// Dynamic bodies awake in `world`.
int AwakeBodies(b2World& world) {
  int n = 0;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    n += b->GetType() == b2_dynamicBody && b->IsAwake();
  return n;
}

// The bonus scene's deepest level with `balls` balls dropped on the sand and settled. `awake`: the balls are
// kept from sleeping (the worst case: every body is simulated every step, as while the sand under them is
// dug); otherwise they sleep as in the game once they rest.
struct BonusScene {
  BonusScene(int balls, bool awake) {
    Log::SetConsole(false);
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::SetInt("LastLevel", 20);
    engine.RegisterScene(2, "Bonus", "bonus/bonus_scene.json");
    if (!engine.LoadSceneNow(2)) return;
    engine.Frame();
    GameObject* templ = engine.LoadTemplate("bonus/ball.json");
    for (int i = 0; i < balls; ++i) {
      GameObject* go = Instantiate(templ, Vector3{-2.8f + (i % 20) * 0.29f, 1.0f + (i / 20) * 0.62f, -0.1f},
                                   Quaternion{1, 0, 0, 0});
      go->GetComponent<Ball>()->set_IsActive(true);
    }
    if (awake)
      for (b2Body* b = World().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetSleepingAllowed(false);
    engine.RunFrames(100);  // the balls settle on the sand
    loaded = true;
  }
  b2World& World() { return PhysicsWorld2D::Get().impl().raw(); }
  int Awake() { return AwakeBodies(World()); }

  Engine engine{std::make_unique<ManualClock>(0.02)};
  bool loaded = false;
};

// A bare Box2D world with a copy of every body and fixture of the engine's world (shapes, mass, damping,
// sleep flags, poses and velocities), stepped as the engine steps it (0.02 s, 8 and 3 iterations) and
// with the engine's layer rule as its contact filter: the peer of the scene's physics step.
class BareWorld {
 public:
  explicit BareWorld(detail::World2D& source) : world_(source.raw().GetGravity()) {
    for (int a = 0; a < 32; ++a)
      for (int b = 0; b < 32; ++b)
        if (source.Ignored(a, b)) filter_.ignore[static_cast<size_t>(a)] |= 1u << b;
    world_.SetContactFilter(&filter_);
    std::vector<b2Body*> bodies;
    for (b2Body* b = source.raw().GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) Copy(**it);  // in creation order
  }
  void Step() { world_.Step(0.02f, 8, 3); }
  int Awake() { return AwakeBodies(world_); }
  int Shapes() {
    int n = 0;
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
  }

 private:
  struct LayerFilter : b2ContactFilter {
    std::array<uint32_t, 32> ignore{};
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
      return !((ignore[a->GetUserData().pointer] >> b->GetUserData().pointer) & 1u);
    }
  };
  void Copy(b2Body& from) {
    b2BodyDef def;
    def.type = from.GetType();
    def.position = from.GetPosition();
    def.angle = from.GetAngle();
    def.linearVelocity = from.GetLinearVelocity();
    def.angularVelocity = from.GetAngularVelocity();
    def.linearDamping = from.GetLinearDamping();
    def.angularDamping = from.GetAngularDamping();
    def.allowSleep = from.IsSleepingAllowed();
    def.awake = from.IsAwake();
    def.fixedRotation = from.IsFixedRotation();
    def.bullet = from.IsBullet();
    def.enabled = from.IsEnabled();
    def.gravityScale = from.GetGravityScale();
    b2Body* body = world_.CreateBody(&def);
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
      b2Fixture& f = **it;
      b2FixtureDef fd;
      fd.shape = f.GetShape();
      fd.friction = f.GetFriction();
      fd.restitution = f.GetRestitution();
      fd.restitutionThreshold = f.GetRestitutionThreshold();
      fd.density = f.GetDensity();
      fd.isSensor = f.IsSensor();
      fd.filter = f.GetFilterData();
      fd.userData.pointer = static_cast<uintptr_t>(
          reinterpret_cast<const detail::Collider2DRec*>(f.GetUserData().pointer)->sig.layer);
      body->CreateFixture(&fd);
    }
    b2MassData mass;
    from.GetMassData(&mass);
    body->SetMassData(&mass);
  }

  b2World world_;
  LayerFilter filter_;
};

// One frame of the bonus scene with nothing dug: the engine's fixed step, asleep and awake. Beside it, the
// same bodies in a bare Box2D world (BM_PeerBox2D_BonusScene); the difference at 0 balls is the scene's fixed
// work per step, the ratio at 200 awake balls the engine's cost over Box2D.
void BM_BonusScene(benchmark::State& state) {
  BonusScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
  if (!scene.loaded) return state.SkipWithError("the bonus scene did not load");
  for (auto _ : state) scene.engine.Frame();
  state.counters["awake_balls"] = scene.Awake();
  state.counters["pairs"] = PhysicsWorld2D::Get().contactPairCount();
}
void SceneCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"balls", "awake"})->ArgsProduct({{0, 10, 50, 200}, {0, 1}})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_BonusScene)->Apply(SceneCases);

void BM_PeerBox2D_BonusScene(benchmark::State& state) {
  BonusScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
  if (!scene.loaded) return state.SkipWithError("the bonus scene did not load");
  BareWorld bare(PhysicsWorld2D::Get().impl());
  for (auto _ : state) bare.Step();
  state.counters["awake_balls"] = bare.Awake();
  state.counters["shapes"] = bare.Shapes();
}
BENCHMARK(BM_PeerBox2D_BonusScene)->Apply(SceneCases);

// One frame (one fixed step) of the bonus scene with the finger digging fresh sand in every measured step:
// the cutter runs 0.1 units a step along rows through every region in turn, the rows a cut's width apart,
// so no step re-digs dug sand; when every region is dug (and between the settling and the first step)
// the sand is filled again, untimed. `cutting_share` is the share of steps whose cut removed sand.
void BM_BonusStep(benchmark::State& state) {
  BonusScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
  if (!scene.loaded) return state.SkipWithError("the bonus scene did not load");
  LevelManager* levels = LevelManager::Instance();
  Cutter* cutter = levels->player.get();
  std::vector<RegionGenerator*> regions;
  for (const Ref<RegionGenerator>& r : levels->regions)
    if (RegionGenerator* g = r.get()) regions.push_back(g);
  const float rowStep = cutter->radius * 1.6f;
  size_t regionIndex = 0;
  Vector3 at{0, 0, -0.6f};
  float left = 0, right = 0, bottom = 0, dir = 1;
  auto enter = [&](size_t i) {
    const Vector3 c = regions[i]->transform()->position();
    const Vector3 half = regions[i]->offset;
    left = c.x - half.x + cutter->radius * 0.5f;
    right = c.x + half.x - cutter->radius * 0.5f;
    bottom = c.y - half.y;
    at = {left, c.y + half.y - cutter->radius * 0.5f, -0.6f};
    dir = 1;
  };
  auto refill = [&] {
    for (RegionGenerator* r : regions) r->Awake();
    scene.engine.Frame();
    regionIndex = 0;
    enter(0);
  };
  refill();
  int64_t cuts = 0, refills = 0;
  for (auto _ : state) {
    at.x += dir * 0.1f;
    if (at.x > right || at.x < left) {
      dir = -dir;
      at.y -= rowStep;
      if (at.y < bottom) {
        state.PauseTiming();
        if (++regionIndex == regions.size()) {
          refill();
          ++refills;
        } else {
          enter(regionIndex);
        }
        state.ResumeTiming();
      }
    }
    cutter->transform()->set_position(at);
    // What Cutter::CutHere does, counting the cuts that removed sand.
    levels->RefreshActive();
    bool cut = false;
    for (const Ref<RegionGenerator>& region : levels->activeRegions)
      if (RegionGenerator* r = region.get()) cut = r->Cut(at, cutter->radius) || cut;
    cuts += cut;
    scene.engine.Frame();
  }
  state.counters["cutting_share"] = static_cast<double>(cuts) / static_cast<double>(state.iterations());
  state.counters["refills"] = static_cast<double>(refills);
  state.counters["awake_balls"] = scene.Awake();
}
BENCHMARK(BM_BonusStep)
    ->ArgNames({"balls", "awake"})
    ->ArgsProduct({{10, 50, 200}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
