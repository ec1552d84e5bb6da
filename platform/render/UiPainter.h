#pragma once
// Draws the UI canvases over the scene: rounded boxes with borders, shadows and partial fills, sprites,
// texts with outlines and shadows, the caret of the focused input field, and particles under a canvas.
// Coordinates are screen pixels (the canvases' world space).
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

 private:
  void DrawImage(const Image& img);
  void DrawText(const Text& text, const InputField* caretOf);
  void DrawParticles(const ParticleSystem& ps);
  void Quad(const glm::mat4& model, const Rect& r, float u0, float v0, float u1, float v1);
  TextureCache& textures_;
  TextRasterizer& text_;
  GlShader shader_;
  GLuint vao_ = 0, vbo_ = 0;
  glm::mat4 ortho_{1};
};

}  // namespace wr
