#include "platform/render/DesktopShell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL2/SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include "platform/base/WebStorage.h"
#endif

#include <memory>
#include <string>
#include <utility>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiPainter.h"

namespace wr {
namespace {

// Letters and digits are mapped by offset, so KeyCode must keep A to Z and Alpha0 to Alpha9
// consecutive, as SDL does: SDLK_c is 2 past SDLK_a and gives A + 2. Keys without a mapping give
// None, which Pump ignores.
KeyCode MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    // The back button of Android devices acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    default:
      return KeyCode::None;
  }
}

// Window points to drawable pixels, y flipped to a bottom-left origin.
Vector2 ToScreen(SDL_Window* w, int x, int y) {
  // On a high-density display the two sizes differ. With a 540x960 window and a 1080x1920
  // drawable, the point (100, 200) becomes (200, 1920 - 400) = (200, 1520). The max with 1 avoids
  // dividing by zero.
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(w, &ww, &wh);
  SDL_GL_GetDrawableSize(w, &dw, &dh);
  float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
  float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
  return {x * sx, static_cast<float>(dh) - y * sy};
}

void Pump(Engine& engine, GlWindow& window) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          Vector2 p = ToScreen(window.window(), e.button.x, e.button.y);
          // The position is fed before the press, so the pointer is already in place when the
          // press is handled, even if no motion event came first.
          InputFeed::PointerMove(p);
          InputFeed::PointerDown(p);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          InputFeed::PointerMove(ToScreen(window.window(), e.button.x, e.button.y));
          InputFeed::PointerUp();
        }
        break;
      case SDL_MOUSEMOTION:
        InputFeed::PointerMove(ToScreen(window.window(), e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN: {
        KeyCode k = MapKey(e.key.keysym.sym);
        // Held keys repeat only for backspace (deleting runs of text).
        if (k != KeyCode::None && (!e.key.repeat || k == KeyCode::Backspace)) InputFeed::KeyDown(k);
        break;
      }
      case SDL_KEYUP: {
        KeyCode k = MapKey(e.key.keysym.sym);
        if (k != KeyCode::None) InputFeed::KeyUp(k);
        break;
      }
      // Typed characters come as their own events with layout and modifiers applied, separate from
      // the key codes above.
      case SDL_TEXTINPUT:
        InputFeed::Text(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
        break;
      default:
        break;
    }
  }
}

// Frames per second of the window, printed once a second and as a mean at the end. The first second is
// left out of the mean (shader builds, the first scene's uploads).
class FpsMeter {
 public:
  explicit FpsMeter(Uint64 ticksPerSecond) : perSecond_(static_cast<double>(ticksPerSecond)) {}
  // frameStart: when the frame began; drawn: when it was on the window (before any pacing wait).
  void Frame(Uint64 frameStart, Uint64 drawn, int uiDrawCalls, int uiQuads) {
    // The first call only opens the measuring window, so that frame is not counted.
    if (!windowStart_) {
      windowStart_ = drawn;
      return;
    }
    ++frames_;
    work_ += static_cast<double>(drawn - frameStart) / perSecond_;
    const double window = static_cast<double>(drawn - windowStart_) / perSecond_;
    if (window < 1.0) return;
    std::printf("fps %.1f (frame work %.1f ms, UI: %d draw calls for %d quads)\n", frames_ / window,
                work_ / frames_ * 1000.0, uiDrawCalls, uiQuads);
    std::fflush(stdout);
    // The post-increment is 0 for the first full window, which keeps it out of the mean while
    // still printing it.
    if (seconds_++ > 0) {
      meanFrames_ += frames_;
      meanTime_ += window;
    }
    frames_ = 0;
    work_ = 0;
    windowStart_ = drawn;
  }
  void Summary(int width, int height, const std::string& quality) const {
    // Nothing was averaged if the run ended before a second measuring window was completed.
    if (meanTime_ <= 0) return;
    std::printf("fps mean %.1f over %d frames at %dx%d, quality %s\n", meanFrames_ / meanTime_, meanFrames_,
                width, height, quality.c_str());
    std::fflush(stdout);
  }

 private:
  double perSecond_;
  Uint64 windowStart_ = 0;
  int frames_ = 0, seconds_ = 0, meanFrames_ = 0;
  double work_ = 0, meanTime_ = 0;
};

}  // namespace

// The cheap environment checks come first; only if they pass is SDL's video started to see which
// driver it really picks.
bool DisplayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!wl || !*wl)) return false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* current = SDL_GetCurrentVideoDriver();
  bool real = current && std::strcmp(current, "offscreen") != 0 && std::strcmp(current, "dummy") != 0;
  // Video is shut down again so that GlWindow::Create can still set its driver hint before
  // starting it.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

namespace {

// One run of the shell. The browser calls Frame from its own frame loop, after RunDesktop has returned
// to it, so everything a frame needs lives here on the heap, not on RunDesktop's stack.
struct ShellRun {
  ShellRun(Engine& e, ShellOptions options)
      : engine(e),
        o(std::move(options)),
        ticksPerSecond(SDL_GetPerformanceFrequency()),
        fps(ticksPerSecond) {}

  bool Start() {
    GlWindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.title = o.title;
    wo.resizable = o.resizable;
    wo.offscreen = o.offscreen;
    wo.vsync = o.vsync;
    std::string error;
    window = GlWindow::Create(wo, error);
    if (!window) {
      Log::Error("Desktop shell: " + error);
      return false;
    }
    renderer.forWindow = !o.offscreen;
    if (!renderer.Init(error)) {
      Log::Error("Renderer: " + error);
      return false;
    }
    window->DrawableSize(dw, dh);
    Screen::SetSize(dw, dh);
    engine.AddSystem(&renderer, SystemOrder::Render);

    if (o.audio) {
      if (auto backend = SdlAudioBackend::Open(error))
        AudioSystem::Get().SetBackend(std::move(backend));
      else
        Log::Warning("Sound is off: " + error);
    }
    if (!o.offscreen) SDL_StartTextInput();
    if (o.onStart) o.onStart(engine);
    start = engine.time().unscaledTime;
    loopStart = SDL_GetPerformanceCounter();
    return true;
  }

  // One frame; false when the run is over.
  bool Frame() {
    if (engine.quitRequested()) return false;
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    if (!o.offscreen) {
      Pump(engine, *window);
      window->DrawableSize(dw, dh);
      if (dw != Screen::width() || dh != Screen::height()) Screen::SetSize(dw, dh);
    }
    // Without a window nobody sees a frame: draw only those that may be captured (the screenshot comes
    // from the frame in which its time is reached, and a frame lasts at most the engine's cap).
    if (o.offscreen) {
      const double before = engine.time().unscaledTime - start;
      renderer.drawFrames = !shot && !o.screenshotPath.empty() && o.screenshotAt >= 0 &&
                            before + Engine::kMaxFrameTime + 1e-9 >= o.screenshotAt;
    }
    if (o.fixedStepFrames && !o.offscreen) {
      // One fixed step per engine frame, as many as real time calls for; those that catch up are not drawn.
      constexpr long long kMaxCatchUp = 4;
      const double real = static_cast<double>(SDL_GetPerformanceCounter() - loopStart) / ticksPerSecond;
      long long due = static_cast<long long>(real / Engine::kFixedDeltaTime) - stepped;
      if (due > kMaxCatchUp) {
        stepped += due - kMaxCatchUp;
        due = kMaxCatchUp;
      }
      for (long long i = 0; i < due && !engine.quitRequested(); ++i, ++stepped) {
        renderer.drawFrames = i == due - 1;
        engine.Frame();
      }
      renderer.drawFrames = true;
    } else {
      engine.Frame();  // the renderer draws in the engine's render hook
    }
    const double elapsed = engine.time().unscaledTime - start;
    if (!shot && !o.screenshotPath.empty() && o.screenshotAt >= 0 && elapsed + 1e-9 >= o.screenshotAt) {
      shot = true;
      std::string error;
      if (renderer.SavePng(o.screenshotPath, error)) {
        Log::Info("Screenshot written to " + o.screenshotPath);
      } else {
        Log::Error("Screenshot: " + error);
        result = 1;
      }
      if (o.quitAfterScreenshot) engine.Quit();
    }
    if (!o.offscreen) {
      renderer.Present(dw, dh);
      window->Swap();
#if defined(__EMSCRIPTEN__)
      // When the page showed its first frame, for those who measure it.
      if (!firstFrameShown) EM_ASM(self.wrFirstFrameAt = performance.now(););
      firstFrameShown = true;
#endif
      if (o.printFps)
        fps.Frame(frameStart, SDL_GetPerformanceCounter(), renderer.ui().drawCalls(), renderer.ui().quads());
#if !defined(__EMSCRIPTEN__)  // the browser paces its own frames
      if (o.maxFps > 0) {
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
        double left = 1.0 / o.maxFps - spent;
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
      }
#endif
    }
    if (o.onFrame) o.onFrame(engine);
#if defined(__EMSCRIPTEN__)
    WebStorage::PersistIfChanged();  // this frame's committed preference writes go to IndexedDB
#endif
    return !(o.quitAfter >= 0 && elapsed + 1e-9 >= o.quitAfter);
  }

  int Finish() {
    if (!o.offscreen) SDL_StopTextInput();
    if (o.printFps) fps.Summary(dw, dh, renderer.qualityName());
    engine.RemoveSystem(&renderer);
    if (o.audio)
      if (AudioSystem* a = AudioSystem::Find()) a->SetBackend(nullptr);
    return result;
  }

  Engine& engine;
  ShellOptions o;
  std::unique_ptr<GlWindow> window;
  Renderer renderer;
  int dw = 0, dh = 0;
  int result = 0;
  bool shot = false;
  bool firstFrameShown = false;
  double start = 0;
  Uint64 ticksPerSecond;
  FpsMeter fps;
  Uint64 loopStart = 0;
  long long stepped = 0;  // frames run under fixedStepFrames
};

}  // namespace

int RunDesktop(Engine& engine, const ShellOptions& o) {
  auto run = std::make_unique<ShellRun>(engine, o);
  if (!run->Start()) return 1;
#if defined(__EMSCRIPTEN__)
  // The page's animation frames drive the loop; this call does not come back (see the header).
  emscripten_set_main_loop_arg(
      [](void* state) {
        auto* r = static_cast<ShellRun*>(state);
        if (!r->Frame()) {
          r->Finish();
          emscripten_cancel_main_loop();
        }
      },
      run.release(), 0, true);
  return 0;
#else
  while (run->Frame()) {
  }
  return run->Finish();
#endif
}

}  // namespace wr
