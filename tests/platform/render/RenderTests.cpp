// Draws scenes through the offscreen driver (EGL, Mesa) and checks pixels of the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneData.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/render/DesktopShell.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteShapes.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace wr;

namespace {

// The UI scenes here are laid out in canvas units on a 1080 x 1920 page, so one unit is half a
// pixel at this size: a panel placed at y 1300 is sampled at y 650.
constexpr int kW = 540, kH = 960;

// One window serves the whole suite, while each test gets its own engine and renderer. A test
// loads a scene, runs frames, which is what makes the renderer draw, and then reads pixels from
// Capture.
class RenderTest : public ::testing::Test {
 protected:
  // The static pointer owns the window after release(), and TearDownTestSuite deletes it. If
  // creation fails it stays null, which SetUp checks again before it touches the renderer.
  static void SetUpTestSuite() {
    std::string error;
    window_ = GlWindow::Create({.width = kW, .height = kH, .offscreen = true}, error).release();
    ASSERT_NE(window_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(window_, nullptr);
    Screen::SetSize(kW, kH);
    std::string error;
    ASSERT_TRUE(renderer.Init(error)) << error;
    engine.AddSystem(&renderer, SystemOrder::Render);
  }
  // The engine was given a plain pointer to the renderer. Members are destroyed in reverse order,
  // renderer first, so it has to be unregistered here while both still exist.
  void TearDown() override { engine.RemoveSystem(&renderer); }

  void Load(const Json& doc) {
    std::string error;
    ASSERT_TRUE(LoadSceneJson(engine, doc, "test", error)) << error;
  }
  // Screen pixel (bottom-left origin) to the picture's rows (from the top).
  static RgbaImage::Pixel At(const RgbaImage& img, float x, float y) {
    // Fractions are dropped and y is flipped: screen y 0 is row 959, and y 959 is row 0. This fits
    // full-size frames only, because it counts from kH and not from the picture's height.
    return img.At(static_cast<int>(x), kH - 1 - static_cast<int>(y));
  }
  // Fraction (0, 0) is the rect's lower left corner and (1, 1) its upper right. The world position
  // is used directly as a screen pixel, so this works for objects under the canvas, not for
  // meshes, which go through the camera's WorldToScreenPoint.
  static Vector2 ScreenPointOf(GameObject* go, Vector2 fraction) {
    auto* rt = go->GetComponent<RectTransform>();
    Rect r = rt->rect();
    Vector3 w = go->transform()->TransformPoint({r.x + r.width * fraction.x, r.y + r.height * fraction.y, 0});
    return {w.x, w.y};
  }

  static GlWindow* window_;
  Engine engine{std::make_unique<ManualClock>(1.0 / 60)};
  Renderer renderer;
};
GlWindow* RenderTest::window_ = nullptr;

// The tolerance is inclusive and applies to each channel by itself; alpha is ignored. With
// tolerance 2, a wanted red of 0x33 (51) accepts 49 to 53.
bool Near(RgbaImage::Pixel p, int r, int g, int b, int tolerance) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// A camera over a red box near and a green one past the fog, a white label and a half-filled yellow bar.
Json SmallScene() {
  // The checks depend on these distances. The red box is about 6 units from the camera, so linear
  // fog takes about (6 - 2) / (40 - 2), a tenth of its colour. The green one is about 51 units
  // away, beyond the end at 40. Fog and background share one colour, so a fully fogged box looks
  // like sky.
  return Json::parse(R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 2, -6], "rotation": [10, 0, 0],
     "components": [{"type": "Camera", "backgroundColor": "#3366cc"}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
    {"name": "Env", "components": [{"type": "RenderSettings", "fog": true, "fogColor": "#3366cc",
                                    "fogMode": "Linear", "fogStartDistance": 2, "fogEndDistance": 40}]},
    {"name": "Box", "position": [0, 1, 0], "components": [{"type": "MeshFilter", "mesh": "Box"},
      {"type": "MeshRenderer", "material": {"name": "red", "_BaseColor": "#ff2010"}}]},
    {"name": "Far", "position": [0, 1, 45], "components": [{"type": "MeshFilter", "mesh": "Box"},
      {"type": "MeshRenderer", "material": {"name": "green", "_BaseColor": "#00ff00"}}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -100], "sizeDelta": [800, 160]},
        {"type": "Text", "text": "HELLO", "fontSize": 120, "bold": true, "color": "#ffffff"}]},
      {"name": "Bar", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 300],
         "sizeDelta": [800, 100]},
        {"type": "Image", "color": "#ffff00", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5}]}]}]})");
}

TEST_F(RenderTest, SmallSceneShowsSkyBoxTextAndHalfFill) {
  Load(SmallScene());
  engine.RunFrames(2);
  ASSERT_EQ(renderer.framesDrawn(), 2);
  RgbaImage img = renderer.Capture();
  ASSERT_EQ(img.width, kW);
  ASSERT_EQ(img.height, kH);

  // The sky in the top-left corner.
  EXPECT_TRUE(Near(img.At(2, 2), 0x33, 0x66, 0xcc, 2));

  // The box where it stands: red dominates at its projected centre, lit and a little fogged.
  Vector3 s = Camera::main()->WorldToScreenPoint({0, 1, 0});
  RgbaImage::Pixel box = At(img, s.x, s.y);
  // Light and fog shift the exact colour, so only the lead of red is checked. The margin over blue
  // is the smaller one because the fog adds more blue (204) than green (102).
  EXPECT_GT(box.r, 120);
  EXPECT_GT(box.r, box.g + 60);
  EXPECT_GT(box.r, box.b + 40);
  // The far box is past the fog's end: only fog colour.
  Vector3 far = Camera::main()->WorldToScreenPoint({0, 1, 45});
  EXPECT_TRUE(Near(At(img, far.x, far.y), 0x33, 0x66, 0xcc, 3));

  // Text: white pixels inside the label's box, none outside the letters' band.
  GameObject* label = engine.Find("Canvas/Label");
  int white = 0;
  // About 90 by 12 points are sampled across the label. Only some of them fall on letters, so the
  // test asks for more than 40 white ones and does not depend on exact glyph shapes.
  for (float fx = 0.05f; fx < 0.95f; fx += 0.01f)
    for (float fy = 0.2f; fy < 0.8f; fy += 0.05f) {
      Vector2 p = ScreenPointOf(label, {fx, fy});
      RgbaImage::Pixel px = At(img, p.x, p.y);
      // The comparison adds 0 or 1. The limit of 230 leaves out edge pixels that are blended with
      // the sky.
      white += px.r > 230 && px.g > 230 && px.b > 230;
    }
  EXPECT_GT(white, 40);

  // The fill: yellow left of the half-way line, sky right of it.
  GameObject* bar = engine.Find("Canvas/Bar");
  // The bar is 400 pixels wide on screen and filled to pixel 200. The samples at 0.47 and 0.53 lie
  // 12 pixels to either side of that line, close enough to notice a wrong fill amount without
  // touching the edge itself.
  for (float f : {0.05f, 0.3f, 0.47f}) {
    Vector2 p = ScreenPointOf(bar, {f, 0.5f});
    EXPECT_TRUE(Near(At(img, p.x, p.y), 255, 255, 0, 2)) << "at " << f;
  }
  // The wide tolerance makes this check stricter, not looser: even a pixel within 60 of yellow
  // counts as filled and fails.
  for (float f : {0.53f, 0.7f, 0.95f}) {
    Vector2 p = ScreenPointOf(bar, {f, 0.5f});
    EXPECT_FALSE(Near(At(img, p.x, p.y), 255, 255, 0, 60)) << "at " << f;
  }

  // Hiding the bar removes it from the next frame.
  bar->SetActive(false);
  // Capture shows what was last drawn, so a frame has to run after SetActive. The sample at 0.3
  // was yellow one frame earlier, and an outdated picture would fail.
  engine.Frame();
  img = renderer.Capture();
  Vector2 p = ScreenPointOf(bar, {0.3f, 0.5f});
  EXPECT_FALSE(Near(At(img, p.x, p.y), 255, 255, 0, 60));
}

// Every quality level draws the same picture (at its own size), and a change takes effect on the next frame.
TEST_F(RenderTest, EachQualityLevelDrawsTheSceneAndAChangeShowsOnTheNextFrame) {
  Load(SmallScene());
  // The chosen quality is static state that outlives the test. A destructor puts it back even when
  // one of the ASSERT lines in the loop returns early.
  struct BackToAuto {
    ~BackToAuto() { QualitySettings::Choose(RenderQuality::Auto); }
  } backToAuto;
  EXPECT_EQ(renderer.quality().level, RenderQuality::High) << "offscreen, Auto draws at High";
  // Low comes a second time so that a drop straight from High is covered as well as the steps
  // upwards.
  for (RenderQuality level :
       {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High, RenderQuality::Low}) {
    SCOPED_TRACE(QualitySettings::NameOf(level));
    QualitySettings::Choose(level);
    engine.Frame();
    // The expected sample count and scale are read from the profile, so retuning a level needs no
    // change here.
    const QualityProfile want = QualitySettings::ProfileOf(level);
    EXPECT_EQ(renderer.quality().level, level);
    EXPECT_EQ(renderer.quality().msaaSamples, want.msaaSamples);
    // OpenGL keeps an error until it is asked for, so this also catches one raised earlier, for
    // instance while the frame's buffers were rebuilt for the new level.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    RgbaImage img = renderer.Capture();
    ASSERT_EQ(img.width, static_cast<int>(std::lround(kW * want.renderScale)));
    ASSERT_EQ(img.height, static_cast<int>(std::lround(kH * want.renderScale)));
    // Screen pixels to the frame's.
    auto at = [&](float x, float y) {
      // Layout stays in 540 x 960 screen pixels while the frame has its own size, so At() does not
      // fit here. At a scale of 0.5, screen point (270, 480) becomes column 135 and row 480 - 1 -
      // 240 = 239.
      return img.At(static_cast<int>(x * want.renderScale),
                    img.height - 1 - static_cast<int>(y * want.renderScale));
    };
    EXPECT_TRUE(Near(img.At(2, 2), 0x33, 0x66, 0xcc, 2));
    Vector3 s = Camera::main()->WorldToScreenPoint({0, 1, 0});
    RgbaImage::Pixel box = at(s.x, s.y);
    EXPECT_GT(box.r, 120);
    EXPECT_GT(box.r, box.g + 60);
    GameObject* bar = engine.Find("Canvas/Bar");
    // Both points are 80 screen pixels from the half-way line, which leaves room for the softer
    // edge of a smaller frame.
    Vector2 filled = ScreenPointOf(bar, {0.3f, 0.5f}), empty = ScreenPointOf(bar, {0.7f, 0.5f});
    EXPECT_TRUE(Near(at(filled.x, filled.y), 255, 255, 0, 2));
    EXPECT_FALSE(Near(at(empty.x, empty.y), 255, 255, 0, 60));
  }
}

// The shadow map is drawn again only when what it shows changed: a caster out of the camera's sight whose
// shadow lies on the ground in view. While it stands still the map is kept and the frame is the same;
// when it moves, its shadow moves on the next frame.
TEST_F(RenderTest, TheShadowMapIsKeptWhileItsCastersStandStillAndFollowsAMove) {
  Load(Json::parse(R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 2, -6], "rotation": [10, 0, 0],
     "components": [{"type": "Camera", "backgroundColor": "#3366cc"}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
    {"name": "Ground", "components": [{"type": "MeshFilter", "mesh": "Plane"},
      {"type": "MeshRenderer", "castShadows": false, "material": {"name": "white", "_BaseColor": "#ffffff"}}]},
    {"name": "Caster", "position": [-5, 12, -4.7], "scale": [2, 2, 2],
     "components": [{"type": "MeshFilter", "mesh": "Box"},
      {"type": "MeshRenderer", "material": {"name": "red", "_BaseColor": "#ff2010"}}]}]})"));
  engine.RunFrames(2);
  const int kept = renderer.shadowMapsKept();
  EXPECT_GE(kept, 1);
  const RgbaImage still = renderer.Capture();
  engine.Frame();
  EXPECT_EQ(renderer.shadowMapsKept(), kept + 1);
  EXPECT_EQ(renderer.Capture().pixels, still.pixels);

  engine.Find("Caster")->transform()->set_position({-3, 12, -4.7f});
  engine.Frame();
  EXPECT_EQ(renderer.shadowMapsKept(), kept + 1);
  const RgbaImage moved = renderer.Capture();
  size_t changed = 0;
  for (size_t i = 0; i < moved.pixels.size(); ++i) changed += moved.pixels[i] != still.pixels[i];
  EXPECT_GT(changed, 400u) << "the shadow did not move with its caster";
}

// Built-in spheres far away are drawn with fewer triangles and without their back faces, what lies outside
// the view is not drawn, and casters whose shadow falls outside it stay out of the shadow map. The same scene
// made of spheres the renderer must draw as they are (a sphere shape of the built-in's size) is the
// reference: a handful of outline pixels may differ, nothing more.
TEST_F(RenderTest, FarSpheresAndUnseenMeshesCostFewerTrianglesForTheSamePicture) {
  // The near ball is mirrored (its faces wind the other way round).
  auto ball = [&](const char* name, const char* position, const char* colour) {
    return R"({"name": ")" + std::string(name) + R"(", "position": )" + position +
           (std::string(name) == "Near" ? R"(, "scale": [-1, 1, 1])" : "") +
           R"(, "components": [{"type": "MeshFilter", "mesh": {"shape": "Sphere", "radius": 0.5}},
           {"type": "MeshRenderer", "material": {"name": ")" +
           name + R"(", "_BaseColor": ")" + colour + R"("}}]})";
  };
  Load(Json::parse(R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 1.5, -4], "rotation": [12, 0, 0],
     "components": [{"type": "Camera", "backgroundColor": "#3366cc"}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
    {"name": "Ground", "scale": [4, 1, 8], "components": [{"type": "MeshFilter", "mesh": "Plane"},
      {"type": "MeshRenderer", "castShadows": false, "material": {"name": "g", "_BaseColor": "#ffffff"}}]},)" +
                   ball("Near", "[0, 0.6, 0]", "#ff2010") + "," + ball("Far", "[2, 0.6, 24]", "#20ff10") +
                   "," + ball("Behind", "[0, 0.6, -7]", "#ffff00") + "," +
                   ball("Aside", "[500, 0.6, 0]", "#ff00ff") + "]}"));
  struct Frame {
    RgbaImage image;
    int triangles, shadowTriangles;
  };
  auto draw = [&] {
    engine.RunFrames(1);
    return Frame{renderer.Capture(), renderer.trianglesDrawn(), renderer.shadowTriangles()};
  };
  const Frame full = draw();
  for (const char* name : {"Near", "Far", "Behind", "Aside"})
    engine.Find(name)->GetComponent<MeshFilter>()->sharedMesh = Mesh::Builtin("Sphere");
  const Frame builtin = draw();
  constexpr int kSphere = 24 * 16 * 2, kGround = 2;
  // Near and far are in view; behind and aside are not, and neither casts a shadow onto anything in view.
  EXPECT_EQ(full.triangles, 2 * kSphere + kGround);
  EXPECT_EQ(full.shadowTriangles, 2 * kSphere);
  // The near sphere (about 200 pixels across) keeps every triangle, the far one (30) needs fewer than half.
  const int farTriangles = builtin.triangles - kGround - kSphere;
  EXPECT_GT(farTriangles, 0);
  EXPECT_LT(farTriangles, kSphere / 2);
  EXPECT_LT(builtin.shadowTriangles, full.shadowTriangles / 2);
  ASSERT_EQ(full.image.pixels.size(), builtin.image.pixels.size());
  size_t differ = 0;
  for (size_t i = 0; i < full.image.pixels.size(); i += 4) {
    int most = 0;
    for (size_t c = 0; c < 3; ++c)
      most = std::max(most, std::abs(full.image.pixels[i + c] - builtin.image.pixels[i + c]));
    differ += most > 24;
  }
  EXPECT_LT(differ, 60u) << "pixels that differ of " << full.image.pixels.size() / 4;
  // The mirrored near sphere is lit on its outside, in both frames.
  const Vector3 near = Camera::main()->WorldToScreenPoint({0, 0.6f, 0});
  EXPECT_GT(At(full.image, near.x, near.y).r, 170);
  EXPECT_GT(At(builtin.image, near.x, near.y).r, 170);
  // The far sphere is there: green where it stands.
  const Vector3 far = Camera::main()->WorldToScreenPoint({2, 0.6f, 24});
  const RgbaImage::Pixel p = At(builtin.image, far.x, far.y);
  EXPECT_GT(p.g, p.r + 60);
  if (const char* out = std::getenv("WRIGGLO_DETAIL_PNG")) {
    std::string error;
    EXPECT_TRUE(full.image.WritePng(std::string(out) + "_full.png", error)) << error;
    EXPECT_TRUE(builtin.image.WritePng(std::string(out) + "_builtin.png", error)) << error;
  }
}

// A shadow that runs on past the distance shadows reach fades out along the ground instead of ending at an
// edge: a long bar high over a long floor, the light straight down, seen from below the bar.
TEST_F(RenderTest, AShadowPastTheShadowsReachFadesOutWithoutAnEdge) {
  Load(Json::parse(R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 1, -2], "rotation": [4, 0, 0],
     "components": [{"type": "Camera", "backgroundColor": "#3366cc"}]},
    {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light"}]},
    {"name": "Floor", "position": [0, 0, 100], "scale": [3, 1, 24], "components": [
      {"type": "MeshFilter", "mesh": "Plane"},
      {"type": "MeshRenderer", "castShadows": false, "material": {"name": "floor", "_BaseColor": "#ffffff"}}]},
    {"name": "Bar", "position": [0, 5, 100], "scale": [4, 0.2, 200], "components": [
      {"type": "MeshFilter", "mesh": "Box"},
      {"type": "MeshRenderer", "receiveShadows": false, "material": {"name": "bar", "_BaseColor": "#808080"}}]}]})"));
  engine.RunFrames(1);
  const RgbaImage img = renderer.Capture();
  if (const char* out = std::getenv("WRIGGLO_FADE_PNG")) {
    std::string error;
    EXPECT_TRUE(img.WritePng(out, error)) << error;
  }
  // The floor under the bar against the floor beside it, a unit of distance at a time (towards the horizon
  // a pixel row spans several units, so the fade shows in steps of up to a tenth; a shadow that ends at the
  // map's edge jumps by its whole strength).
  auto brightness = [&](float x, float z) {
    const Vector3 s = Camera::main()->WorldToScreenPoint({x, 0, z});
    const RgbaImage::Pixel p = At(img, s.x, s.y);
    return static_cast<float>(p.r + p.g + p.b);
  };
  std::vector<float> shade;
  for (int z = 8; z <= 90; ++z)
    shade.push_back(brightness(0, static_cast<float>(z)) / brightness(8, static_cast<float>(z)));
  EXPECT_LT(shade.front(), 0.8f) << "no shadow near the camera";
  EXPECT_GT(shade.back(), 0.97f) << "a shadow past the shadows' reach";
  for (size_t i = 1; i < shade.size(); ++i)
    EXPECT_LT(std::fabs(shade[i] - shade[i - 1]), 0.15f) << "an edge at " << 8 + i << " units";
}

// A crowded page (every kind of quad, a clipped list, texts with outlines and shadows) drawn in batches
// and drawn one call per quad, each on the program of its kind: far fewer calls, the same pixels.
TEST_F(RenderTest, BatchedUiDrawsTheSamePixelsInFewerCalls) {
  std::string children;
  // Builds the JSON of one UI object, placed from its parent's lower left corner. A comma is
  // written before comps, so it must hold at least one component; kids is a comma-separated list
  // of objects and may be empty.
  auto box = [](const std::string& name, float x, float y, float w, float h, const std::string& comps,
                const std::string& kids = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
      "anchorMax": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
           std::to_string(h) + "]}, " + comps + R"(], "children": [)" + kids + "]}";
  };
  const char* sprites[] = {"", "circle", "star", "rounded"};
  // Four columns and six rows, from (110, 300) to (860, 1300). Sprites repeat every 4 tiles and
  // looks every 3, so the 24 tiles show each of the 12 pairs twice.
  for (int i = 0; i < 24; ++i) {
    const float x = 110.0f + (i % 4) * 250, y = 300.0f + (i / 4) * 200;
    const std::string look =
        i % 3 == 0   ? R"("cornerRadius": 30, "shadowSize": 16, "gradient": 0.6)"
        : i % 3 == 1 ? R"("borderWidth": 8, "borderColor": "#203060", "cornerRadius": 12)"
                     : R"("imageType": "Filled", "fillMethod": ")" +
                           std::string(i % 2 ? "Radial360" : "Horizontal") + R"(", "fillAmount": 0.6)";
    // With alpha at 0.8 the result depends on drawing order, so a batch that reorders overlapping
    // quads would change pixels.
    const std::string image = R"({"type": "Image", "color": [0.9, 0.5, 0.2, 0.8], "sprite": ")" +
                              std::string(sprites[i % 4]) + R"(", )" + look + "}";
    const std::string label = box("Label", 100, 80, 200, 60,
                                  R"({"type": "Text", "text": "N)" + std::to_string(i) +
                                      R"(", "fontSize": 40, "outlineWidth": 3, "shadowOffset": [3, -3]})");
    children += (i ? "," : "") + box("Tile" + std::to_string(i), x, y, 200, 160, image, label);
  }
  // A small list (drawn on the general program, like its rows) that clips its upper rows.
  std::string rows;
  // Row centres are at 25, 75, 125, 175 and 225 in a list 160 high. Row 3 spans 155 to 195 and
  // keeps only a thin strip, and row 4 starts at 205 and is cut away entirely.
  for (int i = 0; i < 5; ++i)
    rows += (i ? "," : "") + box("Row" + std::to_string(i), 150, 25.0f + i * 50, 280, 40,
                                 R"({"type": "Image", "color": "#44aa88", "cornerRadius": 10})");
  children += "," + box("List", 540, 1700, 300, 160,
                        R"({"type": "RectMask2D"}, {"type": "Image", "color": "#101830"})", rows);
  // Large quads: a dim over everything and a panel.
  children += "," + box("Dim", 540, 960, 1080, 1920, R"({"type": "Image", "color": [0, 0, 0, 0.3]})");
  // The panel follows the dim in the child list and so is drawn over it, undarkened. The last
  // check of this test relies on that.
  children +=
      "," +
      box("Panel", 540, 1300, 700, 300,
          R"({"type": "Image", "color": "#3050a0", "cornerRadius": 40, "shadowSize": 24, "borderWidth": 6})");
  Load(Json::parse(R"({"objects": [{"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera",
    "backgroundColor": "#3366cc"}]}, {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
                   children + "]}]}"));
  engine.RunFrames(2);
  const RgbaImage batched = renderer.Capture();
  // The counts are read before batching is switched off, since the next frame draws with different
  // calls.
  const int calls = renderer.ui().drawCalls(), quads = renderer.ui().quads();
  renderer.ui().set_batching(false);
  engine.RunFrames(1);
  const RgbaImage single = renderer.Capture();
  // Both pictures are written only when the variable is set, for comparing them by eye; its value
  // is the start of the file names.
  if (const char* out = std::getenv("WRIGGLO_BATCH_PNG")) {
    std::string error;
    EXPECT_TRUE(batched.WritePng(std::string(out) + "_batched.png", error)) << error;
    EXPECT_TRUE(single.WritePng(std::string(out) + "_single.png", error)) << error;
  }
  // Without batching each quad costs one call, so the quad count of the batched frame is the
  // number expected here.
  EXPECT_EQ(renderer.ui().drawCalls(), quads);
  // The images number only 32 (24 tiles, the list, 5 rows, the dim and the panel), so passing 100
  // shows that the texts were drawn too.
  EXPECT_GT(quads, 100);
  EXPECT_LT(calls, quads / 2) << calls << " calls for " << quads << " quads";
  ASSERT_EQ(batched.pixels.size(), single.pixels.size());
  size_t differ = 0;
  // Pixels are four bytes each and must match exactly, alpha included. The sizes were compared
  // first, which keeps the index within both pictures.
  for (size_t i = 0; i < batched.pixels.size(); i += 4)
    differ += std::memcmp(&batched.pixels[i], &single.pixels[i], 4) != 0;
  EXPECT_EQ(differ, 0u) << "of " << batched.pixels.size() / 4 << " pixels";
  // Something was drawn: the panel's blue over the dimmed sky.
  EXPECT_GT(At(batched, kW / 2.0f, 1300 / 2.0f).b, 100);
}

TEST_F(RenderTest, DemoSceneRendersWithoutErrors) {
  // Capturing starts before the scene is loaded, so warnings from loading fail the test just like
  // those from drawing.
  Log::Capture log;
  std::string error;
  ASSERT_TRUE(LoadSceneFile(engine, "demo/demo_scene.json", error)) << error;
  engine.RunFrames(3);
  RgbaImage img = renderer.Capture();
  if (const char* out = std::getenv("WRIGGLO_DEMO_PNG")) {
    EXPECT_TRUE(img.WritePng(out, error)) << error;
  }
  for (const LogLine& l : log.lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
  for (const LogLine& l : log.lines()) EXPECT_NE(l.level, LogLevel::Warning) << l.text;
  // The play button's colour at its centre, the sky in the top-left corner.
  Vector2 c = ScreenPointOf(engine.Find("Canvas/PlayButton"), {0.2f, 0.5f});
  RgbaImage::Pixel button = At(img, c.x, c.y);
  EXPECT_GT(button.r, 200);
  EXPECT_LT(button.b, 120);
  EXPECT_TRUE(Near(img.At(1, 1), 0x9f, 0xd3, 0xff, 3));
}

}  // namespace

namespace {

TEST(RenderShellTest, OffscreenRunWritesTheScreenshotAndQuits) {
  Engine engine{std::make_unique<ManualClock>(1.0 / 30)};
  std::string error;
  const std::string path = (std::filesystem::temp_directory_path() / "wrigglo_shell_test.png").string();
  // A picture left by an earlier run would let the test pass even if nothing were written.
  std::filesystem::remove(path);
  int frames = 0;
  ShellOptions o;
  o.width = 270;
  o.height = 480;
  o.offscreen = true;
  o.audio = false;
  o.screenshotPath = path;
  o.screenshotAt = 0.2;
  o.quitAfterScreenshot = true;
  bool loaded = false;
  // The callbacks hold references to locals of this test, which is fine because RunDesktop returns
  // before they go out of scope.
  o.onStart = [&](Engine& e) {
    // The screen size is static and RenderTest sets it to 540, so 270 shows that the shell applied
    // its own size before calling onStart.
    EXPECT_EQ(Screen::width(), 270);  // the first scene is laid out at the real size
    loaded = LoadSceneFile(e, "demo/demo_scene.json", error);
  };
  o.onFrame = [&](Engine&) { ++frames; };
  EXPECT_EQ(RunDesktop(engine, o), 0);
  // The load result is asserted here because a fatal assertion inside the callback would leave
  // only the callback, not the test.
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(frames, 6);  // 0.2 s at 30 frames per second
  RgbaImage shot;
  ASSERT_TRUE(RgbaImage::ReadPng(path, shot, error)) << error;
  EXPECT_EQ(shot.width, 270);
  EXPECT_EQ(shot.height, 480);
  EXPECT_TRUE(Near(shot.At(1, 1), 0x9f, 0xd3, 0xff, 3));
  EXPECT_EQ(Screen::width(), 270);
  std::filesystem::remove(path);
}

}  // namespace

// Coins, sats, the Zorit token and the bonus game's money each have a picture of their own, and the empty
// key slot's outline differs from a collected key.
TEST(SpriteShapesTest, EachCurrencyHasItsOwnPicture) {
  const char* names[] = {"coin", "sats", "gem", "cash"};
  std::vector<RgbaImage> images;
  for (const char* n : names) {
    RgbaImage img;
    ASSERT_TRUE(SpriteShapes::Make(n, img)) << n;
    images.push_back(std::move(img));
  }
  // The share of pixels whose colour or coverage differs markedly.
  auto difference = [](const RgbaImage& a, const RgbaImage& b) {
    size_t differ = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
      int most = 0;
      for (size_t c = 0; c < 4; ++c) most = std::max(most, std::abs(a.pixels[i + c] - b.pixels[i + c]));
      differ += most > 48;
    }
    return 100.0 * differ / (a.pixels.size() / 4);
  };
  for (size_t i = 0; i < images.size(); ++i)
    for (size_t j = i + 1; j < images.size(); ++j)
      EXPECT_GT(difference(images[i], images[j]), 30) << names[i] << " and " << names[j] << " look alike";
  RgbaImage key, slot;
  ASSERT_TRUE(SpriteShapes::Make("key", key));
  ASSERT_TRUE(SpriteShapes::Make("keyslot", slot));
  EXPECT_GT(difference(key, slot), 10);
}
