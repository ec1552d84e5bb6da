#pragma once
// Draws the frame: every enabled camera's view of the scene (lit meshes with base and emission colour,
// soft shadows from the directional light, fog, the background colour, sprites, 3D texts and particle
// bursts), then the UI canvases and their text on top. Register it with the engine (the shell does) and it
// draws in the engine's OnRender hook into its own framebuffer (multisampled unless the quality level says
// otherwise), sized to the Screen; Capture reads that frame back and Present copies it to the window. The
// shadow map, its filter and the samples follow QualitySettings (read every frame). Needs a current
// OpenGL 3.3 context.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/Engine.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/render/GlShader.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/TextureCache.h"

namespace wr {

class Camera;
class Mesh;
class MeshRenderer;
class UiPainter;

class Renderer final : public EngineSystem {
 public:
  Renderer();
  ~Renderer() override;
  // Builds the shaders; false with the reason when the GL context lacks something. Tells QualitySettings
  // which GL renderer it has (Auto resolves from that).
  bool Init(std::string& error);
  // Set before Init: the frames are shown in a window as they are drawn (so Auto weighs the frame rate).
  bool forWindow = false;

  void OnRender() override {
    if (drawFrames) Render();
  }
  // Off: the render hook draws nothing (a run without a window draws only the frames it captures).
  bool drawFrames = true;
  void Render();
  // The last drawn frame (rows from the top), at the quality's render scale of the screen's size.
  RgbaImage Capture() const;
  bool SavePng(const std::filesystem::path& file, std::string& error) const;
  // Copies the frame into the window's framebuffer (the caller swaps).
  void Present(int windowWidth, int windowHeight) const;

  TextureCache& textures() { return textures_; }
  TextRasterizer& text() { return *text_; }
  // Draws the canvases over the frame (set up by Init).
  UiPainter& ui() { return *ui_; }
  int framesDrawn() const { return frames_; }
  // Frames whose shadow map was kept from the frame before (nothing it shows changed).
  int shadowMapsKept() const { return shadowMapsKept_; }
  // Mesh triangles sent in the last frame: to the frame's cameras, and into the shadow map (none when the
  // map was kept).
  int trianglesDrawn() const { return triangles_; }
  int shadowTriangles() const { return shadowTriangles_; }
  // The level the frames are drawn at, e.g. "Auto (Low)" or "High".
  std::string qualityName() const;
  const QualityProfile& quality() const { return quality_; }

 private:
  struct GpuMesh {
    std::weak_ptr<Mesh> mesh;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    // The box and a sphere around the vertices, in the mesh's units.
    Vector3 boxMin{0, 0, 0}, boxMax{0, 0, 0};
    Vector3 centre{0, 0, 0};
    float radius = 0;
  };
  struct Lighting;
  std::unique_ptr<GlShader> BuildLit(int shadowFilter, int fogMode, std::string& error);
  // The lit program for a fog mode (0 none, 1 linear, 2 exponential, 3 squared) at the quality's filter.
  GlShader& LitFor(int fogMode);
  void ApplyQuality();
  void EnsureTargets(int width, int height);
  void DrawCamera(Camera& camera, int width, int height);
  GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
  // The mesh to draw for `mesh` where one of its units spans `pixelsPerUnit` pixels (or shadow texels):
  // the built-in sphere becomes the coarsest of its tessellations whose outline stays within 3/4 of a pixel
  // of the round one; any other mesh is itself.
  const std::shared_ptr<Mesh>& DetailFor(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model,
                                         float pixelsPerUnit) const;
  // The light's view for the shadow map: a box around what the camera sees that can show a shadow, out to
  // a distance. False when nothing in sight does.
  bool FitShadowView(const Camera& camera, const Vector3& lightDirection,
                     const std::array<glm::vec4, 6>& frustum);
  void DrawShadowMap();
  // Which way front faces of the mesh wind in the view being drawn (`frontCounterClockwise` for an
  // unmirrored model) and, with `cullBack`, back faces culled if it is a closed built-in solid (other
  // meshes show both sides).
  void SetFaces(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model, bool frontCounterClockwise,
                bool cullBack);
  // Binds the frame's framebuffer, cleared once a frame.
  void ClearFrameOnce(int width, int height);

  bool ready_ = false;
  int width_ = 0, height_ = 0, frames_ = 0;
  QualityProfile quality_;
  RenderQuality refused_ = RenderQuality::Auto;  // a level whose shader did not build here
  GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  GLuint drawFbo_ = 0;  // msFbo_, or fbo_ when there is no multisampling
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  GLuint quadVao_ = 0, quadVbo_ = 0;
  std::array<std::unique_ptr<GlShader>, 4> lit_;  // by fog mode, made when first needed
  unsigned litRefused_ = 0;                       // fog modes whose program did not build here
  GlShader shadow_, sprite_;
  std::map<const Mesh*, GpuMesh> meshes_;
  TextureCache textures_;
  std::unique_ptr<TextRasterizer> text_;
  std::unique_ptr<UiPainter> ui_;
  glm::mat4 lightViewProj_{1};
  // What the shadow map holds: the casters drawn into it and the light's view.
  struct ShadowCaster {
    std::weak_ptr<Mesh> mesh;
    uint64_t version;
    glm::mat4 model;
  };
  std::vector<ShadowCaster> shadowCasters_, casterScratch_;
  glm::mat4 shadowViewProj_{1};
  int shadowMapSize_ = 0, shadowMapsKept_ = 0;
  float shadowTexelsPerUnit_ = 0;
  Vector2 shadowHalf_{1, 1};  // half the sides of the light's box
  int triangles_ = 0, shadowTriangles_ = 0;
  bool frameCleared_ = false;
  // The built-in sphere, then coarser tessellations of it (fewer segments each).
  struct SphereDetail {
    int segments;
    std::shared_ptr<Mesh> mesh;
  };
  std::vector<SphereDetail> sphereDetails_;
  std::vector<std::shared_ptr<Mesh>> closedMeshes_;
  std::vector<std::pair<float, MeshRenderer*>> opaqueScratch_;
  bool shadowMapValid_ = false;
};

}  // namespace wr
