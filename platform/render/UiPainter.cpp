#include "platform/render/UiPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace wr {

namespace {

const char* kVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
uniform mat4 uMVP;
out vec2 vLocal; out vec2 vUV;
void main() { vLocal = aPos; vUV = aUV; gl_Position = uMVP * vec4(aPos, 0.0, 1.0); })";

// Modes: 0 a box (rounded, bordered, filled in part, textured), 1 text (alpha from the texture),
// 2 a soft shadow of the box.
const char* kFs = R"(#version 330 core
in vec2 vLocal; in vec2 vUV;
out vec4 frag;
uniform int uMode;
uniform vec4 uColor;
uniform sampler2D uTex; uniform int uHasTex;
uniform vec4 uRect;
uniform float uRadius, uBorder, uPxPerUnit, uGradient, uShadowSize;
uniform vec4 uBorderColor;
uniform int uFillMethod, uFillOrigin, uFillClockwise;
uniform float uFillAmount;
float RoundBox(vec2 p, vec2 b, float r) {
  vec2 q = abs(p) - b + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
bool Filled(vec2 u) {
  if (uFillMethod < 0 || uFillAmount >= 1.0) return true;
  if (uFillAmount <= 0.0) return false;
  if (uFillMethod == 0) return uFillOrigin == 0 ? u.x <= uFillAmount : u.x >= 1.0 - uFillAmount;
  if (uFillMethod == 1) return uFillOrigin == 0 ? u.y <= uFillAmount : u.y >= 1.0 - uFillAmount;
  vec2 d = u - 0.5;
  float start = uFillOrigin == 0 ? -1.5707963 : uFillOrigin == 1 ? 0.0 : uFillOrigin == 2 ? 1.5707963 : 3.1415927;
  float a = atan(d.y, d.x);
  float delta = uFillClockwise == 1 ? start - a : a - start;
  float f = mod(delta, 6.2831853) / 6.2831853;
  return f <= uFillAmount;
}
void main() {
  vec2 hs = uRect.zw * 0.5;
  vec2 p = vLocal - (uRect.xy + hs);
  float r = min(uRadius, min(hs.x, hs.y));
  if (uMode == 2) {
    float d = RoundBox(p, hs, r);
    float a = 1.0 - smoothstep(-uShadowSize * 0.5, uShadowSize, d);
    frag = vec4(uColor.rgb, uColor.a * a * a);
    return;
  }
  vec4 col = uColor;
  if (uMode == 1) {
    frag = vec4(col.rgb, col.a * texture(uTex, vUV).a);
    return;
  }
  vec2 u = (vLocal - uRect.xy) / max(uRect.zw, vec2(1e-4));
  if (!Filled(u)) discard;
  if (uHasTex == 1) col *= texture(uTex, vUV);
  float d = RoundBox(p, hs, r);
  float cover = clamp(0.5 - d * uPxPerUnit, 0.0, 1.0);
  if (uBorder > 0.0) {
    float inner = clamp(0.5 - (d + uBorder) * uPxPerUnit, 0.0, 1.0);
    col = mix(vec4(uBorderColor.rgb, uBorderColor.a * uColor.a), col, inner);
  }
  col.rgb *= 1.0 + uGradient * (u.y - 0.5) * 0.35;
  frag = vec4(col.rgb, col.a * cover);
})";

float PixelsPerUnit(const glm::mat4& m) {
  return std::max(1e-4f, glm::length(glm::vec3(m[0])));
}

bool Upright(const glm::mat4& m) {
  return std::fabs(m[0][1]) < 1e-4f && std::fabs(m[1][0]) < 1e-4f && m[0][0] > 0 && m[1][1] > 0;
}

}  // namespace

UiPainter::UiPainter(TextureCache& textures, TextRasterizer& text) : textures_(textures), text_(text) {}

UiPainter::~UiPainter() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
}

bool UiPainter::Init(std::string& error) {
  if (!shader_.Build(kVs, kFs, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  return true;
}

void UiPainter::Quad(const glm::mat4& model, const Rect& r, float u0, float v0, float u1, float v1) {
  // Lower-left, lower-right, upper-left, upper-right (a strip); v0 is the top of the picture.
  float data[16] = {r.x,
                    r.y,
                    u0,
                    v1,
                    r.x + r.width,
                    r.y,
                    u1,
                    v1,
                    r.x,
                    r.y + r.height,
                    u0,
                    v0,
                    r.x + r.width,
                    r.y + r.height,
                    u1,
                    v0};
  shader_.Set("uMVP", ortho_ * model);
  // Fresh storage for every quad: rewriting the storage that the previous draw still reads would make
  // drivers that draw later (software rasterisers, tilers) finish all queued work first.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiPainter::DrawImage(const Image& img) {
  const glm::mat4 model = img.transform()->localToWorldMatrix();
  Rect r = img.rect();
  Color c = img.drawColor();
  if (c.a <= 0.001f || r.width <= 0 || r.height <= 0) return;
  const GlTexture* tex = img.sprite.empty() ? nullptr : &textures_.Get(img.sprite);
  if (tex && img.preserveAspect) {
    float aspect = static_cast<float>(tex->width) / static_cast<float>(tex->height);
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  const float ppu = PixelsPerUnit(model);
  shader_.Set("uPxPerUnit", ppu);
  shader_.Set("uRadius", img.cornerRadius);
  if (img.shadowSize > 0) {
    float s = img.shadowSize;
    Rect grown{r.x - s, r.y - s * 1.4f, r.width + 2 * s, r.height + 2 * s};
    Color sc = img.shadowColor;
    sc.a *= c.a;
    shader_.Set("uMode", 2);
    shader_.Set("uColor", sc);
    shader_.Set("uShadowSize", s);
    shader_.Set("uRect", Vector4{r.x, r.y - s * 0.4f, r.width, r.height});
    Quad(model, grown, 0, 0, 1, 1);
  }
  shader_.Set("uMode", 0);
  shader_.Set("uColor", c);
  shader_.Set("uRect", Vector4{r.x, r.y, r.width, r.height});
  shader_.Set("uBorder", img.borderWidth);
  shader_.Set("uBorderColor", img.borderColor);
  shader_.Set("uGradient", img.gradient);
  shader_.Set("uHasTex", tex ? 1 : 0);
  if (tex) glBindTexture(GL_TEXTURE_2D, tex->id);
  shader_.Set("uFillMethod", img.type == ImageType::Filled ? static_cast<int>(img.fillMethod) : -1);
  shader_.Set("uFillOrigin", img.fillOrigin);
  shader_.Set("uFillClockwise", img.fillClockwise ? 1 : 0);
  shader_.Set("uFillAmount", img.fillAmount());
  Quad(model, r, 0, 0, 1, 1);
}

void UiPainter::DrawText(const Text& t, const InputField* caretOf) {
  Color c = t.drawColor();
  if (c.a <= 0.001f) return;
  glm::mat4 model = t.transform()->localToWorldMatrix();
  const float ppu = PixelsPerUnit(model);
  const Rect r = t.rect();
  const int px = std::max(4, static_cast<int>(std::lround(t.fontSize * ppu)));
  const int align = HorizontalOf(t.alignment), valign = VerticalOf(t.alignment);
  const int wrap =
      t.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(r.width * ppu)) : 0;
  const int outline =
      t.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(t.outlineWidth * ppu))) : 0;
  const TextBitmap* bmp = t.text.empty() ? nullptr : text_.Get(t.text, px, t.bold, wrap, align, outline);

  // The text block in local units, placed in the box by the alignment.
  float tw = bmp ? bmp->width / ppu : 0, th = bmp ? bmp->height / ppu : text_.LineHeight(px, t.bold) / ppu;
  float x = align == 0 ? r.x : align == 1 ? r.x + (r.width - tw) * 0.5f : r.x + r.width - tw;
  float y = valign == 0 ? r.y + r.height - th : valign == 1 ? r.y + (r.height - th) * 0.5f : r.y;
  // Whole pixels keep upright text sharp.
  if (Upright(model)) {
    glm::vec4 world = model * glm::vec4(x, y, 0, 1);
    x += (std::round(world.x) - world.x) / ppu;
    y += (std::round(world.y) - world.y) / ppu;
  }
  shader_.Set("uMode", 1);
  shader_.Set("uHasTex", 1);
  if (bmp) {
    if (t.shadowOffset != Vector2{0, 0}) {
      Color sc = t.shadowColor;
      sc.a *= c.a;
      shader_.Set("uColor", sc);
      glBindTexture(GL_TEXTURE_2D, bmp->fill);
      Quad(model, Rect{x + t.shadowOffset.x, y + t.shadowOffset.y, tw, th}, 0, 0, 1, 1);
    }
    if (bmp->outline) {
      Color oc = t.outlineColor;
      oc.a *= c.a;
      float o = bmp->outlinePx / ppu;
      shader_.Set("uColor", oc);
      glBindTexture(GL_TEXTURE_2D, bmp->outline);
      Quad(model, Rect{x - o, y - o, tw + 2 * o, th + 2 * o}, 0, 0, 1, 1);
    }
    shader_.Set("uColor", c);
    glBindTexture(GL_TEXTURE_2D, bmp->fill);
    Quad(model, Rect{x, y, tw, th}, 0, 0, 1, 1);
  }
  if (caretOf) {
    // After the last line: measured on the shown text's last line.
    std::string shown = t.text;
    size_t nl = shown.rfind('\n');
    std::string last = nl == std::string::npos ? shown : shown.substr(nl + 1);
    float lw = text_.Measure(last, px, t.bold) / ppu;
    float lh = text_.LineHeight(px, t.bold) / ppu;
    float cx = align == 0 ? x + lw : align == 1 ? x + (tw + lw) * 0.5f : x + tw;
    if (!bmp) cx = align == 0 ? r.x : align == 1 ? r.x + r.width * 0.5f : r.x + r.width;
    shader_.Set("uMode", 0);
    shader_.Set("uHasTex", 0);
    shader_.Set("uFillMethod", -1);
    shader_.Set("uRadius", 0.0f);
    shader_.Set("uBorder", 0.0f);
    shader_.Set("uGradient", 0.0f);
    shader_.Set("uPxPerUnit", ppu);
    shader_.Set("uColor", c);
    Rect caret{cx + 1 / ppu, y + 0.12f * lh, std::max(2.0f / ppu, t.fontSize * 0.06f), lh * 0.76f};
    shader_.Set("uRect", Vector4{caret.x, caret.y, caret.width, caret.height});
    Quad(model, caret, 0, 0, 1, 1);
  }
}

void UiPainter::DrawParticles(const ParticleSystem& ps) {
  const GlTexture& tex = textures_.Get(ps.texture);
  float alpha = CanvasGroup::AlphaOf(ps.gameObject());
  shader_.Set("uMode", 0);
  shader_.Set("uHasTex", 1);
  shader_.Set("uFillMethod", -1);
  shader_.Set("uRadius", 0.0f);
  shader_.Set("uBorder", 0.0f);
  shader_.Set("uGradient", 0.0f);
  shader_.Set("uPxPerUnit", 1000.0f);
  glBindTexture(GL_TEXTURE_2D, tex.id);
  if (ps.additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  for (const Particle& p : ps.particles()) {
    float s = ps.DrawSize(p);
    Color c = ps.DrawColor(p);
    c.a *= alpha;
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(p.position.x, p.position.y, 0));
    m = glm::rotate(m, glm::radians(p.rotation), glm::vec3(0, 0, 1));
    Rect r{-s * 0.5f, -s * 0.5f, s, s};
    shader_.Set("uColor", c);
    shader_.Set("uRect", Vector4{r.x, r.y, r.width, r.height});
    Quad(m, r, 0, 0, 1, 1);
  }
  if (ps.additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void UiPainter::Draw(int width, int height, int targetWidth, int targetHeight) {
  const float sx = static_cast<float>(targetWidth) / static_cast<float>(std::max(width, 1));
  const float sy = static_cast<float>(targetHeight) / static_cast<float>(std::max(height, 1));
  ortho_ = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -10000.0f, 10000.0f);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  shader_.Use();
  shader_.Set("uTex", 0);
  glBindVertexArray(vao_);
  InputField* focused = nullptr;
  if (Engine::Current() && Engine::Current()->FindSystem<UiEventSystem>())
    focused = UiEventSystem::Get().focused();
  const Text* caretText = focused && focused->caretVisible() ? focused->textComponent.get() : nullptr;
  std::vector<GameObject*> order;
  for (Canvas* canvas : Canvas::SortedCanvases()) {
    order.clear();
    canvas->CollectDrawOrder(order);
    for (GameObject* go : order) {
      Rect clip;
      if (RectMask2D::ClipRectOf(go, clip)) {
        glEnable(GL_SCISSOR_TEST);
        const float x0 = std::floor(clip.x * sx), y0 = std::floor(clip.y * sy);
        glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0),
                  static_cast<GLsizei>(std::ceil((clip.x + clip.width) * sx) - x0),
                  static_cast<GLsizei>(std::ceil((clip.y + clip.height) * sy) - y0));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      for (const auto& comp : go->components()) {
        if (!comp->enabled()) continue;
        if (auto* img = dynamic_cast<const Image*>(comp.get()))
          DrawImage(*img);
        else if (auto* txt = dynamic_cast<const Text*>(comp.get()))
          DrawText(*txt, txt == caretText ? focused : nullptr);
        else if (auto* ps = dynamic_cast<const ParticleSystem*>(comp.get()); ps && ps->particleCount() > 0)
          DrawParticles(*ps);
      }
    }
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace wr
