/*
 * Serves the "screenshot" script step from one offscreen window and renderer held in a
 * function-local static. Each step renders, captures, averages the capture down with Halve and
 * writes the PNG, returning "" or the reason it failed. The step is registered only after window
 * and renderer are both ready.
 */
#include "app/ScreenshotStep.h"

#include <memory>

#include "platform/engine/Input.h"
#include "platform/engine/ScriptHooks.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"

namespace wr {
namespace {

struct Offscreen {
  // Declared before the renderer so that it is destroyed after it.
  std::unique_ptr<GlWindow> window;
  Renderer renderer;
};

// Box filter to half the size in each direction.
RgbaImage Halve(const RgbaImage& in) {
  RgbaImage out;
  // Integer division drops an odd last column or row: width 5 gives 2, read from columns 0 to 3.
  out.width = in.width / 2;
  out.height = in.height / 2;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            sum += in.pixels[(static_cast<size_t>(2 * y + dy) * in.width + (2 * x + dx)) * 4 + c];
        // Adding 2 rounds to nearest: 10, 10, 11, 11 sum to 42 and give 11, not 10.
        out.pixels[(static_cast<size_t>(y) * out.width + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
  return out;
}

}  // namespace

bool EnableScriptScreenshots(std::string& error) {
  static std::unique_ptr<Offscreen> shared;
  if (shared) return true;
  auto o = std::make_unique<Offscreen>();
  o->window = GlWindow::Create(
      {.width = Screen::width(), .height = Screen::height(), .offscreen = true, .vsync = false}, error);
  if (!o->window || !o->renderer.Init(error)) return false;
  // Stored only on success, so a later call can try again after a failure.
  shared = std::move(o);
  ScriptHooks::Register("screenshot", [](const nlohmann::json& arg) -> std::string {
    if (!arg.is_string() || arg.get<std::string>().empty()) return "\"screenshot\" takes a PNG file name";
    shared->renderer.Render();
    std::string why;
    if (!Halve(shared->renderer.Capture()).WritePng(arg.get<std::string>(), why)) return why;
    return "";
  });
  return true;
}

}  // namespace wr
