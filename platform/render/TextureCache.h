#pragma once
// GL textures behind sprite names: procedural pictures (SpriteShapes) and image files under assets/.
// An unknown name draws white (with one warning).
#include <map>
#include <string>
#include <string_view>

#include <epoxy/gl.h>

namespace wr {

struct GlTexture {
  GLuint id = 0;
  int width = 1, height = 1;
};

class TextureCache {
 public:
  ~TextureCache();
  const GlTexture& Get(std::string_view name);
  void Clear();

 private:
  std::map<std::string, GlTexture, std::less<>> textures_;
};

}  // namespace wr
