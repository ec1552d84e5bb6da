/*
 * Renders strings to GL textures and keeps them for reuse. Get looks up the complete request in
 * cache_; on a miss it takes an open font from Font, renders the fill and, if asked, the outline,
 * and uploads both. EndFrame advances the frame counter with which Get stamps entries, and evicts
 * old ones. Get, EndFrame and the destructor make GL calls, so they need the context to be
 * current.
 */
#include "platform/render/TextRasterizer.h"

#include <algorithm>
#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace wr {
namespace {

// The font under the assets wins over the system's. An empty result means that neither exists.
std::string FindFont(const char* file) {
  std::filesystem::path shipped = Paths::AssetsDir() / "fonts" / file;
  if (std::filesystem::exists(shipped)) return shipped.string();
  std::filesystem::path system = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file;
  if (std::filesystem::exists(system)) return system.string();
  return {};
}

// Returns 0 when the conversion fails. The caller still owns s and frees it; only the converted
// copy is freed here. The new texture stays bound on the active unit.
GLuint Upload(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return 0;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // SDL may pad its rows, so GL is given the real row length in pixels. It is global state, so it
  // goes back to 0 below; otherwise later uploads of tightly packed images would be read skewed.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return id;
}

}  // namespace

TextRasterizer::TextRasterizer() {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Warning(std::string("Text cannot be drawn: ") + TTF_GetError());
    return;
  }
  regularPath_ = FindFont("DejaVuSans.ttf");
  boldPath_ = FindFont("DejaVuSans-Bold.ttf");
  // Without the bold file, bold text is drawn with the regular one. Without the regular file, ok_
  // stays false even if the bold one was found.
  if (boldPath_.empty()) boldPath_ = regularPath_;
  ok_ = !regularPath_.empty();
  if (!ok_) Log::Warning("Text cannot be drawn: no DejaVu font (install fonts-dejavu-core)");
}

TextRasterizer::~TextRasterizer() {
  for (auto& [k, e] : cache_) {
    if (e.bitmap.fill) glDeleteTextures(1, &e.bitmap.fill);
    if (e.bitmap.outline) glDeleteTextures(1, &e.bitmap.outline);
  }
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

// Opens each size and weight once and keeps the handle until the destructor. A failed open is
// stored as null, so its warning is not repeated every frame.
TTF_Font* TextRasterizer::Font(int px, bool bold) {
  px = std::clamp(px, 4, 400);
  auto key = std::make_pair(px, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), px);
  if (!f) Log::Warning(std::string("Cannot open the font: ") + TTF_GetError());
  fonts_[key] = f;
  return f;
}

// Gives 0 for empty text or when no font can be used.
int TextRasterizer::Measure(const std::string& text, int px, bool bold) {
  TTF_Font* f = ok_ ? Font(px, bold) : nullptr;
  int w = 0, h = 0;
  if (f && !text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return w;
}

int TextRasterizer::LineHeight(int px, bool bold) {
  TTF_Font* f = ok_ ? Font(px, bold) : nullptr;
  return f ? TTF_FontLineSkip(f) : px;
}

const TextBitmap* TextRasterizer::Get(const std::string& text, int px, bool bold, int wrap, int align,
                                      int outlinePx) {
  if (!ok_ || text.empty()) return nullptr;
  // Clamped before the key is built, so sizes 400 and 1000 share one entry.
  px = std::clamp(px, 4, 400);
  Key key{text, px, bold, wrap, align, outlinePx};
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.bitmap;
  }
  TTF_Font* f = Font(px, bold);
  if (!f) return nullptr;
  // The font handle is shared by all texts of this size and weight and remembers its alignment, so
  // it has to be set before each rendering.
  TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                             : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color white{255, 255, 255, 255};
  Entry e;
  e.lastUsed = frame_;
  e.bitmap.lineHeight = TTF_FontLineSkip(f);
  SDL_Surface* fill =
      TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(wrap, 0)));
  // Failures are not cached; the next call tries again.
  if (!fill) return nullptr;
  e.bitmap.width = fill->w;
  e.bitmap.height = fill->h;
  e.bitmap.fill = Upload(fill);
  SDL_FreeSurface(fill);
  if (outlinePx > 0) {
    TTF_SetFontOutline(f, outlinePx);
    // The outlined glyphs are 2 x outlinePx wider; wrapping them at the fill's width would break lines
    // where the fill does not, and the outline would no longer match the text it surrounds.
    const int outlineWrap = wrap > 0 ? wrap + 2 * outlinePx : 0;
    if (SDL_Surface* o =
            TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(outlineWrap))) {
      e.bitmap.outline = Upload(o);
      e.bitmap.outlinePx = outlinePx;
      SDL_FreeSurface(o);
    }
    // The outline is also a setting of the shared handle; left on, it would thicken the fills
    // rendered after this one.
    TTF_SetFontOutline(f, 0);
  }
  // Map nodes do not move on insertion, so the pointer stays valid until EndFrame evicts the
  // entry.
  return &cache_.emplace(key, e).first->second.bitmap;
}

// Evicts only once 256 entries are held. An entry last used in frame 10 goes when the counter
// reaches 131, as 131 - 10 is more than 120.
void TextRasterizer::EndFrame() {
  ++frame_;
  if (cache_.size() < 256) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > 120) {
      if (it->second.bitmap.fill) glDeleteTextures(1, &it->second.bitmap.fill);
      if (it->second.bitmap.outline) glDeleteTextures(1, &it->second.bitmap.outline);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wr
