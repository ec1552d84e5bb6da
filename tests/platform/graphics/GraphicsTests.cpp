/*
 * Checks the graphics components by their numbers, not by rendered images: mesh geometry, shared
 * materials, camera mappings, fog, animator states and particle bursts. Many tests load a small
 * JSON scene into the fixture's engine, step it by whole frames and compare values. The manual
 * clock moves 0.05 seconds a frame, so 10 frames are 0.5 seconds and the results do not depend on
 * real time. Screen size, assets directory and named materials are reached through static calls
 * and not through that engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneData.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Materials.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/SpriteRenderer.h"

using namespace wr;

namespace {

class GraphicsTest : public ::testing::Test {
 protected:
  // The pixel positions in the camera test rely on this size: its centre is (540, 960) and its
  // upper edge is y = 1920.
  void SetUp() override { Screen::SetSize(1080, 1920); }
  Engine engine{std::make_unique<ManualClock>(0.05)};
  // A failed ASSERT returns from the function it stands in, so here it leaves Load and not the
  // test that called it.
  void Load(const char* doc) {
    std::string error;
    ASSERT_TRUE(LoadSceneJson(engine, Json::parse(doc), "test.json", error)) << error;
  }
};

TEST_F(GraphicsTest, BuiltInShapesWindClockwiseWithOutwardNormals) {
  for (const char* name : {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"}) {
    std::shared_ptr<Mesh> m = Mesh::Builtin(name);
    ASSERT_TRUE(m) << name;
    ASSERT_EQ(m->normals().size(), m->vertices().size()) << name;
    ASSERT_FALSE(m->triangles().empty()) << name;
    const Vector3 centre = m->bounds().center;
    int checked = 0;
    for (size_t i = 0; i < m->triangles().size(); i += 3) {
      const Vector3& a = m->vertices()[m->triangles()[i]];
      const Vector3& b = m->vertices()[m->triangles()[i + 1]];
      const Vector3& c = m->vertices()[m->triangles()[i + 2]];
      // The direction of the cross product follows the order of the three indices, so a positive
      // dot product with the summed vertex normals means that winding and normals agree.
      Vector3 face = glm::cross(b - a, c - a);
      if (glm::length(face) < 1e-7f) continue;  // degenerate fan triangles at the poles
      Vector3 n = m->normals()[m->triangles()[i]] + m->normals()[m->triangles()[i + 1]] +
                  m->normals()[m->triangles()[i + 2]];
      EXPECT_GT(glm::dot(face, n), 0) << name << " triangle " << i / 3 << " winds against its normals";
      // Plane and Quad are flat, so their centre lies in the surface itself and there is no
      // outward direction to measure from it.
      if (std::string(name) != "Plane" && std::string(name) != "Quad") {
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0) << name << " normal points inwards";
      }
      ++checked;
    }
    // Without this, a shape whose triangles were all skipped as degenerate would pass unchecked.
    EXPECT_GT(checked, 0) << name;
  }
}

TEST_F(GraphicsTest, RecalculateNormalsRecoversTheShapesNormals) {
  auto sphere = Mesh::Sphere(1, 16, 12);
  auto copy = sphere->Clone();
  // The cloned normals are cleared first, so the ones compared below must come from the
  // recalculation.
  copy->set_normals({});
  copy->RecalculateNormals();
  for (size_t i = 0; i < copy->vertices().size(); ++i) {
    const Vector3& v = copy->vertices()[i];
    if (std::fabs(std::fabs(v.y) - 1) < 1e-3f) continue;  // the poles' seams average differently
    // On a unit sphere around the origin, a vertex's own direction is its exact normal. A dot
    // product of 0.97 allows about 14 degrees of difference, since flat faces only approximate the
    // curve.
    EXPECT_GT(glm::dot(copy->normals()[i], glm::normalize(v)), 0.97f) << i;
  }
  EXPECT_NE(copy->version(), sphere->version());
}

TEST_F(GraphicsTest, BadTrianglesAreDroppedWithAWarning) {
  Log::Capture log;
  Mesh m("bad");
  m.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  // With three vertices, 0, 1, 2 is a good triangle, 0, 1, 7 names a vertex that does not exist,
  // and the last 2 is an incomplete triple. Each of the two bad parts logs its own warning, hence
  // the count of 2.
  m.set_triangles({0, 1, 2, 0, 1, 7, 2});
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(log.Count("Mesh 'bad'"), 2);
}

TEST_F(GraphicsTest, SharedMaterialRecoloursEveryRendererThatHoldsIt) {
  // Head defines the material "snake" inline, which also registers it by name, and Body then
  // refers to it by that name alone. Both renderers must end up with the same object, not equal
  // copies.
  Load(R"({"objects": [
    {"name": "Head", "components": [{"type": "MeshFilter", "mesh": "Sphere"},
      {"type": "MeshRenderer", "material": {"name": "snake", "_BaseColor": "#00ff00", "_EmissionColor": "#003300"}}]},
    {"name": "Body", "components": [{"type": "MeshFilter", "mesh": {"shape": "Box", "size": [2, 1, 1]}},
      {"type": "MeshRenderer", "material": "snake", "castShadows": false}]}]})");
  auto* head = engine.Find("Head")->GetComponent<MeshRenderer>();
  auto* body = engine.Find("Body")->GetComponent<MeshRenderer>();
  ASSERT_EQ(head->sharedMaterial, body->sharedMaterial);
  EXPECT_EQ(Materials::Get("snake"), head->sharedMaterial);
  EXPECT_FALSE(body->castShadows);
  EXPECT_FLOAT_EQ(engine.Find("Body")->GetComponent<MeshFilter>()->sharedMesh->bounds().size.x, 2);

  Materials::Get("snake")->SetColor("_BaseColor", {1, 0, 0, 1});
  EXPECT_EQ(body->sharedMaterial->color(), (Color{1, 0, 0, 1}));
  // Changing the base colour leaves the other properties alone: green in #003300 is hex 33, 51 of
  // 255, which is 0.2.
  EXPECT_NEAR(head->sharedMaterial->GetColor("_EmissionColor").g, 0.2f, 0.01f);

  // Copies keep sharing; an own material stops following.
  GameObject* part = engine.Instantiate(engine.Find("Body"));
  EXPECT_EQ(part->GetComponent<MeshRenderer>()->sharedMaterial, head->sharedMaterial);
  // Asking for material() gives the body a material of its own and puts it in sharedMaterial, so
  // the blue set here does not reach the head, which stays red.
  body->material()->set_color({0, 0, 1, 1});
  EXPECT_EQ(head->sharedMaterial->color(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(body->sharedMaterial->color(), (Color{0, 0, 1, 1}));
}

TEST_F(GraphicsTest, MaterialsLoadFromFilesAndUnknownNamesAreLoadErrors) {
  auto dir = std::filesystem::temp_directory_path() / "wrigglo_materials_test";
  std::filesystem::create_directories(dir / "materials");
  std::ofstream(dir / "materials" / "gold.json") << R"({"_BaseColor": "#ffcc00", "_Smoothness": 0.8})";
  Paths::SetAssetsDir(dir);
  // A name that is not yet registered is looked up as materials/gold.json in the assets directory,
  // so the file and the directory must be in place first. Green in #ffcc00 is hex cc, 204 of 255,
  // which is 0.8.
  auto gold = Materials::Get("gold");
  ASSERT_TRUE(gold);
  EXPECT_NEAR(gold->color().g, 0.8f, 0.01f);
  EXPECT_FLOAT_EQ(gold->GetFloat("_Smoothness"), 0.8f);

  std::string error;
  EXPECT_FALSE(LoadSceneJson(engine, Json::parse(R"({"objects": [{"name": "A", "components": [
      {"type": "MeshRenderer", "material": "nope"}]}]})"),
                             "f.json", error));
  EXPECT_EQ(error, "f.json: object 'A': component 'MeshRenderer': field 'material': unknown material 'nope'");
  EXPECT_FALSE(LoadSceneJson(engine, Json::parse(R"({"objects": [{"name": "A", "components": [
      {"type": "MeshRenderer", "material": {"name": "x", "_BaseColor": "blue"}}]}]})"),
                             "f.json", error));
  EXPECT_NE(error.find("field '_BaseColor'"), std::string::npos) << error;
  EXPECT_FALSE(Materials::Find("x"));  // a bad definition registers nothing
  Paths::SetAssetsDir({});
  std::filesystem::remove_all(dir);
}

TEST_F(GraphicsTest, MainCameraAndScreenMapping) {
  Load(R"({"objects": [
    {"name": "Other", "position": [0, 0, -5], "components": [{"type": "Camera", "depth": -1}]},
    {"name": "Off", "tag": "MainCamera", "components": [{"type": "Camera", "enabled": false}]},
    {"name": "Main", "tag": "MainCamera", "position": [1, 2, -10], "rotation": [20, 10, 0],
     "components": [{"type": "Camera", "fieldOfView": 50}]}]})");
  // The main camera must be both enabled and tagged: Off has the tag but is disabled, and Other is
  // enabled but has no tag. Disabled cameras are also left out of allCameras, so two of the three
  // remain.
  Camera* main = Camera::main();
  ASSERT_TRUE(main);
  EXPECT_EQ(main->gameObject()->name(), "Main");
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  EXPECT_EQ(Camera::allCameras()[0]->gameObject()->name(), "Other");

  // The z of a screen point is its depth in front of the camera. It has to survive the round trip
  // together with the pixel position, near and far and away from the centre.
  for (Vector3 s : {Vector3{540, 960, 5}, Vector3{10, 1900, 30}, Vector3{1000, 40, 1}}) {
    Vector3 w = main->ScreenToWorldPoint(s);
    Vector3 back = main->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, s.x, 1e-2);
    EXPECT_NEAR(back.y, s.y, 1e-2);
    EXPECT_NEAR(back.z, s.z, 1e-3);
  }
  GameObject* ui = engine.CreateGameObject("Hud");
  ui->set_layer(5);
  // Each layer is one bit of the mask. Clearing bit 5 hides the Hud object on layer 5 and leaves
  // the other layers visible.
  main->cullingMask = ~(1 << 5);
  EXPECT_FALSE(main->Sees(ui));
  EXPECT_TRUE(main->Sees(engine.Find("Other")));
  // This is the centre of the screen, so the ray must run along the camera's forward direction.
  Ray r = main->ScreenPointToRay({540, 960});
  EXPECT_NEAR(glm::dot(r.direction, main->transform()->forward()), 1, 1e-5);
  // A point on the upper edge of the view: half the field of view above the axis.
  Vector3 top = main->ScreenToWorldPoint({540, 1920, 1});
  // Taking away the camera's position and rotation gives the point in the camera's own axes, where
  // z points forward. The angle can then be read from y and z: 25 degrees, half of the 50 in the
  // scene.
  Vector3 local = glm::inverse(main->transform()->rotation()) * (top - main->transform()->position());
  EXPECT_NEAR(glm::degrees(std::atan2(local.y, local.z)), 25, 1e-3);
}

TEST_F(GraphicsTest, RenderSettingsAreMadeOnDemandAndFogFollowsItsMode) {
  // Find only looks and gives null when there are no settings, while Active creates them on the
  // first call and returns the same object afterwards.
  EXPECT_EQ(RenderSettings::Find(), nullptr);
  RenderSettings& rs = RenderSettings::Active();
  EXPECT_EQ(&RenderSettings::Active(), &rs);
  EXPECT_FLOAT_EQ(rs.FogAmount(100), 0);  // fog off
  rs.fog = true;
  rs.fogMode = FogMode::Linear;
  rs.fogStartDistance = 10;
  rs.fogEndDistance = 30;
  EXPECT_FLOAT_EQ(rs.FogAmount(5), 0);
  // Linear fog is the share of the way from start to end, (20 - 10) / (30 - 10) = 0.5, held at 0
  // before the start and at 1 beyond the end.
  EXPECT_FLOAT_EQ(rs.FogAmount(20), 0.5f);
  EXPECT_FLOAT_EQ(rs.FogAmount(40), 1);
  rs.fogMode = FogMode::Exponential;
  rs.fogDensity = 0.1f;
  // Density times distance is 0.1 * 10 = 1, which gives 1 - 1/e, about 0.632.
  EXPECT_NEAR(rs.FogAmount(10), 1 - std::exp(-1.0f), 1e-6);
}

// An animator with a switch (bool), a pop (trigger, then back to rest) and a fill driven by a float.
constexpr const char* kAnimatorScene = R"({"objects": [{"name": "Star", "scale": [2, 2, 2],
  "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 1]},
  {"type": "Animator", "defaultState": "Off",
   "states": [
     {"name": "Off", "duration": 0.5, "ease": "Linear", "position": [-10, 0, 0], "alpha": 0.5},
     {"name": "On", "duration": 0.5, "ease": "Linear", "position": [10, 0, 0], "alpha": 1},
     {"name": "Pop", "duration": 0.5, "ease": "Linear", "scale": {"from": [0, 0, 0], "to": [1, 1, 1]}, "next": "Off"},
     {"name": "Fill", "timeParameter": "CompleteLevel", "scale": {"from": [1, 0, 1], "to": [1, 1, 1]}},
     {"name": "Pulse", "duration": 0.5, "loop": true, "pingPong": true, "ease": "Linear",
      "rotation": {"from": [0, 0, 0], "to": [0, 0, 90]}}],
   "transitions": [
     {"from": "Off", "to": "On", "conditions": [{"parameter": "isOn", "mode": "If"}]},
     {"from": "On", "to": "Off", "conditions": [{"parameter": "isOn", "mode": "IfNot"}]},
     {"from": "*", "to": "Pop", "conditions": [{"parameter": "pop", "mode": "If"}]},
     {"from": "*", "to": "Fill", "conditions": [{"parameter": "CompleteLevel", "mode": "Greater", "threshold": 0}]}]}]}]})";

TEST_F(GraphicsTest, AnimatorMovesBetweenStatesByParameters) {
  Load(kAnimatorScene);
  GameObject* star = engine.Find("Star");
  auto* a = star->GetComponent<Animator>();
  auto* sprite = star->GetComponent<SpriteRenderer>();
  EXPECT_EQ(a->currentState(), "Off");
  engine.RunFrames(10);  // 0.5 s: at rest in Off
  EXPECT_NEAR(star->transform()->localPosition().x, -10, 1e-4);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4);

  a->SetBool("isOn", true);
  engine.Frame();  // the transition happens; the new state starts at its beginning
  EXPECT_EQ(a->currentState(), "On");
  // On gives only target values, so it starts from what Off left behind. After 0.25 of its 0.5
  // seconds, x has gone from -10 to 0 and alpha from 0.5 to 0.75.
  engine.RunFrames(5);  // half-way from -10 to +10
  EXPECT_NEAR(star->transform()->localPosition().x, 0, 1e-3);
  EXPECT_NEAR(sprite->color.a, 0.75f, 1e-3);
  a->SetBool("isOn", false);
  // The transition does not wait for On to finish, as only about half of its duration has passed.
  engine.Frame();
  EXPECT_EQ(a->currentState(), "Off");

  // A trigger is used once; "next" returns to Off after the pop.
  a->SetTrigger("pop");
  engine.Frame();
  EXPECT_EQ(a->currentState(), "Pop");
  EXPECT_FALSE(a->GetBool("pop"));
  engine.RunFrames(5);
  EXPECT_NEAR(star->transform()->localScale().x, 2 * 0.5f, 1e-3);  // times the resting scale of 2
  // Five of these frames complete the 0.5 seconds of the pop, and the sixth leaves room for the
  // move to Off. Off sets no scale, so the star goes back to its resting scale of 2.
  engine.RunFrames(6);
  EXPECT_EQ(a->currentState(), "Off");
  EXPECT_NEAR(star->transform()->localScale().x, 2, 1e-4);

  // A float parameter drives the fill directly.
  a->SetFloat("CompleteLevel", 0.25f);
  // Fill takes its progress from the parameter and not from the clock, so one frame is enough both
  // to enter the state and to show the value. At 0.25, y is 0.25 times the resting scale of 2,
  // which is 0.5.
  engine.Frame();
  EXPECT_EQ(a->currentState(), "Fill");
  EXPECT_NEAR(star->transform()->localScale().y, 2 * 0.25f, 1e-4);
  a->SetFloat("CompleteLevel", 0.75f);
  engine.Frame();
  EXPECT_NEAR(star->transform()->localScale().y, 2 * 0.75f, 1e-4);

  // Play jumps to a state; a looping ping-pong swings back.
  a->SetFloat("CompleteLevel", 0);
  a->Play("Pulse");
  // After 0.25 of 0.5 seconds the turn is half of 90 degrees. Ten more frames make 0.75 seconds,
  // 1.5 times the duration, which is half-way back and again 45.
  engine.RunFrames(5);
  EXPECT_NEAR(star->transform()->localEulerAngles().z, 45, 1e-2);
  engine.RunFrames(10);  // 0.75 s: coming back
  EXPECT_NEAR(star->transform()->localEulerAngles().z, 45, 1e-2);
  Log::Capture log;
  // An unknown state is only logged, and the current state carries on.
  a->Play("Nope");
  EXPECT_TRUE(log.Contains("no state 'Nope'"));
  EXPECT_EQ(a->currentState(), "Pulse");
}

TEST_F(GraphicsTest, AnimatorRestartsAtItsDefaultStateWhenShownAgain) {
  Load(kAnimatorScene);
  GameObject* star = engine.Find("Star");
  auto* a = star->GetComponent<Animator>();
  a->SetBool("isOn", true);
  engine.RunFrames(3);
  EXPECT_EQ(a->currentState(), "On");
  // No frame runs after this line, so the On to Off transition that it would permit cannot take
  // place. The state checked at the end therefore comes from hiding and showing the object.
  a->SetBool("isOn", false);
  star->SetActive(false);
  star->SetActive(true);
  EXPECT_EQ(a->currentState(), "Off");
}

TEST_F(GraphicsTest, ParticlesBurstAndLiveTheirLifetime) {
  GameObject* go = engine.CreateGameObject("Burst");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->burstCount = 25;
  ps->startLifetime = 0.5f;
  // With no variation every particle has the same launch speed and lifetime, which the exact
  // checks below depend on.
  ps->variation = 0;
  ps->gravityModifier = 1;
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  // Play emits the whole burst at once, before any frame has run.
  EXPECT_EQ(ps->particleCount(), 25);
  engine.RunFrames(5);  // 0.25 s: launched at speed 5, pulled down by gravity since
  // Gravity has added -9.81 * 0.25, about -2.45, to the vertical speed. Taking that away leaves
  // the launch velocity, whose length is 5 whatever its direction.
  for (const Particle& p : ps->particles())
    EXPECT_NEAR(glm::length(p.velocity - Vector3{0, -9.81f * 0.25f, 0}), 5, 1e-3);
  EXPECT_EQ(ps->particleCount(), 25);
  // Eleven frames in all make 0.55 seconds, just past the lifetime of 0.5, so the particles are
  // gone and the system stops by itself.
  engine.RunFrames(6);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  // Hiding clears a running burst.
  ps->Play();
  go->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
