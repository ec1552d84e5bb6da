#pragma once
// Text to GL textures through SDL2_ttf, cached by content and size. Texts are drawn white and tinted by
// the shader; pixel sizes are the final on-screen sizes, so text stays crisp.
#include <map>
#include <string>
#include <tuple>

#include <epoxy/gl.h>

typedef struct _TTF_Font TTF_Font;

namespace wr {

struct TextBitmap {
  GLuint fill = 0, outline = 0;  // outline: the same text grown by `outlinePx` on every side
  int width = 0, height = 0;     // of the fill
  int outlinePx = 0;
  int lineHeight = 0;
};

class TextRasterizer {
 public:
  TextRasterizer();
  ~TextRasterizer();
  bool ok() const { return ok_; }

  // align: 0 left, 1 centre, 2 right (for wrapped lines); wrapWidth 0: only at "\n".
  const TextBitmap* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align,
                        int outlinePx);
  // Width in pixels of one line of text.
  int Measure(const std::string& text, int pixelSize, bool bold);
  int LineHeight(int pixelSize, bool bold);
  // Drops bitmaps unused for a while (call once per frame).
  void EndFrame();

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  using Key = std::tuple<std::string, int, bool, int, int, int>;
  struct Entry {
    TextBitmap bitmap;
    long long lastUsed = 0;
  };
  bool ok_ = false;
  std::string regularPath_, boldPath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry> cache_;
  long long frame_ = 0;
};

}  // namespace wr
