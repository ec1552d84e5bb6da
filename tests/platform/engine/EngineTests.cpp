/*
 * Drives the engine frame by frame on a manual clock, so that each wait, delayed call and physics
 * step falls on a predictable frame. Recorder components append each callback to one shared
 * journal, and tests clear it just before the part they measure, then compare its exact order or
 * count entries. The fixture gives each of its tests a new engine with 0.02 s frames, while the
 * transform tests build their own and the maths test needs none. Later tests cover scene loads,
 * searches, cloning from templates, rotation maths and the transform's shortcuts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"

using namespace wr;

namespace {

// One list for the whole process, shared by every Recorder whatever its object or engine. Entries
// from one test would leak into the next if the fixture did not clear it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Writes every callback it gets, prefixed with its object's name.
class Recorder : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  // Plain data that no callback touches; the cloning test sets it to 7 to see whether the copy
  // carries it over.
  int count = 0;

 private:
  void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

}  // namespace

// The registered name "Ping" is the string that Invoke, InvokeRepeating and CancelInvoke are given
// in the tests, so the two must stay the same.
WR_LOCAL_COMPONENT(Recorder, t) {
  t.field("count", &Recorder::count);
  t.method("Ping", &Recorder::Ping);
}

namespace {

class EngineTest : public ::testing::Test {
 protected:
  // Runs after the engine member has been built, so the journal is empty when the test body
  // starts.
  void SetUp() override { Journal().clear(); }
  // 50 frames per second: exactly one physics step per frame.
  Engine engine{std::make_unique<ManualClock>(0.02)};
};

TEST_F(EngineTest, LifecycleRunsInTheDocumentedOrder) {
  GameObject* go = engine.CreateGameObject("A");
  go->AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the next frame
  // and comes ahead of its first physics step.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  Journal().clear();
  engine.Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
  Journal().clear();
  // The hidden frame adds no entry, and showing the object again brings OnEnable without a second
  // Awake.
  go->SetActive(false);
  engine.Frame();
  go->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.OnDisable", "A.OnEnable"}));
  Journal().clear();
  engine.Destroy(go);
  EXPECT_TRUE(Journal().empty()) << "destruction waits for the end of the frame";
  // The handle is taken after Destroy and is still valid, as the object lives until the end of the
  // coming frame.
  Ref<GameObject> ref = go;
  engine.Frame();
  // Only the last entry is compared, so this does not settle which other callbacks the object gets
  // in its final frame.
  EXPECT_EQ(Journal().back(), "A.OnDestroy");
  EXPECT_FALSE(ref) << "a handle turns null once its object is deleted";
}

TEST_F(EngineTest, HiddenParentHidesChildrenAndStartWaitsForFirstEnable) {
  GameObject* parent = engine.CreateGameObject("P");
  parent->SetActive(false);
  // The child is active itself but its parent is not, so even Awake is held back when the
  // component is added.
  GameObject* child = engine.CreateGameObject("C", parent->transform());
  child->AddComponent<Recorder>();
  engine.Frame();
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  engine.Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.Start", "C.FixedUpdate",
                                                 "C.Update", "C.LateUpdate"}));
}

// The pointer is copied into the coroutine, but the vector is not: it has to outlive the routine.
// The first wait counts game time and the second real time.
Routine Steps(std::vector<std::string>* out) {
  out->push_back("begin");
  co_await WaitForSeconds(0.1f);
  out->push_back("game");
  co_await WaitForSecondsRealtime(0.1f);
  out->push_back("real");
}

TEST_F(EngineTest, RoutineRunsAtOnceUpToItsFirstWait) {
  auto* r = engine.CreateGameObject("R")->AddComponent<Recorder>();
  std::vector<std::string> out;
  r->StartCoroutine(Steps(&out));
  EXPECT_EQ(out, (std::vector<std::string>{"begin"}));
  // Four frames of 0.02 s fall short of the 0.1 s wait; the fifth reaches it. The second wait
  // starts there and takes another five.
  engine.RunFrames(4);  // 0.08 s
  EXPECT_EQ(out.size(), 1u);
  engine.RunFrames(1);  // 0.10 s
  EXPECT_EQ(out.back(), "game");
  engine.RunFrames(5);
  EXPECT_EQ(out.back(), "real");
}

TEST_F(EngineTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
  auto* r = engine.CreateGameObject("R")->AddComponent<Recorder>();
  engine.Frame();
  std::vector<std::string> game, real;
  // The lambdas capture nothing and take the list as a parameter, because a coroutine keeps its
  // parameters in its own frame while captures stay behind in the lambda object.
  auto gameWait = [](std::vector<std::string>* o) -> Routine {
    co_await WaitForSeconds(0.05f);
    o->push_back("done");
  };
  auto realWait = [](std::vector<std::string>* o) -> Routine {
    co_await WaitForSecondsRealtime(0.05f);
    o->push_back("done");
  };
  r->StartCoroutine(gameWait(&game));
  r->StartCoroutine(realWait(&real));
  r->Invoke("Ping", 0.05f);
  Time::set_timeScale(0);
  Journal().clear();
  // Ten frames are 0.2 s of real time, well past the 0.05 s real wait, while game time stands
  // still.
  engine.RunFrames(10);
  EXPECT_TRUE(game.empty());
  EXPECT_EQ(real.size(), 1u);
  for (const auto& line : Journal()) EXPECT_NE(line, "R.FixedUpdate") << "no physics step at time scale 0";
  for (const auto& line : Journal()) EXPECT_NE(line, "R.Ping") << "no delayed call at time scale 0";
  Time::set_timeScale(1);
  // Three frames give 0.06 s of game time, enough for both the 0.05 s wait and the delayed call.
  // The journal is not cleared in between, but the loop above has shown that it held no Ping yet.
  engine.RunFrames(3);
  EXPECT_EQ(game.size(), 1u);
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "R.Ping"), Journal().end());
}

TEST_F(EngineTest, FixedStepsFollowGameTimeNotFrames) {
  // Expected steps are frame time × time scale × frames / 0.02. For example, 50 frames of 0.02 s
  // at half speed make 0.5 s, so 25 steps; a capped frame of 0.333 s holds 16 whole steps.
  struct Case {
    double frameTime;
    float timeScale;
    int frames;
    int expectedSteps;
  };
  for (const Case& c : {Case{0.02, 1, 50, 50}, Case{1.0 / 60, 1, 60, 50}, Case{0.02, 0.5f, 50, 25},
                        Case{1.0, 1, 1, 16}}) {  // a 1 s frame is capped at 0.333 s
    // Each case needs another clock, so the fixture's engine is destroyed and rebuilt in the same
    // storage. This relies on Current() being that engine; the fixture's own destructor later ends
    // the last one built.
    Engine::Current()->~Engine();
    new (&engine) Engine(std::make_unique<ManualClock>(c.frameTime));
    engine.CreateGameObject("S")->AddComponent<Recorder>();
    // Set after the new engine is in place, so that the scale applies to the engine being
    // measured.
    Time::set_timeScale(c.timeScale);
    Journal().clear();
    engine.RunFrames(c.frames);
    int steps = static_cast<int>(std::count(Journal().begin(), Journal().end(), "S.FixedUpdate"));
    // One step of tolerance, since rounding can put the last step on either side of the final
    // frame.
    EXPECT_NEAR(steps, c.expectedSteps, 1) << "frame time " << c.frameTime << " scale " << c.timeScale;
  }
}

TEST_F(EngineTest, RoutinesStopWithTheirObject) {
  auto* r = engine.CreateGameObject("R")->AddComponent<Recorder>();
  int ticks = 0;
  auto loop = [](int* n) -> Routine {
    for (;;) {
      ++*n;
      co_await NextFrame{};
    }
  };
  r->StartCoroutine(loop(&ticks));
  engine.RunFrames(3);
  // One tick comes from StartCoroutine itself, which runs up to the first wait, and three from the
  // frames.
  EXPECT_EQ(ticks, 4);
  r->gameObject()->SetActive(false);
  engine.RunFrames(3);
  EXPECT_EQ(ticks, 4);
  // Hiding the object ends the routine for good: it is gone from the engine's count, not merely
  // paused.
  EXPECT_EQ(engine.routineCount(), 0);
}

TEST_F(EngineTest, InvokeRepeatingAndCancel) {
  auto* r = engine.CreateGameObject("R")->AddComponent<Recorder>();
  r->InvokeRepeating("Ping", 0.1f, 0.1f);
  Journal().clear();
  engine.RunFor(0.5);
  // With a first delay and a period of 0.1 s, calls fall at 0.1, 0.2, 0.3, 0.4 and 0.5 s, the last
  // just at the end of the run.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "R.Ping"), 5);
  r->CancelInvoke("Ping");
  EXPECT_FALSE(r->IsInvoking("Ping"));
  Journal().clear();
  engine.RunFor(0.5);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "R.Ping"), 0);
}

TEST_F(EngineTest, SceneReloadKeepsOnlySurvivingObjects) {
  int loads = 0;
  engine.RegisterScene(1, "Level", "", [](Engine& e) { e.CreateGameObject("SceneThing"); });
  engine.AddSceneLoadedListener([&](Scene s, LoadSceneMode) {
    ++loads;
    EXPECT_EQ(s.name, "Level");
  });
  // Outside a frame this loads at once and counts as the first load. LoadScene below only queues
  // the second, which the next frame carries out.
  ASSERT_TRUE(engine.LoadSceneNow(1));
  GameObject* keeper = engine.CreateGameObject("Keeper");
  engine.DontDestroyOnLoad(keeper);
  // A handle to the first SceneThing is needed because the reload makes another of the same name,
  // so Find alone could not show that the old one was deleted.
  Ref<GameObject> scoped = engine.Find("SceneThing");
  ASSERT_TRUE(scoped);
  engine.LoadScene("Level");
  EXPECT_TRUE(scoped) << "a load waits for the end of the frame";
  engine.Frame();
  EXPECT_FALSE(scoped);
  EXPECT_NE(engine.Find("Keeper"), nullptr);
  EXPECT_NE(engine.Find("SceneThing"), nullptr);
  EXPECT_EQ(loads, 2);
}

TEST_F(EngineTest, FindByTagIsInCreationOrderAndSkipsHiddenObjects) {
  for (const char* n : {"b", "a", "c"}) engine.CreateGameObject(n)->set_tag("Body");
  // The middle one of three is hidden, which leaves "b" and "c" in the order they were made.
  engine.Find("a")->SetActive(false);
  auto found = engine.FindGameObjectsWithTag("Body");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->name(), "b");
  EXPECT_EQ(found[1]->name(), "c");
}

// Has a reference to an object, a reference to a component and a plain list, so one clone shows
// how each kind of field is treated.
class Linker : public Component {
 public:
  Ref<GameObject> other;
  Ref<Recorder> recorder;
  std::vector<int> values;
};

}  // namespace

WR_LOCAL_COMPONENT(Linker, t) {
  t.field("other", &Linker::other);
  t.field("recorder", &Linker::recorder);
  t.field("values", &Linker::values);
}

namespace {

TEST_F(EngineTest, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopies) {
  GameObject* tpl = engine.CreateTemplate("Tpl");
  // Parented under the template, so it belongs to it: its Recorder stays silent and the child is
  // cloned along with its parent.
  GameObject* child = engine.CreateGameObject("Child", tpl->transform());
  auto* rec = child->AddComponent<Recorder>();
  rec->count = 7;
  auto* link = tpl->AddComponent<Linker>();
  link->other = child;
  link->recorder = rec;
  link->values = {1, 2, 3};
  GameObject* outside = engine.CreateGameObject("Outside");
  // A second Linker on the same object, pointing outside the template. GetComponents returns both
  // in the order they were added, so links[0] is the inward one and links[1] the outward one.
  auto* link2 = tpl->AddComponent<Linker>();
  link2->other = outside;
  EXPECT_TRUE(Journal().empty()) << "templates get no callbacks";

  GameObject* copy = engine.Instantiate(tpl, Vector3{1, 2, 3}, Quat::identity);
  auto links = copy->GetComponents<Linker>();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0]->other.get(), copy->transform()->Find("Child")->gameObject());
  EXPECT_EQ(links[0]->recorder->count, 7);
  // The count of 7 shows that the data was copied, and the different address shows that the
  // reference no longer leads to the template's own component.
  EXPECT_NE(links[0]->recorder.get(), rec);
  EXPECT_EQ(links[0]->values, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(links[1]->other.get(), outside) << "references out of the copy stay";
  EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
}

TEST(MathTest, EulerRoundTripAndAxes) {
  Quaternion yaw = Quat::Euler(0, 20, 0);
  Vector3 f = yaw * Vector3{0, 0, 1};
  // Forward turned by 20 degrees has x = sin 20°, about 0.34; the opposite sign convention would
  // give -0.34.
  EXPECT_GT(f.x, 0.3f) << "positive yaw turns forward towards +x";
  // The 335 case has to come back as 335 and not as the equal turn of -25, so the sign range of
  // ToEuler matters here.
  for (Vector3 e : {Vector3{10, 20, 30}, Vector3{0, 335, 0}, Vector3{45, 0, 0}}) {
    Vector3 back = Quat::ToEuler(Quat::Euler(e));
    EXPECT_NEAR(back.x, e.x, 1e-3);
    EXPECT_NEAR(back.y, e.y, 1e-3);
    EXPECT_NEAR(back.z, e.z, 1e-3);
  }
  // Takes the short way round: from 350 to 10 is +20, half of that is 10, and the result 360 is
  // not wrapped to 0. A plain lerp would give 180.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4);
  // The target is 90 degrees away but the step is limited to 30, so the result stops a third of
  // the way.
  Quaternion q = Quat::RotateTowards(Quat::identity, Quat::Euler(0, 90, 0), 30);
  EXPECT_NEAR(Quat::Angle(Quat::identity, q), 30, 1e-2);
}

}  // namespace

// Under a root at the origin (unrotated, unscaled) a child's world pose is worked out without the
// parent's transform; it must be exactly what the general formulas give, and they must still be used as
// soon as the root moves, turns or scales.
TEST(TransformTest, AChildOfAnIdentityRootGetsExactlyTheGeneralFormulasValues) {
  Engine engine{std::make_unique<ManualClock>(0.02)};
  GameObject* root = engine.CreateGameObject("Group");
  GameObject* child = engine.CreateGameObject("Child", root->transform());
  Transform* p = root->transform();
  Transform* c = child->transform();
  // A fixed seed gives the same 200 poses on each run, so a failing index can be reproduced.
  Random::InitState(11);
  auto value = [] { return Random::Range(-50.0f, 50.0f); };
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(i);
    const Vector3 pos{value(), value(), value()};
    // The factor 7 widens the range to about ±350 degrees, nearly a full turn either way on each
    // axis.
    const Quaternion rot = Quat::Euler(value() * 7, value() * 7, value() * 7);
    c->set_position(pos);
    c->set_rotation(rot);
    // These compare exactly, not within a tolerance: a shortcut that is right in theory but rounds
    // differently fails. The order of the normalize calls below therefore matters too.
    EXPECT_EQ(c->localPosition(), p->InverseTransformPoint(pos));
    EXPECT_EQ(c->position(), p->TransformPoint(c->localPosition()));
    EXPECT_EQ(c->localRotation(), glm::normalize(glm::inverse(p->rotation()) * glm::normalize(rot)));
    EXPECT_EQ(c->rotation(), glm::normalize(p->rotation() * c->localRotation()));
  }
  // No longer the identity: the general formulas again.
  p->set_position({1, 2, 3});
  p->set_eulerAngles({0, 90, 0});
  p->set_localScale({2, 2, 2});
  // Worked through: (1, 0, 0) is scaled to (2, 0, 0), the 90 degree yaw takes +x to -z and gives
  // (0, 0, -2), and the root's position brings it to (1, 2, 1).
  c->set_localPosition({1, 0, 0});
  // The w part comes first, so this is no rotation and the child's yaw is the parent's 90 degrees.
  c->set_localRotation(Quaternion{1, 0, 0, 0});
  EXPECT_NEAR(c->position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(c->position().z, 1.0f, 1e-5f);
  EXPECT_NEAR(c->eulerAngles().y, 90.0f, 1e-3f);
  // Goes back through the root's scale and turn, where rounding is expected, hence a tolerance
  // here instead of equality.
  c->set_position({5, 5, 5});
  EXPECT_NEAR(glm::length(c->position() - Vector3{5, 5, 5}), 0.0f, 1e-4f);
}

// The turn stamp moves with every change that can turn a transform in the world (its own rotation, an
// ancestor's, a new parent, a scale, a move of a root over children) and stays with a plain move, so
// that what is kept from a rotation is never stale.
TEST(TransformTest, TheTurnStampMovesWithEveryChangeThatCanTurnTheTransform) {
  Engine engine{std::make_unique<ManualClock>(0.02)};
  // A chain of three, with the stamp read at the leaf, so changes to mid and root have to be seen
  // from below. The fourth object is a separate root that later becomes the leaf's parent.
  Transform* root = engine.CreateGameObject("Group")->transform();
  Transform* mid = engine.CreateGameObject("Mid", root)->transform();
  Transform* leaf = engine.CreateGameObject("Leaf", mid)->transform();
  Transform* other = engine.CreateGameObject("Other")->transform();
  // The cases share one tree and run in order, each on what the earlier ones left. The last one
  // counts as a turn only because the case before it moved the leaf under that parent.
  const struct {
    const char* what;
    std::function<void()> change;
    bool turns;
  } cases[] = {
      {"the leaf moves",
       [&] {
         leaf->set_position({1, 2, 3});
       },
       false},
      {"the leaf moves locally",
       [&] {
         leaf->set_localPosition({4, 5, 6});
       },
       false},
      {"a parent with children moves",
       [&] {
         mid->set_localPosition({1, 0, 0});
       },
       false},
      {"the leaf turns", [&] { leaf->set_rotation(Quat::Euler(0, 30, 0)); }, true},
      {"the leaf turns locally", [&] { leaf->set_localRotation(Quat::Euler(0, 40, 0)); }, true},
      {"the leaf turns by Euler angles",
       [&] {
         leaf->set_localEulerAngles({0, 50, 0});
       },
       true},
      {"the leaf rotates about itself",
       [&] {
         leaf->Rotate(Vector3{0, 10, 0});
       },
       true},
      {"the leaf rotates about an axis",
       [&] {
         leaf->Rotate(Vector3{0, 1, 0}, 10, Space::Self);
       },
       true},
      {"the leaf looks elsewhere",
       [&] {
         leaf->LookAt(Vector3{100, 0, 0});
       },
       true},
      {"the middle turns", [&] { mid->set_localRotation(Quat::Euler(0, 90, 0)); }, true},
      {"the root is scaled",
       [&] {
         root->set_localScale({2, 2, 2});
       },
       true},
      {"the root moves over its children",
       [&] {
         // The root's rotation is untouched, yet the stamp has to move, whereas moving the middle
         // object, which has a parent itself, must leave it alone.
         root->set_position({0, 1, 0});
       },
       true},
      {"the leaf gets another parent", [&] { leaf->SetParent(other); }, true},
      {"the new parent turns", [&] { other->set_rotation(Quat::Euler(0, 15, 0)); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both values are read before the change, as the comparison is with the state just before this
    // case, not with the start of the test.
    const uint64_t before = leaf->lastTurnUpTheChain();
    const Quaternion rotationBefore = leaf->rotation();
    c.change();
    EXPECT_EQ(leaf->lastTurnUpTheChain() != before, c.turns);
    // Only this direction is checked: an unmoved stamp promises exactly the same rotation, but a
    // moved one may come without any visible turn, as when the root is scaled.
    if (!c.turns) {
      EXPECT_EQ(leaf->rotation(), rotationBefore);
    }
  }
}
