#pragma once
// Draws the UI canvases over the scene: rounded boxes with borders, shadows and partial fills, sprites,
// texts with outlines and shadows, the caret of the focused input field, and particles under a canvas.
// Coordinates are screen pixels (the canvases' world space).
//
// Quads are gathered into batches and drawn with one call per batch: every quad carries its own matrix
// and look in its vertices, and a batch ends where the program, the texture, the clip rectangle or the
// blend changes, so the drawing order (and every pixel) is the same as one call per quad. Small quads
// share one general program; large ones (where a software rasteriser spends its time) take a program
// made for their kind.
#include <array>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/GlShader.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/TextureCache.h"

namespace wr {

class GameObject;
class Image;
class Text;
class ParticleSystem;
class InputField;
struct Rect;

class UiPainter {
 public:
  UiPainter(TextureCache& textures, TextRasterizer& text);
  ~UiPainter();
  bool Init(std::string& error);
  // The canvases in screen pixels (width x height) onto a target of targetWidth x targetHeight pixels.
  void Draw(int width, int height, int targetWidth, int targetHeight);

  // Off: one draw call per quad, each on the program made for its kind (the same pixels; for comparing).
  void set_batching(bool on) { batching_ = on; }
  // Draw calls and quads of the last Draw.
  int drawCalls() const { return drawCalls_; }
  int quads() const { return quads_; }

 private:
  // The look of the next quad (what one draw's uniforms used to be); kept from quad to quad.
  struct Style {
    Color color{1, 1, 1, 1};
    Vector4 rect{0, 0, 0, 0};
    Color borderColor{1, 1, 1, 1};
    float radius = 0, border = 0, pxPerUnit = 1, gradient = 0;
    float shadowSize = 0, fillAmount = 1, fillClockwise = 1;
    int mode = 0, fillMethod = -1, fillOrigin = 0;
    GLuint texture = 0;  // sampled by textured images and texts
    bool hasTexture = false;
  };
  struct Vertex;
  // The state that ends a batch.
  struct Scissor {
    bool on = false;
    GLint x = 0, y = 0;
    GLsizei width = 0, height = 0;
    bool operator==(const Scissor&) const = default;
  };

  void DrawImage(const Image& img);
  void DrawText(const Text& text, const InputField* caretOf);
  void DrawParticles(const ParticleSystem& ps);
  // A square untextured (or textured) box without fill, border or gradient is next.
  void PlainBox(bool textured, float pxPerUnit);
  void Quad(const glm::mat4& model, const Rect& r, float u0, float v0, float u1, float v1);
  void SetScissor(const Scissor& s);
  void SetAdditive(bool on);
  void Flush();

  TextureCache& textures_;
  TextRasterizer& text_;
  static constexpr int kPrograms = 11;
  std::array<GlShader, kPrograms> programs_;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  size_t indexedQuads_ = 0;  // quads the index buffer covers
  glm::mat4 ortho_{1};
  int targetWidth_ = 1, targetHeight_ = 1;
  Style style_;
  std::vector<Vertex> vertices_;
  int batchProgram_ = 0;
  static constexpr int kSlots = 2;  // textures a batch of the general program binds
  std::array<GLuint, kSlots> slots_{};
  int slotsUsed_ = 0;
  Scissor scissor_, batchScissor_;
  bool additive_ = false, batchAdditive_ = false;
  bool batching_ = true;
  int drawCalls_ = 0, quads_ = 0;
};

}  // namespace wr
