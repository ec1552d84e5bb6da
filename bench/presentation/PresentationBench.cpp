// Speed of the per-frame presentation work: stepping many tweens, and hit-testing a crowded UI and the
// level scene's. A hit test works from the list of raycast targets; each is measured next to its peer,
// the walk over the whole drawing order that the list stands for (what every pointer event cost before).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/flow/UiHandler.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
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

// A sweep of points over the grid; `walk` measures the peer.
void HitTests(benchmark::State& state, bool walk) {
  UiEventSystem& ui = UiEventSystem::Get();
  float x = 0;
  for (auto _ : state) {
    x = x > 1000 ? 0 : x + 7;
    const Vector2 p{x, 1000 - x};
    benchmark::DoNotOptimize(walk ? UiEventSystem::RaycastGraphicByWalk(p) : ui.RaycastGraphic(p));
  }
  if (walk) return;
  state.counters["targets"] = static_cast<double>(ui.raycastTargets().size());
  state.counters["rebuilds"] = static_cast<double>(ui.raycastTargets().rebuilds());
}

void BM_UiHitTest(benchmark::State& state) {
  Engine engine{std::make_unique<ManualClock>(1.0 / 60)};
  BuildButtons(engine, static_cast<int>(state.range(0)));
  HitTests(state, false);
}
BENCHMARK(BM_UiHitTest)->Arg(20)->Arg(100)->Arg(400);

void BM_UiHitTestWalk(benchmark::State& state) {
  Engine engine{std::make_unique<ManualClock>(1.0 / 60)};
  BuildButtons(engine, static_cast<int>(state.range(0)));
  HitTests(state, true);
}
BENCHMARK(BM_UiHitTestWalk)->Arg(20)->Arg(100)->Arg(400);

// The worst case: a box moved before every hit test, so the list is rebuilt each time.
void BM_UiHitTestAfterAMove(benchmark::State& state) {
  Engine engine{std::make_unique<ManualClock>(1.0 / 60)};
  BuildButtons(engine, static_cast<int>(state.range(0)));
  UiEventSystem& ui = UiEventSystem::Get();
  auto* moved = engine.Find("Canvas/Button")->GetComponent<RectTransform>();
  float x = 0;
  for (auto _ : state) {
    x = x > 1000 ? 0 : x + 7;
    moved->set_anchoredPosition({50 + x * 0.01f, 50});
    benchmark::DoNotOptimize(ui.RaycastGraphic({x, 1000 - x}));
  }
}
BENCHMARK(BM_UiHitTestAfterAMove)->Arg(400);

// The level scene in play (HUD up, the snake's world moving between pointer events), sweeping the
// screen.
void LevelHitTests(benchmark::State& state, bool walk) {
  PlayerPrefs::OpenInMemory();
  Engine engine{std::make_unique<ManualClock>(0.02)};
  Screen::SetSize(1080, 1920);
  engine.RegisterScene(1, "Level", "scenes/level.json");
  engine.LoadSceneNow(1);
  engine.Frame();
  UiHandler::_instance->PlayButton();
  UiHandler::_instance->HelpDone();
  engine.RunFrames(30);
  UiEventSystem& ui = UiEventSystem::Get();
  Transform* world = engine.CreateGameObject("Mover")->transform();
  float t = 0;
  for (auto _ : state) {
    t = t > 1 ? 0 : t + 0.013f;
    world->set_localPosition({t, 0, t});  // the world moves every frame: pose counters move
    const Vector2 p{1080 * t, 1920 * (1 - t)};
    benchmark::DoNotOptimize(walk ? UiEventSystem::RaycastGraphicByWalk(p) : ui.RaycastGraphic(p));
  }
  if (!walk) state.counters["targets"] = static_cast<double>(ui.raycastTargets().size());
}
void BM_LevelHitTest(benchmark::State& state) {
  LevelHitTests(state, false);
}
BENCHMARK(BM_LevelHitTest);
void BM_LevelHitTestWalk(benchmark::State& state) {
  LevelHitTests(state, true);
}
BENCHMARK(BM_LevelHitTestWalk);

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
