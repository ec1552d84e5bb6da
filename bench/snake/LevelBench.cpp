// Cost of the level scene per frame (one physics step plus one frame) as the snake grows, and the heap
// allocations of the head's and the body parts' per-step movement, which must be none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

struct Level {
  Level(int parts) {
    PlayerPrefs::OpenInMemory();
    engine.RegisterScene(1, "Level", "scenes/level.json");
    engine.LoadSceneNow(1);
    engine.Frame();
    // An endless straight track instead of the course, so the snake keeps running whatever the run length.
    engine.Destroy(GameHandler::_instance->levelObject());
    GameObject* ground = engine.CreateGameObject("Track");
    ground->SetActive(false);  // the shape joins the world with its final size
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {20, 1, 1e6f};
    ground->SetActive(true);
    UiHandler::_instance->PlayButton();
    UiHandler::_instance->HelpDone();
    SnakeController::_instance->addBodyPart(parts - SnakeController::_instance->chainLength());
    engine.RunFrames(10);
  }
  Engine engine{std::make_unique<ManualClock>(0.02)};
};

void BM_LevelFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  for (auto _ : state) level.engine.Frame();
  state.SetComplexityN(state.range(0));
  state.counters["parts"] = static_cast<double>(SnakeController::_instance->chainLength());
}
BENCHMARK(BM_LevelFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_MovementAllocations(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  SnakeController& sc = *SnakeController::_instance;
  SnakeHeadMovement& head = *sc.snakeHead;
  long long allocations = 0;
  for (auto _ : state) {
    long long before = g_allocations.load();
    Engine::Current()->time().inFixedStep = true;
    head.FixedUpdate();
    for (auto& part : sc.snakeBody) part->FixedUpdate();
    Engine::Current()->time().inFixedStep = false;
    sc.Update();  // the chase targets of every part
    allocations += g_allocations.load() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("the per-step movement allocated");
}
BENCHMARK(BM_MovementAllocations)->Arg(10)->Arg(300);

}  // namespace
