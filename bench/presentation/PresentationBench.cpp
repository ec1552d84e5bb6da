// Speed of the per-frame presentation work: stepping many tweens, and hit-testing a crowded UI.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

namespace {

using namespace wr;

void BM_TweenStep(benchmark::State& state) {
  Engine engine{std::make_unique<ManualClock>(1.0 / 60)};
  const int n = static_cast<int>(state.range(0));
  std::vector<GameObject*> objects;
  for (int i = 0; i < n; ++i) {
    GameObject* go = engine.CreateGameObject("T");
    Tweens::Scale(go->transform(), 1.2f, 1.1f).SetEase(Ease::InBounce).SetLoops(-1, LoopType::Yoyo);
    Tweens::Move(go->transform(), {1, 2, 3}, 2).SetLoops(-1, LoopType::Restart);
  }
  TweenSystem& tweens = TweenSystem::Get();
  engine.Frame();
  for (auto _ : state) tweens.Step(1.0f / 60, 1.0f / 60);
  state.SetItemsProcessed(state.iterations() * n * 2);
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000)->Arg(10000);

// A canvas with a grid of `n` buttons, each with an icon child.
void BuildButtons(Engine& engine, int n) {
  Screen::SetSize(1080, 1920);
  GameObject* root = engine.CreateGameObject("Canvas");
  root->AddComponent<Canvas>();
  // A grid of buttons, each with an icon and a label child.
  for (int i = 0; i < n; ++i) {
    GameObject* b = engine.CreateGameObject("Button", root->transform());
    auto* rt = b->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {90, 90};
    rt->set_anchoredPosition({50.0f + (i % 10) * 100.0f, 50.0f + (i / 10) * 100.0f});
    b->AddComponent<Image>();
    b->AddComponent<Button>();
    GameObject* icon = engine.CreateGameObject("Icon", b->transform());
    icon->AddComponent<RectTransform>()->sizeDelta = {40, 40};
    icon->AddComponent<Image>()->raycastTarget = false;
  }
  Canvas::ForceUpdateCanvases();
}

void BM_UiHitTest(benchmark::State& state) {
  Engine engine{std::make_unique<ManualClock>(1.0 / 60)};
  BuildButtons(engine, static_cast<int>(state.range(0)));
  UiEventSystem& ui = UiEventSystem::Get();
  float x = 0;
  for (auto _ : state) {
    x = x > 1000 ? 0 : x + 7;
    benchmark::DoNotOptimize(ui.HandlerAt({x, 1000 - x}));
  }
}
BENCHMARK(BM_UiHitTest)->Arg(20)->Arg(100)->Arg(400);

// The layout pass when nothing in the UI changed (it runs twice a frame), and when one box moves.
void BM_UiLayoutUnchanged(benchmark::State& state) {
  Engine engine{std::make_unique<ManualClock>(1.0 / 60)};
  BuildButtons(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) Canvas::ForceUpdateCanvases();
  state.counters["boxes"] = static_cast<double>(state.range(0) * 2);
}
BENCHMARK(BM_UiLayoutUnchanged)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutOneBoxMoved(benchmark::State& state) {
  Engine engine{std::make_unique<ManualClock>(1.0 / 60)};
  BuildButtons(engine, static_cast<int>(state.range(0)));
  auto* moved = engine.Find("Canvas/Button")->GetComponent<RectTransform>();
  float x = 0;
  for (auto _ : state) {
    moved->anchored_.x = (x += 1);
    Canvas::ForceUpdateCanvases();
  }
}
BENCHMARK(BM_UiLayoutOneBoxMoved)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
