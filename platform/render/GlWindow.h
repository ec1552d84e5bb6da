#pragma once
// An SDL window with an OpenGL 3.3 core context. Offscreen windows use SDL's offscreen video driver (EGL,
// no display needed) and are never shown; everything is drawn into the renderer's own framebuffer anyway.
#include <memory>
#include <string>

struct SDL_Window;

namespace wr {

struct GlWindowOptions {
  int width = 540, height = 960;
  std::string title = "Wrigglo 3D";
  bool resizable = true;
  bool offscreen = false;
  bool vsync = true;
};

class GlWindow {
 public:
  // Null with the reason when no window or context can be made.
  static std::unique_ptr<GlWindow> Create(const GlWindowOptions& options, std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  bool offscreen() const { return offscreen_; }
  // Size of the drawable area in pixels (offscreen: the requested size).
  void DrawableSize(int& width, int& height) const;
  void Swap();

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace wr
