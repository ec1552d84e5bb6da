/*
 * Maps sprite names to GL textures, making each on first request. Get tries SpriteShapes, then a
 * PNG under the assets, then a plain substitute, and uploads the result with mipmaps. Uploading
 * and clearing need the GL context, and so does the destructor, which calls Clear.
 */
#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/SpriteShapes.h"

namespace wr {
namespace {
GlTexture Upload(const RgbaImage& img) {
  GlTexture t;
  t.width = img.width;
  t.height = img.height;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               img.pixels.data());
  // Has to follow the upload of level 0, from which the smaller levels are computed.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}
}  // namespace

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::Clear() {
  for (auto& [name, t] : textures_)
    if (t.id) glDeleteTextures(1, &t.id);
  textures_.clear();
}

const GlTexture& TextureCache::Get(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  RgbaImage img;
  std::string key(name);
  if (!SpriteShapes::Make(name, img)) {
    std::string error;
    // Joining a path with one that starts with '/' would drop AssetsDir, and '..' could climb out
    // of it, so such names are not read.
    bool safe = key.find("..") == std::string::npos && !key.empty() && key[0] != '/';
    if (!safe || !RgbaImage::ReadPng(Paths::AssetsDir() / key, img, error)) {
      Log::Warning("Sprite '" + key + "' is neither a built-in picture nor an image under assets" +
                   (error.empty() ? std::string() : " (" + error + ")"));
      SpriteShapes::Make("", img);
    }
  }
  // Failed names are stored too, so the file is not tried again until Clear. References stay valid
  // until then.
  return textures_.emplace(key, Upload(img)).first->second;
}

}  // namespace wr
