/*
 * Opens an SDL window with an OpenGL context, hidden when offscreen, and owns both until
 * destruction. Creation follows the order SDL needs: driver hint, video start, attributes, window,
 * context. A step that fails and ends creation fills the error text and returns null.
 */
#include "platform/render/GlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace wr {

std::unique_ptr<GlWindow> GlWindow::Create(const GlWindowOptions& o, std::string& error) {
  // SDL reads the hint when video starts, so it has no effect if video is already running.
  if (o.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
#if defined(__EMSCRIPTEN__)
  // WebGL 2 (OpenGL ES 3.0).
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  // These attributes apply to windows and contexts created afterwards, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.offscreen)
    flags |= SDL_WINDOW_HIDDEN;
  else if (o.resizable)
    flags |= SDL_WINDOW_RESIZABLE;
  // Owned from here on, so each early return below also frees whatever was already made.
  std::unique_ptr<GlWindow> w(new GlWindow());
  w->offscreen_ = o.offscreen;
  w->width_ = o.width;
  w->height_ = o.height;
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
#if !defined(__EMSCRIPTEN__)
  // epoxy reports major × 10 + minor, so 3.3 is 33; the query needs the context to be current.
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is needed, found " + std::to_string(epoxy_gl_version());
    return nullptr;
  }
#endif
  // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent.
  if (!o.offscreen) SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  return w;
}

GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void GlWindow::DrawableSize(int& width, int& height) const {
  // Offscreen gives back the requested size; a 540x960 window on a display scaled by 2 reports
  // 1080x1920.
  if (offscreen_) {
    width = width_;
    height = height_;
    return;
  }
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::Swap() {
  if (!offscreen_) SDL_GL_SwapWindow(window_);
}

}  // namespace wr
