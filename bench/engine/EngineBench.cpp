// Frame overhead of the engine: empty behaviours per frame, and scheduling of routines.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"

using namespace wr;

namespace {

class Ticker : public Component {
 public:
  void Update() override { ++ticks; }
  void FixedUpdate() override { ++steps; }
  int ticks = 0, steps = 0;
};

void BM_FrameWithBehaviours(benchmark::State& state) {
  Engine engine(std::make_unique<ManualClock>(0.02));
  for (int i = 0; i < state.range(0); ++i) engine.CreateGameObject("T")->AddComponent<Ticker>();
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetComplexityN(state.range(0));
  state.counters["behaviours"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// The peer: the same callbacks (one fixed step and one update per frame) as a plain loop of virtual
// calls over the same components, with nothing of the engine around them.
void BM_PlainVirtualCallLoop(benchmark::State& state) {
  Engine engine(std::make_unique<ManualClock>(0.02));
  std::vector<Component*> all;
  for (int i = 0; i < state.range(0); ++i)
    all.push_back(engine.CreateGameObject("T")->AddComponent<Ticker>());
  for (auto _ : state) {
    for (Component* c : all) c->FixedUpdate();
    for (Component* c : all) c->Update();
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlainVirtualCallLoop)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

Routine Waiter() {
  for (;;) co_await WaitForSeconds(0.05f);
}

void BM_FrameWithRoutines(benchmark::State& state) {
  Engine engine(std::make_unique<ManualClock>(0.02));
  auto* owner = engine.CreateGameObject("Owner")->AddComponent<Ticker>();
  for (int i = 0; i < state.range(0); ++i) owner->StartCoroutine(Waiter());
  for (auto _ : state) engine.Frame();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

void BM_StartAndFinishRoutine(benchmark::State& state) {
  Engine engine(std::make_unique<ManualClock>(0.02));
  auto* owner = engine.CreateGameObject("Owner")->AddComponent<Ticker>();
  auto once = []() -> Routine { co_await NextFrame{}; };
  for (auto _ : state) {
    owner->StartCoroutine(once());
    engine.Frame();
  }
}
BENCHMARK(BM_StartAndFinishRoutine);

}  // namespace
