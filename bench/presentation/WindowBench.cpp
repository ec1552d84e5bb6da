// The frame work of the game's window at 540 x 960 on this machine's OpenGL (Mesa's software rasteriser
// here): one engine frame with the renderer drawing it, finished with glFinish so that the rasteriser's
// work is counted, and never paced to a frame rate (a paced window shows its cap, not its work). The
// start menu and a level in play; median, p99 and maximum in milliseconds, and the UI's draw calls.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/UiHandler.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiPainter.h"

namespace {

using namespace wr;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void MeasureFrames(benchmark::State& state, bool inPlay) {
  Log::SetConsole(false);
  PlayerPrefs::OpenInMemory();
  Screen::SetSize(540, 960);
  std::string error;
  auto window = GlWindow::Create({.width = 540, .height = 960, .offscreen = true, .vsync = false}, error);
  Renderer renderer;
  renderer.forWindow = true;  // the quality a window gets on this renderer (Low on a software rasteriser)
  if (!window || !renderer.Init(error)) return state.SkipWithError(error.c_str());
  state.SetLabel(QualitySettings::rendererName() + ", quality " + renderer.qualityName());
  Engine engine{std::make_unique<ManualClock>(1.0 / 60)};
  engine.AddSystem(&renderer, SystemOrder::Render);
  engine.RegisterScene(1, "Level", "scenes/level.json");
  if (!engine.LoadSceneNow(1)) {
    engine.RemoveSystem(&renderer);
    return state.SkipWithError("the level scene did not load");
  }
  engine.RunFrames(30);
  if (inPlay) {
    UiHandler::_instance->PlayButton();
    UiHandler::_instance->HelpDone();
    engine.RunFrames(30);
  }
  std::vector<double> ms;
  const int keptBefore = renderer.shadowMapsKept();
  double shadowTriangles = 0;
  const double cpuBefore = ProcessCpuMs();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.Frame();
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    shadowTriangles += renderer.shadowTriangles();
  }
  // The processor time of every thread (the rasteriser's too) a frame: the work itself, which a machine
  // busy with other programs stretches less than the wall-clock figures.
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[static_cast<size_t>(0.99 * static_cast<double>(ms.size() - 1))];
  state.counters["max_ms"] = ms.back();
  state.counters["ui_draw_calls"] = renderer.ui().drawCalls();
  state.counters["ui_quads"] = renderer.ui().quads();
  state.counters["mesh_triangles"] = renderer.trianglesDrawn();
  // Triangles drawn into the shadow map, a frame on average (kept maps draw none).
  state.counters["shadow_triangles"] = shadowTriangles / static_cast<double>(ms.size());
  // Frames whose shadow map was kept because no caster, mesh or the light's view changed.
  state.counters["shadow_maps_kept"] = renderer.shadowMapsKept() - keptBefore;
  // WRIGGLO_WINDOW_PNG=prefix writes the last measured frame of each scene (prefix_menu.png,
  // prefix_level.png).
  if (const char* out = std::getenv("WRIGGLO_WINDOW_PNG")) {
    if (!renderer.SavePng(std::string(out) + (inPlay ? "_level.png" : "_menu.png"), error))
      state.SkipWithError(error.c_str());
  }
  engine.RemoveSystem(&renderer);
}

void BM_WindowFrame_StartMenu(benchmark::State& state) {
  MeasureFrames(state, false);
}
BENCHMARK(BM_WindowFrame_StartMenu)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_WindowFrame_LevelInPlay(benchmark::State& state) {
  MeasureFrames(state, true);
}
BENCHMARK(BM_WindowFrame_LevelInPlay)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
