/*
 * Paints the UI as batched quads. Draw walks the canvases in order and hands each enabled image,
 * text and particle system to its own method, which fills style_ and calls Quad. Quad appends four
 * vertices to the pending batch, first calling Flush if the new quad cannot join it; Flush turns
 * the batch into one draw call. Quads are never reordered, so later ones cover earlier ones. Init
 * must have succeeded before Draw, and both need the GL context.
 */
#include "platform/render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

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

// Matrix and style travel in the vertices rather than in uniforms, so quads with different
// transforms, colours and shapes can share a draw call. The style outputs are flat because the
// four vertices of a quad carry the same values. The locations must agree with the attribute setup
// in Init.
const char* kVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aMVP0;
layout(location = 3) in vec4 aMVP1;
layout(location = 4) in vec4 aMVP2;
layout(location = 5) in vec4 aMVP3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aRect;
layout(location = 8) in vec4 aBorderColor;
layout(location = 9) in vec4 aShape;  // radius, border, pixels per unit, gradient
layout(location = 10) in vec4 aFill;  // shadow size, fill amount, fill clockwise
layout(location = 11) in ivec4 aKind; // mode, texture (0 none, else unit + 1), fill method, fill origin
out vec2 vLocal; out vec2 vUV;
flat out vec4 vColor, vRect, vBorderColor, vShape, vFill;
flat out ivec4 vKind;
void main() {
  vLocal = aPos; vUV = aUV;
  vColor = aColor; vRect = aRect; vBorderColor = aBorderColor; vShape = aShape; vFill = aFill; vKind = aKind;
  gl_Position = mat4(aMVP0, aMVP1, aMVP2, aMVP3) * vec4(aPos, 0.0, 1.0);
})";

// The quads' shader. MODE 0 a box (rounded, optionally textured, filled in part or bordered), 1 text
// (alpha from the texture), 2 a soft shadow of a box, each holding only the work its quads need, or 3
// any of them but a radial fill, chosen per quad. A software rasteriser runs every branch of a shader
// for every pixel: large quads take the program of their kind, small ones share the general program
// and so batch with their neighbours.
const char* kFs = R"(
in vec2 vLocal; in vec2 vUV;
flat in vec4 vColor, vRect, vBorderColor, vShape, vFill;
flat in ivec4 vKind;
out vec4 frag;
uniform sampler2D uTex, uTex1;
float RoundBox(vec2 p, vec2 b, float r) {
  vec2 q = abs(p) - b + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
bool Filled(vec2 u) {
  int method = vKind.z, origin = vKind.w;
  float amount = vFill.y;
  if (method < 0 || amount >= 1.0) return true;
  if (amount <= 0.0) return false;
  if (method == 0) return origin == 0 ? u.x <= amount : u.x >= 1.0 - amount;
  if (method == 1) return origin == 0 ? u.y <= amount : u.y >= 1.0 - amount;
#if RADIAL
  vec2 d = u - 0.5;
  float start = origin == 0 ? -1.5707963 : origin == 1 ? 0.0 : origin == 2 ? 1.5707963 : 3.1415927;
  float a = atan(d.y, d.x);
  float delta = vFill.z == 1.0 ? start - a : a - start;
  float f = mod(delta, 6.2831853) / 6.2831853;
  return f <= amount;
#else
  return true;
#endif
}
void main() {
#if MODE == 3
  float radius = vShape.x, border = vShape.y, pxPerUnit = vShape.z, gradient = vShape.w;
  vec2 hs = vRect.zw * 0.5;
  vec2 p = vLocal - (vRect.xy + hs);
  float r = min(radius, min(hs.x, hs.y));
  float d = RoundBox(p, hs, r);
  vec4 texel = vKind.y == 2 ? texture(uTex1, vUV) : texture(uTex, vUV);
  if (vKind.x == 2) {
    float shadowSize = vFill.x;
    float a = 1.0 - smoothstep(-shadowSize * 0.5, shadowSize, d);
    frag = vec4(vColor.rgb, vColor.a * a * a);
  } else if (vKind.x == 1) {
    frag = vec4(vColor.rgb, vColor.a * texel.a);
  } else {
    vec4 col = vColor;
    vec2 u = (vLocal - vRect.xy) / max(vRect.zw, vec2(1e-4));
    if (!Filled(u)) discard;
    if (vKind.y > 0) col *= texel;
    float cover = clamp(0.5 - d * pxPerUnit, 0.0, 1.0);
    if (border > 0.0) {
      float inner = clamp(0.5 - (d + border) * pxPerUnit, 0.0, 1.0);
      col = mix(vec4(vBorderColor.rgb, vBorderColor.a * vColor.a), col, inner);
    }
    col.rgb *= 1.0 + gradient * (u.y - 0.5) * 0.35;
    frag = vec4(col.rgb, col.a * cover);
  }
#elif MODE == 1
  frag = vec4(vColor.rgb, vColor.a * texture(uTex, vUV).a);
#else
  float radius = vShape.x, border = vShape.y, pxPerUnit = vShape.z, gradient = vShape.w;
  vec2 hs = vRect.zw * 0.5;
  vec2 p = vLocal - (vRect.xy + hs);
  float r = min(radius, min(hs.x, hs.y));
#if MODE == 2
  float shadowSize = vFill.x;
  float d = RoundBox(p, hs, r);
  float a = 1.0 - smoothstep(-shadowSize * 0.5, shadowSize, d);
  frag = vec4(vColor.rgb, vColor.a * a * a);
#else
  vec4 col = vColor;
  vec2 u = (vLocal - vRect.xy) / max(vRect.zw, vec2(1e-4));
#if FILL
  if (!Filled(u)) discard;
#endif
#if TEX
  col *= texture(uTex, vUV);
#endif
  float d = RoundBox(p, hs, r);
  float cover = clamp(0.5 - d * pxPerUnit, 0.0, 1.0);
#if BORDER
  float inner = clamp(0.5 - (d + border) * pxPerUnit, 0.0, 1.0);
  col = mix(vec4(vBorderColor.rgb, vBorderColor.a * vColor.a), col, inner);
#endif
  col.rgb *= 1.0 + gradient * (u.y - 0.5) * 0.35;
  frag = vec4(col.rgb, col.a * cover);
#endif
#endif
})";

// Programs 0-7 draw boxes (bit 1 textured, 2 filled in part, 4 bordered), 8 texts, 9 shadows, 10 any
// quad but a radial fill.
constexpr int kTextProgram = 8, kShadowProgram = 9, kGeneralProgram = 10;
// Pixels from which a quad is drawn by the program of its kind.
constexpr float kLargeQuad = 16000;

// The length of the matrix's first column, that is, its scale along x. The lower limit matters
// because DrawText divides by the result.
float PixelsPerUnit(const glm::mat4& m) {
  return std::max(1e-4f, glm::length(glm::vec3(m[0])));
}

// True when the matrix neither rotates, shears nor mirrors in the plane. glm indexes by column
// first, so m[0][1] is the y part of the x axis.
bool Upright(const glm::mat4& m) {
  return std::fabs(m[0][1]) < 1e-4f && std::fabs(m[1][0]) < 1e-4f && m[0][0] > 0 && m[1][1] > 0;
}

}  // namespace

// The memory layout read by the attribute pointers in Init: 40 floats and 4 integers, 176 bytes,
// so 704 bytes for a quad. A new field needs an attribute there and an input in the vertex shader.
struct UiPainter::Vertex {
  float pos[2], uv[2];
  float mvp[16];
  float color[4], rect[4], borderColor[4], shape[4], fill[4];
  GLint kind[4];
};

UiPainter::UiPainter(TextureCache& textures, TextRasterizer& text) : textures_(textures), text_(text) {}

UiPainter::~UiPainter() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
}

// Returns false at the first program that fails to build, with the reason in error; the buffers
// have not been created at that point.
bool UiPainter::Init(std::string& error) {
  for (int i = 0; i < kPrograms; ++i) {
    const int mode = i == kTextProgram ? 1 : i == kShadowProgram ? 2 : i == kGeneralProgram ? 3 : 0;
    // The version line must come first in a shader, so it is written here and the defines follow
    // it. The bits of i pick the variant: 5 is textured and bordered without a fill. For programs
    // 8 to 10 MODE decides, and the other switches have no effect on them.
    const std::string fs = "#version 330 core\n#define MODE " + std::to_string(mode) + "\n#define TEX " +
                           std::to_string(i & 1) + "\n#define FILL " + std::to_string((i >> 1) & 1) +
                           "\n#define BORDER " + std::to_string((i >> 2) & 1) + "\n#define RADIAL " +
                           std::to_string(mode == 0 ? 1 : 0) + "\n" + kFs;
    GlShader& program = programs_[static_cast<size_t>(i)];
    if (!program.Build(kVs, fs.c_str(), error)) return false;
    program.Use();
    // The samplers are tied to units 0 and 1 once; Flush binds slots_[0] and slots_[1] to those
    // units.
    program.Set("uTex", 0);
    program.Set("uTex1", 1);
  }
  glUseProgram(0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  // The vertex array records the index buffer binding and the attribute pointers made while it is
  // bound, so it is bound first. Draw then only has to bind it again.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  const auto attrib = [](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attrib(0, 2, offsetof(Vertex, pos));
  attrib(1, 2, offsetof(Vertex, uv));
  // A mat4 takes four attribute locations, 2 to 5, one column of 16 bytes each.
  for (GLuint i = 0; i < 4; ++i) attrib(2 + i, 4, offsetof(Vertex, mvp) + i * 4 * sizeof(float));
  attrib(6, 4, offsetof(Vertex, color));
  attrib(7, 4, offsetof(Vertex, rect));
  attrib(8, 4, offsetof(Vertex, borderColor));
  attrib(9, 4, offsetof(Vertex, shape));
  attrib(10, 4, offsetof(Vertex, fill));
  glEnableVertexAttribArray(11);
  glVertexAttribIPointer(11, 4, GL_INT, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, kind)));
  glBindVertexArray(0);
  return true;
}

// Only notes the clip for the quads to come. Quad compares it with that of the pending batch and
// flushes if they differ, so setting the same clip again costs nothing.
void UiPainter::SetScissor(const Scissor& s) {
  scissor_ = s;
}

void UiPainter::SetAdditive(bool on) {
  additive_ = on;
}

// Adds one quad with the current style_. It picks the program, flushes if the pending batch is
// incompatible, finds a texture slot and appends the vertices. The order matters: the slot search
// relies on the batch already having the right program.
void UiPainter::Quad(const glm::mat4& model, const Rect& r, float u0, float v0, float u1, float v1) {
  const Style& st = style_;
  const glm::mat4 mvp = ortho_ * model;
  const bool textured = st.mode == 1 || (st.mode == 0 && st.hasTexture);
  int program = st.mode == 1 ? kTextProgram : st.mode == 2 ? kShadowProgram : 0;
  // The program number is built from bits: textured with a border and no partial fill gives 1 + 0
  // + 4 = 5. A fill method counts only while the amount is below 1.
  if (st.mode == 0)
    program =
        (st.hasTexture ? 1 : 0) | (st.fillMethod < 0 || st.fillAmount >= 1 ? 0 : 2) | (st.border > 0 ? 4 : 0);
  // The general program is compiled without the radial fill, so such a quad keeps its own program
  // whatever its size.
  const bool radial =
      program < 8 && (program & 2) && st.fillMethod == static_cast<int>(FillMethod::Radial360);
  if (!radial) {
    // The quad's size on the target, in pixels.
    const glm::vec4 a = mvp * glm::vec4(r.x, r.y, 0, 1), b = mvp * glm::vec4(r.x + r.width, r.y, 0, 1),
                    c = mvp * glm::vec4(r.x, r.y + r.height, 0, 1);
    // The cross product of two edges gives the area in clip space, also for rotated quads. The
    // whole target measures 2 x 2 there, hence the factor 0.25. The projection is orthographic, so
    // no division by w is needed. A quad of 200 x 100 pixels has 20000 and keeps its own program;
    // one of 100 x 100 has 10000 and joins the general one.
    const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.25f *
                       static_cast<float>(targetWidth_) * static_cast<float>(targetHeight_);
    // Written as a negated >= so that an area that is NaN also ends up in the general program.
    // With batching off there is nothing to share, and each quad uses the program of its kind.
    if (batching_ && !(area >= kLargeQuad)) program = kGeneralProgram;
  }
  // A batch keeps one program, clip rectangle and blend, and as many textures as its program has slots
  // (a text's fill and outline share one).
  if (!vertices_.empty() &&
      (program != batchProgram_ || scissor_ != batchScissor_ || additive_ != batchAdditive_))
    Flush();
  int slot = 0;  // 0 none, else the texture unit + 1
  if (textured) {
    // A texture already in the batch is reused, so repeated icons take a single slot.
    for (int i = 0; i < slotsUsed_ && !slot; ++i)
      if (slots_[static_cast<size_t>(i)] == st.texture) slot = i + 1;
    if (!slot) {
      // The general program can read kSlots textures, the others one. Flush resets slotsUsed_ to
      // 0, so the texture then lands in the first slot of a new batch.
      if (slotsUsed_ == (program == kGeneralProgram ? kSlots : 1)) Flush();
      slots_[static_cast<size_t>(slotsUsed_)] = st.texture;
      slot = ++slotsUsed_;
    }
  }
  // Comes after both possible flushes, because either may have emptied the batch. The first quad
  // decides the state that Flush will apply, whatever scissor_ and additive_ become later.
  if (vertices_.empty()) {
    batchProgram_ = program;
    batchScissor_ = scissor_;
    batchAdditive_ = additive_;
  }
  Vertex v{};
  std::memcpy(v.mvp, glm::value_ptr(mvp), sizeof v.mvp);
  const float color[4] = {st.color.r, st.color.g, st.color.b, st.color.a};
  const float rect[4] = {st.rect.x, st.rect.y, st.rect.z, st.rect.w};
  const float border[4] = {st.borderColor.r, st.borderColor.g, st.borderColor.b, st.borderColor.a};
  const float shape[4] = {st.radius, st.border, st.pxPerUnit, st.gradient};
  const float fill[4] = {st.shadowSize, st.fillAmount, st.fillClockwise, 0};
  // The slot is stored as unit + 1 so that 0 can mean no texture, which the general shader needs
  // to tell plain boxes from textured ones.
  const GLint kind[4] = {st.mode, slot, st.fillMethod, st.fillOrigin};
  std::memcpy(v.color, color, sizeof color);
  std::memcpy(v.rect, rect, sizeof rect);
  std::memcpy(v.borderColor, border, sizeof border);
  std::memcpy(v.shape, shape, sizeof shape);
  std::memcpy(v.fill, fill, sizeof fill);
  std::memcpy(v.kind, kind, sizeof kind);
  // Lower-left, lower-right, upper-left, upper-right (two triangles as a strip has them); v0 is the top
  // of the picture.
  const float corners[4][4] = {{r.x, r.y, u0, v1},
                               {r.x + r.width, r.y, u1, v1},
                               {r.x, r.y + r.height, u0, v0},
                               {r.x + r.width, r.y + r.height, u1, v0}};
  for (const auto& c : corners) {
    v.pos[0] = c[0], v.pos[1] = c[1], v.uv[0] = c[2], v.uv[1] = c[3];
    vertices_.push_back(v);
  }
  ++quads_;
  // With batching off, every quad becomes a draw call of its own.
  if (!batching_) Flush();
}

// Draws the pending quads and empties the batch; does nothing when there are none. It relies on
// the vertex array and vertex buffer that Draw has bound.
void UiPainter::Flush() {
  if (vertices_.empty()) return;
  const size_t quads = vertices_.size() / 4;
  // The indices depend only on the number of quads, so the buffer is rebuilt only when a batch
  // exceeds the largest so far, and at least doubles to keep that rare. Quad 1, for example, gets
  // 4, 5, 6 and 6, 5, 7.
  if (quads > indexedQuads_) {
    indexedQuads_ = std::max(quads, indexedQuads_ * 2);
    std::vector<GLuint> indices;
    indices.reserve(indexedQuads_ * 6);
    for (GLuint q = 0; q < indexedQuads_; ++q)
      for (GLuint i : {0u, 1u, 2u, 2u, 1u, 3u}) indices.push_back(q * 4 + i);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
  }
  if (batchScissor_.on) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(batchScissor_.x, batchScissor_.y, batchScissor_.width, batchScissor_.height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  // Additive quads add their colour, weighted by alpha, to what is there and so only brighten it;
  // the others cover it in proportion to alpha.
  glBlendFunc(GL_SRC_ALPHA, batchAdditive_ ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  programs_[static_cast<size_t>(batchProgram_)].Use();
  // Counts down so that unit 0 is the active one at the end. Textures made while later quads are
  // prepared bind to the active unit, and the binding they replace is set again here before the
  // next textured draw.
  for (int i = slotsUsed_; i-- > 0;) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + i));
    glBindTexture(GL_TEXTURE_2D, slots_[static_cast<size_t>(i)]);
  }
  // Fresh storage for every batch: rewriting the storage that the previous draw still reads would make
  // drivers that draw later (software rasterisers, tilers) finish all queued work first.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
  vertices_.clear();
  slotsUsed_ = 0;
}

// Draws an image as up to two quads, the shadow first so that the box covers it.
void UiPainter::DrawImage(const Image& img) {
  const glm::mat4 model = img.transform()->localToWorldMatrix();
  Rect r = img.rect();
  Color c = img.drawColor();
  // Also keeps a zero height out of the aspect division below.
  if (c.a <= 0.001f || r.width <= 0 || r.height <= 0) return;
  const GlTexture* tex = img.sprite.empty() ? nullptr : &textures_.Get(img.sprite);
  if (tex && img.preserveAspect) {
    float aspect = static_cast<float>(tex->width) / static_cast<float>(tex->height);
    // Shrinks the longer side and centres the picture. A square texture in a box of 200 x 100 gets
    // a width of 100 and moves 50 to the right.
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
  style_.pxPerUnit = ppu;
  style_.radius = img.cornerRadius;
  if (img.shadowSize > 0) {
    float s = img.shadowSize;
    // The shadow lies 0.4 s below the box and fades to nothing at distance s, so the quad needs a
    // margin of s around the shifted box. That is why its bottom is 1.4 s lower while its height
    // grows by 2 s.
    Rect grown{r.x - s, r.y - s * 1.4f, r.width + 2 * s, r.height + 2 * s};
    Color sc = img.shadowColor;
    // Scaled by the image's own alpha, so the shadow fades together with it.
    sc.a *= c.a;
    style_.mode = 2;
    style_.color = sc;
    style_.shadowSize = s;
    style_.rect = Vector4{r.x, r.y - s * 0.4f, r.width, r.height};
    Quad(model, grown, 0, 0, 1, 1);
  }
  style_.mode = 0;
  style_.color = c;
  // The shader measures corners, border and fill from this rectangle, in the same local units as
  // the vertex positions. It must follow the aspect correction above.
  style_.rect = Vector4{r.x, r.y, r.width, r.height};
  style_.border = img.borderWidth;
  style_.borderColor = img.borderColor;
  style_.gradient = img.gradient;
  style_.hasTexture = tex != nullptr;
  if (tex) style_.texture = tex->id;
  // -1 marks an image drawn whole; both Quad and the shader test for a negative method.
  style_.fillMethod = img.type == ImageType::Filled ? static_cast<int>(img.fillMethod) : -1;
  style_.fillOrigin = img.fillOrigin;
  style_.fillClockwise = img.fillClockwise ? 1.0f : 0.0f;
  style_.fillAmount = img.fillAmount();
  Quad(model, r, 0, 0, 1, 1);
}

// Draws shadow, outline and fill from the cached bitmaps, in that order, and the caret last if
// caretOf is set. Bitmaps are made in screen pixels, so their sizes are divided by ppu to get back
// to local units.
void UiPainter::DrawText(const Text& t, const InputField* caretOf) {
  Color c = t.drawColor();
  if (c.a <= 0.001f) return;
  glm::mat4 model = t.transform()->localToWorldMatrix();
  const float ppu = PixelsPerUnit(model);
  const Rect r = t.rect();
  // With a font size of 20 and a scale of 1.5 the glyphs are rendered at 30 pixels, and a bitmap
  // 90 pixels wide then covers 60 units.
  const int px = std::max(4, static_cast<int>(std::lround(t.fontSize * ppu)));
  const int align = HorizontalOf(t.alignment), valign = VerticalOf(t.alignment);
  // At least 1, because 0 means no wrapping to TextRasterizer and a very narrow box would suddenly
  // show one long line.
  const int wrap =
      t.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(r.width * ppu)) : 0;
  // A thin outline still gets one pixel: a width of 0.3 would round to 0 and vanish.
  const int outline =
      t.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(t.outlineWidth * ppu))) : 0;
  const TextBitmap* bmp = t.text.empty() ? nullptr : text_.Get(t.text, px, t.bold, wrap, align, outline);

  // The text block in local units, placed in the box by the alignment.
  float tw = bmp ? bmp->width / ppu : 0, th = bmp ? bmp->height / ppu : text_.LineHeight(px, t.bold) / ppu;
  float x = align == 0 ? r.x : align == 1 ? r.x + (r.width - tw) * 0.5f : r.x + r.width - tw;
  // y points up, so top alignment puts the lower edge of the block at the box's top minus the
  // block's height.
  float y = valign == 0 ? r.y + r.height - th : valign == 1 ? r.y + (r.height - th) * 0.5f : r.y;
  // Whole pixels keep upright text sharp.
  if (Upright(model)) {
    // Moves the corner to the nearest whole pixel: a world x of 10.3 shifts the text by -0.3 /
    // ppu. For rotated text the local axes are not the screen's, so this correction would not
    // apply.
    glm::vec4 world = model * glm::vec4(x, y, 0, 1);
    x += (std::round(world.x) - world.x) / ppu;
    y += (std::round(world.y) - world.y) / ppu;
  }
  // For text the shader's output uses only colour and texture, so box settings left in style_ by
  // an earlier image do no harm.
  style_.mode = 1;
  style_.hasTexture = true;
  if (bmp) {
    if (t.shadowOffset != Vector2{0, 0}) {
      Color sc = t.shadowColor;
      sc.a *= c.a;
      style_.color = sc;
      style_.texture = bmp->fill;
      Quad(model, Rect{x + t.shadowOffset.x, y + t.shadowOffset.y, tw, th}, 0, 0, 1, 1);
    }
    if (bmp->outline) {
      Color oc = t.outlineColor;
      oc.a *= c.a;
      // The outline bitmap is larger by outlinePx on each side; shifting and growing the quad by
      // the same amount lines its glyphs up with the fill.
      float o = bmp->outlinePx / ppu;
      style_.color = oc;
      style_.texture = bmp->outline;
      Quad(model, Rect{x - o, y - o, tw + 2 * o, th + 2 * o}, 0, 0, 1, 1);
    }
    style_.color = c;
    style_.texture = bmp->fill;
    Quad(model, Rect{x, y, tw, th}, 0, 0, 1, 1);
  }
  if (caretOf) {
    // After the last line: measured on the shown text's last line.
    std::string shown = t.text;
    size_t nl = shown.rfind('\n');
    std::string last = nl == std::string::npos ? shown : shown.substr(nl + 1);
    float lw = text_.Measure(last, px, t.bold) / ppu;
    float lh = text_.LineHeight(px, t.bold) / ppu;
    // For centred text the last line is centred within the block, so its end is at half the sum of
    // both widths: a block of 100 and a last line of 40 put the caret at 70.
    float cx = align == 0 ? x + lw : align == 1 ? x + (tw + lw) * 0.5f : x + tw;
    // Without a bitmap there is no line to stand after, so the caret takes the place where the
    // first letter would be aligned.
    if (!bmp) cx = align == 0 ? r.x : align == 1 ? r.x + r.width * 0.5f : r.x + r.width;
    // Leaves text mode; otherwise the caret would be drawn as a piece of the font texture.
    PlainBox(false, ppu);
    style_.color = c;
    // One pixel after the text and at least two pixels wide, so that it remains visible at small
    // sizes. It covers the height from 12% to 88% of the bottom line.
    Rect caret{cx + 1 / ppu, y + 0.12f * lh, std::max(2.0f / ppu, t.fontSize * 0.06f), lh * 0.76f};
    style_.rect = Vector4{caret.x, caret.y, caret.width, caret.height};
    Quad(model, caret, 0, 0, 1, 1);
  }
}

// Clears the box settings that an earlier image may have left in style_. The caller still has to
// set the colour, the rectangle and, if textured, the texture.
void UiPainter::PlainBox(bool textured, float pxPerUnit) {
  style_.mode = 0;
  style_.hasTexture = textured;
  style_.fillMethod = -1;
  style_.radius = 0.0f;
  style_.border = 0.0f;
  style_.gradient = 0.0f;
  style_.pxPerUnit = pxPerUnit;
}

void UiPainter::DrawParticles(const ParticleSystem& ps) {
  const GlTexture& tex = textures_.Get(ps.texture);
  float alpha = CanvasGroup::AlphaOf(ps.gameObject());
  // The large scale makes the edge coverage reach 1 only 0.0005 units inside the quad, so the box
  // shader adds no visible softening and the texture alone shapes the particle.
  PlainBox(true, 1000.0f);
  style_.texture = tex.id;
  SetAdditive(ps.additive);
  for (const Particle& p : ps.particles()) {
    float s = ps.DrawSize(p);
    Color c = ps.DrawColor(p);
    c.a *= alpha;
    // Positions are used as world coordinates; the object's own transform is not applied here.
    // Translation is multiplied first, so each particle turns about its own centre.
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(p.position.x, p.position.y, 0));
    m = glm::rotate(m, glm::radians(p.rotation), glm::vec3(0, 0, 1));
    Rect r{-s * 0.5f, -s * 0.5f, s, s};
    style_.color = c;
    style_.rect = Vector4{r.x, r.y, r.width, r.height};
    Quad(m, r, 0, 0, 1, 1);
  }
  // Restored for the objects that follow. The quads already queued are unaffected, since their
  // batch remembers its own blend mode.
  SetAdditive(false);
}

// Width and height are the UI's units, with the origin at the lower left; the target sizes are
// real pixels and may differ from them. GL state is set up once here, and blending and scissoring
// are switched off again at the end.
void UiPainter::Draw(int width, int height, int targetWidth, int targetHeight) {
  const float sx = static_cast<float>(targetWidth) / static_cast<float>(std::max(width, 1));
  const float sy = static_cast<float>(targetHeight) / static_cast<float>(std::max(height, 1));
  // Quad needs the target size to estimate how many pixels a quad covers.
  targetWidth_ = targetWidth;
  targetHeight_ = targetHeight;
  ortho_ = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -10000.0f, 10000.0f);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  drawCalls_ = quads_ = 0;
  // Starts from an empty batch and default state, so nothing carries over from an earlier call.
  vertices_.clear();
  slotsUsed_ = 0;
  scissor_ = {};
  additive_ = false;
  InputField* focused = nullptr;
  // The event system is optional; without it no field has the focus and no caret is drawn.
  if (Engine::Current() && Engine::Current()->FindSystem<UiEventSystem>())
    focused = UiEventSystem::Get().focused();
  const Text* caretText = focused && focused->caretVisible() ? focused->textComponent.get() : nullptr;
  std::vector<GameObject*> order;
  for (Canvas* canvas : Canvas::SortedCanvases()) {
    order.clear();
    canvas->CollectDrawOrder(order);
    for (GameObject* go : order) {
      Rect clip;
      Scissor scissor;
      if (RectMask2D::ClipRectOf(go, clip)) {
        // Scissor boxes are whole target pixels, so the edges are rounded outwards and partly
        // covered pixels are kept. At scale 1 a clip from 10.5 to 30.5 starts at 10 and is 21
        // wide.
        const float x0 = std::floor(clip.x * sx), y0 = std::floor(clip.y * sy);
        scissor = {true, static_cast<GLint>(x0), static_cast<GLint>(y0),
                   static_cast<GLsizei>(std::ceil((clip.x + clip.width) * sx) - x0),
                   static_cast<GLsizei>(std::ceil((clip.y + clip.height) * sy) - y0)};
      }
      // Set for every object, masked or not, so that one object's clip does not carry over to the
      // next.
      SetScissor(scissor);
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
  // The last batch is still pending here and must be drawn while the vertex array and blending are
  // still on.
  Flush();
  glBindVertexArray(0);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace wr
