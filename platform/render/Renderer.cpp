/*
 * Draws the scene's cameras and then the UI into a framebuffer of its own, which Present stretches
 * onto the window and Capture reads back. Init must have succeeded first; until then Render
 * returns at once. A frame takes up a changed quality level, sizes its targets, and then for a
 * camera fits the light's view, draws or keeps the shadow map, clears, draws opaque meshes near to
 * far and blended things far to near. These steps hand results on through members: the light's
 * matrix and scale, the cached mesh buffers, and the framebuffer to draw into. Meshes reach the
 * GPU through one cache, which also supplies the bounds for culling and for fitting the shadows.
 */
#include "platform/render/Renderer.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include <cstdlib>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Input.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/Canvas.h"

namespace wr {

namespace {
// The shadow map's depths: 16 bits (OpenGL ES and desktop GL both take them as unsigned shorts) cover its
// depth range finely enough for the bias the lit shader allows, at half the memory of 24.
constexpr GLenum kShadowDepthFormat = GL_DEPTH_COMPONENT16;
constexpr GLenum kShadowDepthTexels = GL_UNSIGNED_SHORT;

// The normal leaves here unnormalised, since interpolation would spoil its length anyway and the
// fragment shader normalises it. vLight stays in the light's clip space; Shadow() does the divide
// and the mapping to 0..1.
const char* kLitVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel, uViewProj, uLightViewProj;
uniform mat3 uNormalMat;
out vec3 vWorld; out vec3 vNormal; out vec2 vUV; out vec4 vLight;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz; vNormal = uNormalMat * aNormal; vUV = aUV; vLight = uLightViewProj * w;
  gl_Position = uViewProj * w;
})";

// Inserted between the head and the body of both the lit and the sprite shader. The lit programs
// define FOG_MODE as a number, while the sprite program leaves it out and so picks the formula at
// run time from uFogMode. Linear fog from 10 to 50 at distance 20 gives visible = 30 / 40 = 0.75,
// so a quarter of the fog colour is mixed in. An end that is not beyond the start gives full fog
// instead of a division by zero.
const char* kFogGlsl = R"(
uniform int uFogMode; uniform vec3 uFogColor; uniform float uFogDensity, uFogStart, uFogEnd;
// A program made for one fog mode names it (FOG_MODE), so that only its formula is computed.
#ifndef FOG_MODE
#define FOG_MODE uFogMode
#endif
float FogAmount(float d) {
  if (FOG_MODE == 0) return 0.0;
  float visible = 1.0;
  if (FOG_MODE == 1) visible = uFogEnd > uFogStart ? (uFogEnd - d) / (uFogEnd - uFogStart) : 0.0;
  else if (FOG_MODE == 2) visible = exp(-uFogDensity * d);
  else { float k = uFogDensity * d; visible = exp(-k * k); }
  return 1.0 - clamp(visible, 0.0, 1.0);
})";

// The lit shader starts with the version line and the shadow filter's size (SHADOW_FILTER x SHADOW_FILTER
// taps).
const char* kLitFsHead = R"(
in vec3 vWorld; in vec3 vNormal; in vec2 vUV; in vec4 vLight;
out vec4 frag;
uniform vec4 uBase; uniform vec3 uEmission; uniform float uSmoothness;
uniform vec3 uLightDir, uLightColor; uniform float uLightIntensity;
uniform vec3 uAmbientSky, uAmbientGround; uniform vec3 uCameraPos;
uniform sampler2DShadow uShadowMap; uniform int uShadows; uniform float uShadowStrength; uniform vec2 uShadowFade;
uniform sampler2D uTex; uniform int uHasTex;
)";

// Points outside the shadow map count as lit. SHADOW_FILTER has to be odd: a size of 3 gives reach
// 1 and 9 taps, matching the division by 3 x 3, whereas an even size would take more taps than it
// divides by. Diffuse light wraps past the edge, reaching zero at ndl = -0.3 and about 0.23 at ndl
// = 0. The shadow's weight grows from none at ndl = -0.125 to full at 0.125, which hides the noisy
// depth comparison on faces nearly edge-on to the light. Normals flip by gl_FrontFacing, so the
// winding chosen in SetFaces affects lighting even without culling.
const char* kLitFsBody = R"(
float Shadow() {
  if (uShadows == 0) return 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float lit = 0.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  const int reach = SHADOW_FILTER / 2;
  for (int y = -reach; y <= reach; ++y)
    for (int x = -reach; x <= reach; ++x)
      lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel * 1.3, p.z - 0.0025));
  lit /= float(SHADOW_FILTER * SHADOW_FILTER);
  // Shadows fade out before the distance the map reaches, so that none ends at an edge.
  float fade = clamp((length(uCameraPos - vWorld) - uShadowFade.x) / (uShadowFade.y - uShadowFade.x), 0.0, 1.0);
  return mix(1.0 - uShadowStrength * (1.0 - fade), 1.0, lit);
}
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCameraPos - vWorld);
  vec3 l = -normalize(uLightDir);
  vec4 base = uBase;
  if (uHasTex == 1) base *= texture(uTex, vUV);
  float ndl = dot(n, l);
  float wrap = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
  float sh = Shadow();
  vec3 diffuse = uLightColor * uLightIntensity * wrap * mix(1.0, sh, clamp(ndl * 4.0 + 0.5, 0.0, 1.0));
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 h = normalize(l + v);
  float specular = pow(max(dot(n, h), 0.0), mix(12.0, 90.0, uSmoothness)) * uSmoothness * 0.35 * sh * step(0.0, ndl);
  float edge = 1.0 - max(dot(n, v), 0.0);
  float rim = edge * edge * edge * 0.22;
  vec3 col = base.rgb * (ambient * 0.55 + diffuse * 0.75) + uLightColor * specular + rim * mix(base.rgb, vec3(1.0), 0.5) + uEmission;
  col = mix(col, uFogColor, FogAmount(length(uCameraPos - vWorld)));
  frag = vec4(col, base.a);
})";

// The shadow pass writes depth alone, so it reads just attribute 0 of the mesh's vertex array and
// its fragment shader has no output.
const char* kShadowVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uMVP;
void main() { gl_Position = uMVP * vec4(aPos, 1.0); })";
const char* kShadowFs = R"(#version 330 core
void main() {})";

// Sprite vertices arrive already in world space, because DrawCamera transforms the corners itself.
// That is why there is no model matrix and vWorld is simply aPos.
const char* kSpriteVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV; out vec4 vColor; out vec3 vWorld;
void main() { vUV = aUV; vColor = aColor; vWorld = aPos; gl_Position = uViewProj * vec4(aPos, 1.0); })";
const char* kSpriteFsHead = R"(#version 330 core
in vec2 vUV; in vec4 vColor; in vec3 vWorld;
out vec4 frag;
uniform sampler2D uTex; uniform vec3 uCameraPos; uniform int uTextAlpha;
)";
// For text, the texture supplies coverage through its alpha and the colour comes from the vertex;
// otherwise the two are multiplied. The discard limit lies just above one 8-bit step (1 / 255 is
// about 0.0039), so pixels that would barely change the frame are dropped.
const char* kSpriteFsBody = R"(
void main() {
  vec4 t = texture(uTex, vUV);
  vec4 c = uTextAlpha == 1 ? vec4(vColor.rgb, vColor.a * t.a) : vColor * t;
  if (c.a < 0.004) discard;
  c.rgb = mix(c.rgb, uFogColor, FogAmount(length(uCameraPos - vWorld)));
  frag = c;
})";

// Uploaded as raw memory, so the order and the lack of padding matter: position at float 0,
// texture coordinates at 3, colour at 5, nine floats in all. The attribute pointers in Init and
// the inputs of kSpriteVs must change together with it.
struct SpriteVertex {
  float x, y, z, u, v, r, g, b, a;
};

// Looks at the root of the hierarchy alone: a Canvas further down does not count. The mesh,
// sprite, particle, text and shadow passes use this to leave such objects out.
bool UnderCanvas(const GameObject* go) {
  return go->transform()->root()->gameObject()->GetComponent<Canvas>() != nullptr;
}

Vector3 ToVec(const Color& c) {
  return {c.r, c.g, c.b};
}

// The largest stretch of a model matrix along any of its axes.
float MaxScale(const glm::mat4& model) {
  // The first three columns are where the unit axes land, so their lengths are the scale per axis:
  // a scale of (1, 3, 2) gives 3 under whatever rotation. Bounding radii are multiplied by this,
  // so an unevenly scaled mesh still fits its sphere.
  return std::max(
      {glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
}

// The planes of a view's frustum (inside: dot(xyz, p) + w >= 0), from its view-projection matrix.
std::array<glm::vec4, 6> FrustumOf(const glm::mat4& m) {
  // glm stores columns, so after transposing, t[i] is row i of the matrix. A point is inside when
  // -w <= x <= w, and likewise for y and z; x + w >= 0 is therefore row 3 plus row 0, and w - x >=
  // 0 is row 3 minus row 0.
  const glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                     t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Scaling the normal to length 1 makes the plane equation a distance in world units, which
  // SphereInFrustum needs to compare it with a radius. The lower bound avoids dividing by zero for
  // a degenerate matrix.
  for (glm::vec4& p : planes) p /= std::max(glm::length(Vector3(p)), 1e-12f);
  return planes;
}

// Rejects a sphere once it lies wholly behind one plane: with radius 0.5, a centre 0.4 outside is
// kept and one 0.6 outside is not. A sphere near a corner can pass though it is out of view, which
// costs a draw but never drops something visible.
bool SphereInFrustum(const std::array<glm::vec4, 6>& planes, const Vector3& centre, float radius) {
  return std::all_of(planes.begin(), planes.end(),
                     [&](const glm::vec4& p) { return glm::dot(Vector3(p), centre) + p.w >= -radius; });
}

// How far from the camera shadows are drawn, and how far towards the light from what they fall on their
// casters may stand.
constexpr float kShadowDistance = 60, kShadowFadeFrom = 45;
constexpr float kCasterHeight = 60;

}  // namespace

// The light used for one camera. The defaults stand in when the scene has no main light; their
// direction is not of unit length, so DrawCamera normalises it. The direction is the way the light
// travels, and the shader negates it to point at the light.
struct Renderer::Lighting {
  Vector3 direction{0.35f, -0.8f, 0.45f};
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  bool shadows = true;
  float shadowStrength = 0.6f;
  const RenderSettings* settings = nullptr;
};

Renderer::Renderer() = default;

// Needs the GL context to be current still. The UI painter goes first because it was built from
// the texture cache and the text rasteriser. Names that are still 0, as after a failed Init or
// before a first frame, are ignored by the glDelete calls.
Renderer::~Renderer() {
  ui_.reset();
  text_.reset();
  textures_.Clear();
  for (auto& [k, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  GLuint fbos[] = {msFbo_, fbo_, shadowFbo_};
  glDeleteFramebuffers(3, fbos);
  GLuint rbs[] = {msColor_, msDepth_, depth_};
  glDeleteRenderbuffers(3, rbs);
  GLuint texs[] = {color_, shadowTex_};
  glDeleteTextures(2, texs);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadVbo_);
}

// The version directive has to come first in a GLSL source, so the two defines are placed right
// after it and before the shared text. kLitFsHead begins with a line break, which ends the
// FOG_MODE line. Returns null when the program does not build.
std::unique_ptr<GlShader> Renderer::BuildLit(int shadowFilter, int fogMode, std::string& error) {
  const std::string litFs = "#version 330 core\n#define SHADOW_FILTER " + std::to_string(shadowFilter) +
                            "\n#define FOG_MODE " + std::to_string(fogMode) + kLitFsHead + kFogGlsl +
                            kLitFsBody;
  auto lit = std::make_unique<GlShader>();
  if (!lit->Build(kLitVs, litFs.c_str(), error)) return nullptr;
  return lit;
}

// Builds the program for a fog mode when it is first needed and keeps it. A failed build sets that
// mode's bit in litRefused_ (mode 2 sets bit value 4), so it is logged once and not attempted
// again each frame. The fallback is the mode 0 program, which Init guarantees and ApplyQuality
// replaces but never leaves empty; it draws without fog.
GlShader& Renderer::LitFor(int fogMode) {
  auto& lit = lit_[static_cast<size_t>(fogMode)];
  if (!lit && !(litRefused_ & (1u << fogMode))) {
    std::string error;
    lit = BuildLit(quality_.shadowFilter, fogMode, error);
    if (!lit) {
      Log::Error("Renderer: the lit shader for fog mode " + std::to_string(fogMode) + ": " + error);
      litRefused_ |= 1u << fogMode;
    }
  }
  return lit ? *lit : *lit_[0];
}

#if defined(__EMSCRIPTEN__)
// WebGL names itself "WebKit WebGL" whatever draws underneath; the browser tells the real renderer (a
// software rasteriser such as SwiftShader, say) through its debug extension where it offers one.
EM_JS(char*, WrUnmaskedRenderer, (), {
  const ext = GLctx.getExtension("WEBGL_debug_renderer_info");
  const name =
      String(ext ? GLctx.getParameter(ext.UNMASKED_RENDERER_WEBGL) : GLctx.getParameter(GLctx.RENDERER));
  const size = lengthBytesUTF8(name) + 1;
  const buffer = _malloc(size);
  stringToUTF8(name, buffer, size);
  return buffer;
});
#endif

// Needs a current GL context. The quality profile is chosen before anything is built because the
// lit shader's filter size and the shadow map's size come from it. On failure ready_ is not set,
// so a later Render does nothing.
bool Renderer::Init(std::string& error) {
#if defined(__EMSCRIPTEN__)
  char* unmasked = WrUnmaskedRenderer();
  const std::string renderer = unmasked;
  // The JavaScript side allocated this text with _malloc, so it is released here, after the
  // std::string has taken its copy.
  std::free(unmasked);
  QualitySettings::SetRenderer(renderer, forWindow);
#else
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString can return null, from which a std::string must not be made.
  QualitySettings::SetRenderer(renderer ? renderer : "", forWindow);
#endif
  quality_ = QualitySettings::ProfileOf(QualitySettings::InForce());
  Log::Info(std::string("Renderer: ") + QualitySettings::rendererName() + ", quality " + qualityName());
  std::string spriteFs = std::string(kSpriteFsHead) + kFogGlsl + kSpriteFsBody;
  lit_[0] = BuildLit(quality_.shadowFilter, 0, error);
  if (!lit_[0] || !shadow_.Build(kShadowVs, kShadowFs, error) ||
      !sprite_.Build(kSpriteVs, spriteFs.c_str(), error))
    return false;
  // The built-in sphere has 24 segments around and 16 rings; its coarser forms keep that proportion.
  sphereDetails_ = {{24, Mesh::Builtin("Sphere")}};
  // Integer division gives 10, 8, 5 and 4 rings for 16, 12, 8 and 6 segments. The list must run
  // from fine to coarse with the built-in sphere in front: DetailFor recognises the sphere by the
  // first entry and searches from the last.
  for (int segments : {16, 12, 8, 6})
    sphereDetails_.push_back({segments, Mesh::Sphere(0.5f, segments, segments * 2 / 3)});
  // The built-in solids are closed: from outside, their back faces are always hidden behind front ones.
  closedMeshes_.clear();
  for (const char* name : {"Box", "Sphere", "Capsule", "Cylinder"})
    closedMeshes_.push_back(Mesh::Builtin(name));
  // The coarser spheres have to be listed too, since SetFaces is given the mesh that DetailFor
  // chose and looks it up by pointer.
  for (const SphereDetail& d : sphereDetails_) closedMeshes_.push_back(d.mesh);
  text_ = std::make_unique<TextRasterizer>();
  ui_ = std::make_unique<UiPainter>(textures_, *text_);
  if (!ui_->Init(error)) return false;

  // The vertex array remembers which buffer each attribute reads, so the drawing code can refill
  // quadVbo_ for each batch without describing the layout again.
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(5 * sizeof(float)));
  glBindVertexArray(0);

  glGenFramebuffers(1, &shadowFbo_);
  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, kShadowDepthFormat, quality_.shadowMapSize, quality_.shadowMapSize, 0,
               GL_DEPTH_COMPONENT, kShadowDepthTexels, nullptr);
  // Each lookup compares against the four nearest depths and blends the results (a soft edge per tap).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // With comparison on, a sampler2DShadow lookup returns how far the given depth is less than or
  // equal to the stored ones, that is 1 for lit, rather than the depth itself. The lit shader's
  // Shadow() depends on this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  // The framebuffer has depth but no colour attachment. Unless both colour buffers are turned off,
  // OpenGL 3.3 treats it as incomplete and draws nothing into it.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ready_ = true;
  return true;
}

// Runs at the start of each frame and returns early while the level is unchanged. The new lit
// program is built before anything is altered, so a failure leaves the old level working as a
// whole; refused_ then remembers the level that failed.
void Renderer::ApplyQuality() {
  const QualityProfile wanted = QualitySettings::ProfileOf(QualitySettings::InForce());
  if (wanted.level == quality_.level || wanted.level == refused_) return;
  if (wanted.shadowFilter != quality_.shadowFilter) {
    std::string error;
    auto lit = BuildLit(wanted.shadowFilter, 0, error);
    if (!lit) {
      // Keep drawing with the shaders there are; the new level is not taken up (nor tried again each frame).
      Log::Error("Renderer: quality " + std::string(QualitySettings::NameOf(wanted.level)) + ": " + error);
      refused_ = wanted.level;
      return;
    }
    // The other fog modes' programs are made again with the new filter when they are next needed.
    for (auto& other : lit_) other.reset();
    lit_[0] = std::move(lit);
    litRefused_ = 0;
  }
  // New storage under the same texture name keeps the framebuffer attachment valid but loses the
  // depths. DrawShadowMap sees that shadowMapSize_ no longer matches and draws the map again.
  if (wanted.shadowMapSize != quality_.shadowMapSize) {
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, kShadowDepthFormat, wanted.shadowMapSize, wanted.shadowMapSize, 0,
                 GL_DEPTH_COMPONENT, kShadowDepthTexels, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  // Compared before quality_ is overwritten. Setting the size to 0 x 0 makes the early return in
  // EnsureTargets fail, since Render asks for at least 1 x 1.
  const bool samplesChanged = wanted.msaaSamples != quality_.msaaSamples;
  quality_ = wanted;
  if (samplesChanged)
    width_ = height_ = 0;  // the frame's targets are made again (the size follows the scale)
  Log::Info(std::string("Renderer: quality ") + qualityName());
}

std::string Renderer::qualityName() const {
  std::string name = QualitySettings::NameOf(quality_.level);
  if (QualitySettings::chosen() == RenderQuality::Auto) name = "Auto (" + name + ")";
  return name;
}

// Creates the GL names once and gives them new storage when the size changes. With multisampling,
// the frame is drawn into msFbo_ and later resolved into fbo_; without it, fbo_ serves for both.
// Must run after ApplyQuality, which can change the sample count.
void Renderer::EnsureTargets(int w, int h) {
  if (w == width_ && h == height_ && fbo_) return;
  width_ = w;
  height_ = h;
  if (!msFbo_) {
    glGenFramebuffers(1, &msFbo_);
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &msColor_);
    glGenRenderbuffers(1, &msDepth_);
    glGenRenderbuffers(1, &depth_);
    glGenTextures(1, &color_);
  }
  const int samples = quality_.msaaSamples;
  if (samples > 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
  } else {
    // Without multisampling the frame is drawn straight into the resolved target.
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  }
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  // With multisampling the resolved target receives colour alone. depth_ is detached because in
  // that case it has no storage or storage of an earlier size, which could make the framebuffer
  // incomplete.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, samples > 0 ? 0 : depth_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  drawFbo_ = samples > 0 ? msFbo_ : fbo_;
}

// Returns the mesh's GPU buffers, filling them when the mesh is new or its version has changed;
// the mesh must not be null. The cache is keyed by address, and an address can be reused after a
// mesh is destroyed, so the weak pointer is also checked: otherwise a new mesh with the same
// version number would be drawn with the old one's buffers. Render erases the entries of meshes
// that are gone.
Renderer::GpuMesh* Renderer::Upload(const std::shared_ptr<Mesh>& mesh) {
  GpuMesh& g = meshes_[mesh.get()];
  if (g.vao && g.version == mesh->version() && !g.mesh.expired() && g.mesh.lock() == mesh) return &g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  g.mesh = mesh;
  g.version = mesh->version();
  const auto& v = mesh->vertices();
  std::vector<Vector3> normals = mesh->normals();
  // Missing or mismatched normals would be read out of range below. They are computed on a copy,
  // so that the shared mesh and its version stay as they are.
  if (normals.size() != v.size()) {
    Mesh copy;
    copy.set_vertices(v);
    copy.set_triangles(mesh->triangles());
    copy.RecalculateNormals();
    normals = copy.normals();
  }
  const auto& uv = mesh->uv();
  std::vector<float> data;
  data.reserve(v.size() * 8);
  for (size_t i = 0; i < v.size(); ++i) {
    Vector2 t = i < uv.size() ? uv[i] : Vector2{0, 0};
    data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normals[i].x, normals[i].y, normals[i].z, t.x, t.y});
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // The element buffer binding belongs to the vertex array, so it must be made while g.vao is
  // bound. Drawing then needs the vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  const auto& tri = mesh->triangles();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(tri.size() * sizeof(int)), tri.data(),
               GL_STATIC_DRAW);
  for (int a = 0; a < 3; ++a) glEnableVertexAttribArray(static_cast<GLuint>(a));
  // Eight floats per vertex, in the order they were packed above: position at byte 0, normal at
  // 12, texture coordinates at 24.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                        reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  g.count = static_cast<GLsizei>(tri.size());
  const Bounds b = mesh->bounds();
  g.centre = b.center;
  // Half the box's diagonal, so the sphere encloses the whole box: a 1 x 1 x 1 box gives about
  // 0.87. The culling tests use the sphere, while FitShadowView uses the box's corners for a
  // tighter fit.
  g.radius = glm::length(b.size) * 0.5f;
  g.boxMin = b.min();
  g.boxMax = b.max();
  return &g;
}

// Picks the coarsest form of the built-in sphere whose outline error stays within the limit; other
// meshes come back unchanged. At scale 1 and 40 pixels per unit the radius is 20 pixels: 6
// segments err by 2.7 and 8 by 1.5, but 12 by 0.68, so 12 are used. When no form is good enough,
// the full sphere is returned.
const std::shared_ptr<Mesh>& Renderer::DetailFor(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model,
                                                 float pixelsPerUnit) const {
  if (sphereDetails_.empty() || mesh != sphereDetails_.front().mesh) return mesh;
  const float scale = MaxScale(model);
  const float radius = 0.5f * scale * pixelsPerUnit;
  // An outline of n segments lies at most r (1 - cos(pi / n)) inside the circle of radius r: up to three
  // quarters of a pixel (or texel) does not show, even on a frame that is scaled up by a third.
  constexpr float kOutlineError = 0.75f;
  for (auto it = sphereDetails_.rbegin(); it != sphereDetails_.rend(); ++it)
    if (radius * (1 - std::cos(Mathf::PI / static_cast<float>(it->segments))) <= kOutlineError)
      return it->mesh;
  return mesh;
}

void Renderer::Render() {
  if (!ready_) return;
  ApplyQuality();
  // The frame's pixels: the screen's, or fewer at a render scale below 1 (Present scales them up).
  const int sw = Screen::width(), sh = Screen::height();
  // At a render scale of 0.75, a 540 x 960 screen gives 405 x 720. The lower bound of 1 keeps the
  // targets' storage valid when the screen's size is 0.
  const int w = std::max(1, static_cast<int>(std::lround(sw * quality_.renderScale)));
  const int h = std::max(1, static_cast<int>(std::lround(sh * quality_.renderScale)));
  EnsureTargets(w, h);
  triangles_ = shadowTriangles_ = 0;
  // Meshes that nobody holds any more give their buffers back.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.mesh.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ebo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }

  // The frame is cleared after the first camera's shadow map is drawn, not before: on a tiled software
  // rasteriser, a clear followed by a switch to the shadow map's framebuffer is a pass of its own.
  frameCleared_ = false;
  for (Camera* cam : Camera::allCameras()) DrawCamera(*cam, w, h);
  // With no camera this is the frame's one clear. Otherwise the frame is already cleared, and the
  // call just makes sure that the UI goes into drawFbo_.
  ClearFrameOnce(w, h);

  // The last camera left its own rectangle as the viewport, whereas the UI covers the whole frame.
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  ui_->Draw(sw, sh, w, h);
  text_->EndFrame();

  // Resolves the samples into fbo_. A multisampled blit requires source and destination of the
  // same size, so scaling to the window is left to Present.
  if (drawFbo_ != fbo_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ++frames_;
}

// Fits an orthographic view of the light around what needs shadows: the overlap, in light space,
// of the camera's visible volume and the boxes of the receivers in sight. Success sets
// lightViewProj_, shadowHalf_ and shadowTexelsPerUnit_, which DrawShadowMap relies on. When it
// returns false they keep their former values, and the camera is drawn without shadows.
bool Renderer::FitShadowView(const Camera& cam, const Vector3& lightDirection,
                             const std::array<glm::vec4, 6>& frustum) {
  const Vector3 dir = glm::normalize(lightDirection);
  // lookAt breaks down when the up vector is parallel to the direction, so a nearly vertical light
  // takes the z axis instead.
  const Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
  // The light's view is fixed in the world, so its texels stand still while the camera moves.
  const glm::mat4 view = glm::lookAt(Vector3{0, 0, 0}, dir, up);
  constexpr float kFar = std::numeric_limits<float>::max();
  // The camera's sight up to the shadows' distance, in the light's view...
  Vector3 lo{kFar}, hi{-kFar};
  const float nearest = std::max(cam.nearClipPlane, 1e-4f),
              farthest = std::min(cam.farClipPlane, kShadowDistance);
  // The near and far rectangles give the eight corners of the volume. Should the near plane lie
  // beyond the shadow distance, the far one is moved onto it, so the depth range is not turned
  // round.
  for (float d : {nearest, std::max(farthest, nearest)})
    for (float x : {0.0f, 1.0f})
      for (float y : {0.0f, 1.0f}) {
        const Vector3 p = view * glm::vec4(cam.ViewportToWorldPoint({x, y, d}), 1);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
  // ... narrowed to the boxes of the meshes in sight that show shadows.
  Vector3 rlo{kFar}, rhi{-kFar};
  for (MeshRenderer* r : Engine::Current()->FindObjectsOfType<MeshRenderer>()) {
    if (!r->receiveShadows || UnderCanvas(r->gameObject()) || !cam.Sees(r->gameObject())) continue;
    auto* f = r->GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh || f->sharedMesh->triangles().empty()) continue;
    const glm::mat4 model = r->transform()->localToWorldMatrix();
    const GpuMesh* g = Upload(f->sharedMesh);
    if (!SphereInFrustum(frustum, Vector3(model * glm::vec4(g->centre, 1)), g->radius * MaxScale(model)))
      continue;
    const glm::mat4 toLight = view * model;
    // The three bits of the counter choose minimum or maximum per axis: corner 5 (binary 101) is
    // max x, min y, max z. All eight are needed because the box is generally tilted in the light's
    // view.
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 local{corner & 1 ? g->boxMax.x : g->boxMin.x, corner & 2 ? g->boxMax.y : g->boxMin.y,
                          corner & 4 ? g->boxMax.z : g->boxMin.z};
      const Vector3 p = toLight * glm::vec4(local, 1);
      rlo = glm::min(rlo, p);
      rhi = glm::max(rhi, p);
    }
  }
  // If there was no receiver, rlo is still huge and rhi hugely negative, so the overlap comes out
  // inverted and the test below returns false.
  lo = glm::max(lo, rlo);
  hi = glm::min(hi, rhi);
  // Nothing in sight shows a shadow (a flat floor facing the light has no depth: that is fine).
  if (lo.x >= hi.x || lo.y >= hi.y || lo.z > hi.z) return false;
  // A margin for the filter, then sides in whole steps and corners on the texel grid: while the camera
  // moves within a step, every texel covers the same piece of the world and the shadows' edges stay put.
  constexpr float kMargin = 0.5f, kStep = 2;
  const float texels = static_cast<float>(quality_.shadowMapSize);
  Vector2 size;
  for (int a = 0; a < 2; ++a) {
    lo[a] -= kMargin;
    hi[a] += kMargin;
    // Goes up to the next whole step even from an exact multiple: 7.3 becomes 8, and 8 becomes 10.
    // With 1024 texels, a side of 8 makes a texel 8 / 1024 = 0.0078 units. Moving the corner down
    // onto that grid shifts the square by less than one texel, which the margin absorbs.
    size[a] = (std::floor((hi[a] - lo[a]) / kStep) + 1) * kStep;
    const float texel = size[a] / texels;
    lo[a] = std::floor(lo[a] / texel) * texel;
    hi[a] = lo[a] + size[a];
  }
  // Depth: from the casters' height above the nearest receiver to past the farthest one (looking along -z).
  const float zNear = -(hi.z + kCasterHeight), zFar = std::max(-lo.z + 1, zNear + 140);
  // Receivers between z = -5 and -20 give zNear = -65 and zFar = 75. The range is held at 140
  // until the receivers' depth exceeds 79 units, so the shader's fixed bias of 0.0025 is worth
  // 0.35 units along the light. A longer range would make that bias larger in the world.
  lightViewProj_ = glm::ortho(lo.x, hi.x, lo.y, hi.y, zNear, zFar) * view;
  shadowHalf_ = size * 0.5f;
  // Measured along the longer side, where a unit gets the fewest texels. DetailFor takes it in
  // place of pixels per unit when casters are drawn.
  shadowTexelsPerUnit_ = texels / std::max(size.x, size.y);
  return true;
}

void Renderer::SetFaces(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model, bool frontCounterClockwise,
                        bool cullBack) {
  // A model that mirrors its mesh turns the winding of its faces (and which side the lit shader lights).
  const bool turned = frontCounterClockwise != (glm::determinant(glm::mat3(model)) < 0);
  glFrontFace(turned ? GL_CCW : GL_CW);
  // Culling is limited to meshes known to be closed; an open one, such as a flat sheet, would
  // vanish when seen from behind.
  if (cullBack && std::find(closedMeshes_.begin(), closedMeshes_.end(), mesh) != closedMeshes_.end()) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

// Binds drawFbo_ on every call, even when the clear is already done, because the shadow pass may
// have left another framebuffer bound. The depth mask is turned on and the scissor off first,
// since glClear obeys both and would otherwise leave old depths or pixels behind.
void Renderer::ClearFrameOnce(int w, int h) {
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  if (frameCleared_) return;
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  frameCleared_ = true;
}

// Needs a successful FitShadowView for the same camera. It gathers the casters, compares them with
// the list the map was drawn from, and redraws only on a difference. Cameras whose fitted views
// differ share the one map, so each of them has it drawn again.
void Renderer::DrawShadowMap() {
  // The casters as they would be drawn now. When they, their meshes and the light's view are those the
  // map already holds, drawing them again would write the same depths: the map is kept.
  Engine* e = Engine::Current();
  casterScratch_.clear();
  for (MeshRenderer* r : e->FindObjectsOfType<MeshRenderer>()) {
    if (!r->castShadows || UnderCanvas(r->gameObject())) continue;
    auto* f = r->GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh || f->sharedMesh->triangles().empty()) continue;
    const glm::mat4 model = r->transform()->localToWorldMatrix();
    // Casters wholly beside the light's square leave no depth in the map.
    const GpuMesh* g = Upload(f->sharedMesh);
    // The projection is orthographic, so w is 1 and the square spans -1 to 1. One unit there is
    // shadowHalf_ world units: with a half side of 8, a caster of radius 2 counts up to 1.25.
    // Depth is not tested here.
    const glm::vec4 c = lightViewProj_ * model * glm::vec4(g->centre, 1);
    const float radius = g->radius * MaxScale(model);
    if (std::fabs(c.x) > 1 + radius / shadowHalf_.x || std::fabs(c.y) > 1 + radius / shadowHalf_.y) continue;
    // The caster holds its mesh weakly, so the list kept from the last drawn map does not keep a
    // discarded mesh alive.
    casterScratch_.push_back({f->sharedMesh, f->sharedMesh->version(), model});
  }
  const auto same = [](const ShadowCaster& a, const ShadowCaster& b) {
    // By owner: a mesh that went away and one made at its address never compare equal.
    return !a.mesh.owner_before(b.mesh) && !b.mesh.owner_before(a.mesh) && a.version == b.version &&
           a.model == b.model;
  };
  if (shadowMapValid_ && shadowMapSize_ == quality_.shadowMapSize && shadowViewProj_ == lightViewProj_ &&
      std::equal(casterScratch_.begin(), casterScratch_.end(), shadowCasters_.begin(), shadowCasters_.end(),
                 same)) {
    ++shadowMapsKept_;
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, quality_.shadowMapSize, quality_.shadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Pushes the stored depths away from the light, more so on steep faces. Together with the bias
  // in the lit shader this stops surfaces from shadowing themselves in stripes.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  shadow_.Use();
  for (const ShadowCaster& c : casterScratch_) {
    const std::shared_ptr<Mesh>& mesh = DetailFor(c.mesh.lock(), c.model, shadowTexelsPerUnit_);
    // Seen from the light, front faces wind counter-clockwise: its view keeps the world's handedness,
    // where a camera's turns the left-handed world into GL's.
    SetFaces(mesh, c.model, true, true);
    GpuMesh* g = Upload(mesh);
    shadow_.Set("uMVP", lightViewProj_ * c.model);
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    shadowTriangles_ += g->count / 3;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  // The list just drawn becomes the record of what the map holds, and the old list's storage
  // serves as scratch for the next call.
  std::swap(shadowCasters_, casterScratch_);
  shadowViewProj_ = lightViewProj_;
  shadowMapSize_ = quality_.shadowMapSize;
  shadowMapValid_ = true;
}

// Draws one camera's view of the scene into its part of the frame. cam.rect is in fractions of the
// frame, so x = 0.5 on a frame 720 wide starts at pixel 360. The shadow work comes before the
// viewport and scissor are set, because it uses a framebuffer and viewport of its own.
void Renderer::DrawCamera(Camera& cam, int w, int h) {
  Engine* e = Engine::Current();
  const int vx = static_cast<int>(std::lround(cam.rect.x * w)),
            vy = static_cast<int>(std::lround(cam.rect.y * h));
  const int vw = std::max(1, static_cast<int>(std::lround(cam.rect.width * w))),
            vh = std::max(1, static_cast<int>(std::lround(cam.rect.height * h)));

  // Lighting and fog of the scene.
  Lighting l;
  if (Light* light = Light::main()) {
    l.direction = light->direction();
    l.color = light->color;
    l.intensity = light->intensity;
    l.shadows = light->shadows != LightShadows::None;
    l.shadowStrength = light->shadowStrength;
  } else {
    l.direction = glm::normalize(l.direction);
  }
  const RenderSettings defaults;
  const RenderSettings& rs = RenderSettings::Find() ? *RenderSettings::Find() : defaults;
  Vector3 sky = ToVec(rs.ambientLight) * rs.ambientIntensity;
  Vector3 ground = sky * Vector3{0.62f, 0.58f, 0.55f};
  // These numbers are the ones FogAmount tests, the index into lit_ and the bit in litRefused_, so
  // all of them must change together. A fog mode that is neither linear nor exponential becomes 3,
  // the squared exponential.
  int fogMode = !rs.fog ? 0 : rs.fogMode == FogMode::Linear ? 1 : rs.fogMode == FogMode::Exponential ? 2 : 3;

  const glm::mat4 view = cam.worldToCameraMatrix();
  const glm::mat4 proj = cam.projectionMatrix();
  const glm::mat4 viewProj = proj * view;
  const Vector3 camPos = cam.transform()->position();

  // Shadows on what the camera sees of the scene.
  const std::array<glm::vec4, 6> frustum = FrustumOf(viewProj);
  if (l.shadows) l.shadows = FitShadowView(cam, l.direction, frustum);
  if (l.shadows) DrawShadowMap();
  ClearFrameOnce(w, h);

  glViewport(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  // glClear ignores the viewport but obeys the scissor, so this is what keeps a camera's clear
  // from wiping out the rest of the frame.
  glScissor(vx, vy, vw, vh);
  if (cam.clearFlags == CameraClearFlags::SolidColor) {
    glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (cam.clearFlags == CameraClearFlags::Depth) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  // Used for both the lit and the sprite program. The camera's position goes along with the fog
  // because the shaders measure the fog distance from it.
  auto setFog = [&](GlShader& s) {
    s.Set("uFogMode", fogMode);
    s.Set("uFogColor", ToVec(rs.fogColor));
    s.Set("uFogDensity", rs.fogDensity);
    s.Set("uFogStart", rs.fogStartDistance);
    s.Set("uFogEnd", rs.fogEndDistance);
    s.Set("uCameraPos", camPos);
  };

  // Opaque meshes; see-through ones wait for the sorted pass.
  struct Deferred {
    float depth;
    int kind;  // 0 mesh, 1 sprite, 2 particles, 3 text
    Component* c;
  };
  std::vector<Deferred> later;
  // The camera looks along -z in its own space, so the negated z grows with distance.
  auto depthOf = [&](const Vector3& p) { return -(view * glm::vec4(p, 1)).z; };

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Front faces wind clockwise on screen (left-handed world, clockwise triangles).
  glFrontFace(GL_CW);
  GlShader& lit = LitFor(fogMode);
  lit.Use();
  lit.Set("uViewProj", viewProj);
  lit.Set("uLightViewProj", lightViewProj_);
  lit.Set("uLightDir", l.direction);
  lit.Set("uLightColor", ToVec(l.color));
  lit.Set("uLightIntensity", l.intensity);
  lit.Set("uAmbientSky", sky);
  lit.Set("uAmbientGround", ground);
  lit.Set("uShadows", l.shadows ? 1 : 0);
  lit.Set("uShadowStrength", l.shadowStrength);
  lit.Set("uShadowFade", Vector2{kShadowFadeFrom, kShadowDistance});
  lit.Set("uShadowMap", 1);
  lit.Set("uTex", 0);
  setFog(lit);
  // The shadow map sits on texture unit 1 and colour textures on unit 0. Unit 0 is made active
  // again because the later texture binds go to whichever unit is active.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glActiveTexture(GL_TEXTURE0);

  // Pixels a world unit spans at a point: what decides how finely a mesh there needs to be drawn.
  const float pixelsPerUnitAtOne = std::fabs(proj[1][1]) * static_cast<float>(vh) * 0.5f;
  // Meshes in view with their distance; null when wholly outside it (they would cost their vertices and
  // show nothing).
  struct InView {
    MeshRenderer* renderer;
    float depth;
  };
  auto inView = [&](MeshRenderer* r) -> std::optional<InView> {
    auto* f = r->GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh || f->sharedMesh->triangles().empty()) return std::nullopt;
    const glm::mat4 model = r->transform()->localToWorldMatrix();
    const GpuMesh* whole = Upload(f->sharedMesh);
    if (!SphereInFrustum(frustum, Vector3(model * glm::vec4(whole->centre, 1)),
                         whole->radius * MaxScale(model)))
      return std::nullopt;
    // With a perspective projection, w is the distance along the view; with an orthographic one it
    // is 1, so dividing by it leaves the pixel scale the same at each depth.
    return InView{r, (viewProj * model[3]).w};
  };
  // Expects the lit program to be in use. A renderer without a material is drawn in the default
  // one, and uShadows is set per mesh so that a renderer can refuse shadows.
  auto drawMesh = [&](MeshRenderer* r, float depth, bool opaque) {
    const std::shared_ptr<Mesh>& whole = r->GetComponent<MeshFilter>()->sharedMesh;
    const glm::mat4 model = r->transform()->localToWorldMatrix();
    // With a 60 degree view on 960 pixels, a unit spans about 831 pixels at distance 1 and 83 at
    // distance 10. A mesh whose origin is at or behind the camera's plane can still be in sight,
    // so it is given the largest value and thus the finest form.
    const float pixelsPerUnit =
        depth > 1e-3f ? pixelsPerUnitAtOne / depth : std::numeric_limits<float>::max();
    const std::shared_ptr<Mesh>& mesh = DetailFor(whole, model, pixelsPerUnit);
    // See-through meshes show their far side through the near one.
    SetFaces(mesh, model, false, opaque);
    GpuMesh* g = Upload(mesh);
    const Material* m = r->sharedMaterial.get();
    static const Material kWhite("Default");
    if (!m) m = &kWhite;
    lit.Set("uModel", model);
    // Under uneven scale the model matrix would tilt normals off their surfaces; the inverse
    // transpose keeps them perpendicular.
    lit.Set("uNormalMat", glm::mat3(glm::inverseTranspose(model)));
    lit.Set("uBase", m->color());
    lit.Set("uEmission", ToVec(m->GetColor(Material::kEmissionColor)));
    lit.Set("uSmoothness", m->GetFloat("_Smoothness", 0.35f));
    lit.Set("uShadows", l.shadows && r->receiveShadows ? 1 : 0);
    if (!m->texture().empty()) {
      glBindTexture(GL_TEXTURE_2D, textures_.Get(m->texture()).id);
      lit.Set("uHasTex", 1);
    } else {
      lit.Set("uHasTex", 0);
    }
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    triangles_ += g->count / 3;
  };

  // Opaque meshes near to far: what a nearer one hides fails the depth test before it is shaded.
  opaqueScratch_.clear();
  for (MeshRenderer* r : e->FindObjectsOfType<MeshRenderer>()) {
    if (UnderCanvas(r->gameObject()) || !cam.Sees(r->gameObject())) continue;
    const std::optional<InView> seen = inView(r);
    if (!seen) continue;
    if (r->sharedMaterial && r->sharedMaterial->color().a < 0.999f)
      later.push_back({depthOf(r->transform()->position()), 0, r});
    else
      opaqueScratch_.push_back({seen->depth, r});
  }
  // An orthographic camera gives the same depth of 1 for all meshes; the stable sort then leaves
  // them in the order they were found.
  std::stable_sort(opaqueScratch_.begin(), opaqueScratch_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, r] : opaqueScratch_) drawMesh(r, depth, true);
  // The last mesh may have left culling on or the winding turned. Sprites, particles and text must
  // show from both sides.
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  for (SpriteRenderer* s : e->FindObjectsOfType<SpriteRenderer>())
    if (!UnderCanvas(s->gameObject()) && cam.Sees(s->gameObject()))
      later.push_back({depthOf(s->transform()->position()), 1, s});
  for (ParticleSystem* p : e->FindObjectsOfType<ParticleSystem>())
    if (p->particleCount() > 0 && !UnderCanvas(p->gameObject()) && cam.Sees(p->gameObject()))
      later.push_back({depthOf(p->transform()->position()), 2, p});
  for (TextMesh* t : e->FindObjectsOfType<TextMesh>())
    if (!t->text.empty() && !UnderCanvas(t->gameObject()) && cam.Sees(t->gameObject()))
      later.push_back({depthOf(t->transform()->position()), 3, t});

  // Far to near, blended, without depth writes.
  std::stable_sort(later.begin(), later.end(),
                   [](const Deferred& a, const Deferred& b) { return a.depth > b.depth; });
  glEnable(GL_BLEND);
  // Alpha gets factors of its own so that it adds up as coverage: 0.5 over an opaque pixel stays
  // 0.5 + 0.5 = 1, where the colour's factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The depth test stays on, so opaque meshes still hide what is behind them, but see-through
  // things do not block one another.
  glDepthMask(GL_FALSE);
  std::vector<SpriteVertex> verts;
  // v0 belongs to the upper edge and v1 to the lower one. The quad is stored as the two triangles
  // a-b-c and a-c-d, six vertices without an index buffer.
  auto pushQuad = [&](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                      const Color& col, float u0, float v0, float u1, float v1) {
    // a: lower left, b: upper left, c: upper right, d: lower right.
    SpriteVertex q[4] = {{a.x, a.y, a.z, u0, v1, col.r, col.g, col.b, col.a},
                         {b.x, b.y, b.z, u0, v0, col.r, col.g, col.b, col.a},
                         {c.x, c.y, c.z, u1, v0, col.r, col.g, col.b, col.a},
                         {d.x, d.y, d.z, u1, v1, col.r, col.g, col.b, col.a}};
    verts.insert(verts.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  };
  // Draws all the gathered quads in one call with one texture and empties the list. It is called
  // once per sorted item, since gathering quads across items would lose the far-to-near order.
  // Additive blending is undone straight away, as the next item expects the usual factors.
  auto flush = [&](GLuint texture, bool textAlpha, bool additive) {
    if (verts.empty()) return;
    sprite_.Use();
    sprite_.Set("uViewProj", viewProj);
    sprite_.Set("uTex", 0);
    sprite_.Set("uTextAlpha", textAlpha ? 1 : 0);
    setFog(sprite_);
    if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(SpriteVertex)), verts.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
    glBindVertexArray(0);
    if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    verts.clear();
  };
  const Vector3 camRight = cam.transform()->right(), camUp = cam.transform()->up();

  for (const Deferred& d : later) {
    switch (d.kind) {
      case 0: {
        // An item drawn before this one may have switched to the sprite program. The lit uniforms
        // set earlier still hold, since they are stored with their program.
        lit.Use();
        auto* r = static_cast<MeshRenderer*>(d.c);
        // Worked out afresh instead of taken from d.depth: the detail choice needs the clip-space
        // w, which differs from the view distance for an orthographic camera.
        drawMesh(r, (viewProj * r->transform()->localToWorldMatrix()[3]).w, false);
        break;
      }
      case 1: {
        auto* s = static_cast<SpriteRenderer*>(d.c);
        glm::mat4 m = s->transform()->localToWorldMatrix();
        float hw = s->size.x * 0.5f, hh = s->size.y * 0.5f;
        auto at = [&](float x, float y) { return Vector3(m * glm::vec4(x, y, 0, 1)); };
        float u0 = s->flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = s->flipY ? 1.0f : 0.0f, v1 = 1 - v0;
        pushQuad(at(-hw, -hh), at(-hw, hh), at(hw, hh), at(hw, -hh), s->color, u0, v0, u1, v1);
        flush(textures_.Get(s->sprite).id, false, false);
        break;
      }
      case 2: {
        auto* p = static_cast<ParticleSystem*>(d.c);
        for (const Particle& q : p->particles()) {
          float half = p->DrawSize(q) * 0.5f;
          float a = glm::radians(q.rotation);
          // The quad's axes are the camera's own, turned by the particle's rotation, so it always
          // faces the camera. At 90 degrees, r becomes the camera's up and u its left. A system's
          // particles go out in one draw and share one place in the sorted order.
          Vector3 r = (camRight * std::cos(a) + camUp * std::sin(a)) * half;
          Vector3 u = (camUp * std::cos(a) - camRight * std::sin(a)) * half;
          pushQuad(q.position - r - u, q.position - r + u, q.position + r + u, q.position + r - u,
                   p->DrawColor(q), 0, 0, 1, 1);
        }
        flush(textures_.Get(p->texture).id, false, p->additive);
        break;
      }
      case 3: {
        auto* t = static_cast<TextMesh*>(d.c);
        const int px = 64;
        const int align = HorizontalOf(t->anchor);
        const TextBitmap* bmp = text_->Get(t->text, px, t->bold, 0, align, 0);
        if (!bmp) break;
        // Turns bitmap pixels into world units. A line height of 1 unit over an 80 pixel line
        // gives 0.0125, so a bitmap 400 pixels wide is 5 units wide. The lower bound of 1 prevents
        // a division by zero.
        float scale = t->lineHeight() / static_cast<float>(std::max(bmp->lineHeight, 1));
        float tw = bmp->width * scale, th = bmp->height * scale;
        // Places the text against the object's origin. Horizontally, 0 starts there, 1 is centred
        // and others end there: a width of 5 centred starts at -2.5. Vertically, 0 hangs below the
        // origin, 1 is centred and others stand on it.
        float x0 = align == 0 ? 0 : align == 1 ? -tw * 0.5f : -tw;
        int va = VerticalOf(t->anchor);
        float y0 = va == 0 ? -th : va == 1 ? -th * 0.5f : 0;
        glm::mat4 m = t->transform()->localToWorldMatrix();
        auto at = [&](float x, float y) { return Vector3(m * glm::vec4(x, y, 0, 1)); };
        pushQuad(at(x0, y0), at(x0, y0 + th), at(x0 + tw, y0 + th), at(x0 + tw, y0), t->color, 0, 0, 1, 1);
        flush(bmp->fill, true, false);
        break;
      }
    }
  }
  // Restores the state the next camera counts on: DrawShadowMap clears its depths without setting
  // the depth mask or the scissor itself.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

// Reads the last finished frame at its render size, not the window's. Before the first Render
// there is no target, and the image comes back empty.
RgbaImage Renderer::Capture() const {
  RgbaImage img;
  if (!fbo_) return img;
  img.width = width_;
  img.height = height_;
  std::vector<uint8_t> raw(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  img.pixels.resize(raw.size());
  const size_t row = static_cast<size_t>(width_) * 4;
  // OpenGL returns the bottom row first, whereas the image starts at the top: with 4 rows, output
  // row 0 comes from raw row 3.
  for (int y = 0; y < height_; ++y)
    std::copy_n(raw.data() + (height_ - 1 - y) * row, row, img.pixels.data() + y * row);
  // The frame's alpha is a leftover of blending and has no meaning in a picture, so the image is
  // made fully opaque.
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  return img;
}

bool Renderer::SavePng(const std::filesystem::path& file, std::string& error) const {
  RgbaImage img = Capture();
  return img.WritePng(file, error);
}

// Stretches the resolved frame over the given window size without keeping its proportions. Reading
// from fbo_ rather than the multisampled target is what allows scaling and linear filtering here.
// It does not swap the window's buffers.
void Renderer::Present(int ww, int wh) const {
  if (!fbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, ww, wh);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace wr
