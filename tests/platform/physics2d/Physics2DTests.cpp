/*
 * Runs small 2D scenes through the engine and checks where bodies end up, which contacts are
 * reported and what ray and overlap queries find. Tests build objects from colliders and
 * rigidbodies, advance an engine whose manual clock moves 0.02 s per frame, then read poses,
 * velocities and the world's counters. Contact callbacks pass through a recorder component into a
 * shared journal of strings such as "Ball.CollisionEnter(Sand)", which the tests count. The
 * journal is not tied to an engine, so it has to be emptied before the events under test. Most
 * changes are written between frames and judged after the next step, so the number of frames
 * before a check matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneData.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "tests/platform/physics_common/ContactJournal.h"

using namespace wr;
using namespace wr::physics_test;

namespace {

// Turns the four 2D contact callbacks into journal entries named after the object that holds this
// component and the one it met. Collision enters take a separate route from the other three,
// because tests also read the collision itself back through `last`.
class ContactLog2D : public ContactRecorder<Collider2D, Collision2D> {
 public:
  void OnTriggerEnter2D(Collider2D* o) override { Note("TriggerEnter", o); }
  void OnTriggerExit2D(Collider2D* o) override { Note("TriggerExit", o); }
  void OnCollisionEnter2D(const Collision2D& c) override { NoteEnter(c); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }
};

using Path = std::vector<Vector2>;

// Lists the corners counter-clockwise from the lower left when x0 < x1 and y0 < y1: Rect(-2, -2,
// 2, 2) gives (-2,-2), (2,-2), (2,2), (-2,2). The first point is not repeated at the end.
Path Rect(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}
// Takes its argument by value, so the caller's path keeps its own order and can be used again in
// the next pass.
Path Reversed(Path p) {
  std::reverse(p.begin(), p.end());
  return p;
}

// Gives each test its own engine, since gtest constructs a new fixture object per test. Objects
// made by the helpers belong to that engine, so the raw pointers they return are usable while the
// fixture lives and the object is not destroyed.
class Physics2DTest : public ::testing::Test {
 protected:
  // The journal is shared between tests, so entries left by an earlier one would be added to this
  // test's counts.
  void SetUp() override { Journal().clear(); }

  // Makes a body that stays put, because no Rigidbody2D is added. A path lying inside another acts
  // as a hole: with Rect(-6, -6, 6, 6) and Rect(-2, -2, 2, 2) a ball can rest in the inner square
  // on the floor at y = -2.
  GameObject* Sand(const std::vector<Path>& paths, const char* name = "Sand") {
    GameObject* s = engine.CreateGameObject(name);
    auto* poly = s->AddComponent<PolygonCollider2D>();
    SetPaths(*poly, paths);
    s->AddComponent<ContactLog2D>();
    return s;
  }
  static void SetPaths(PolygonCollider2D& poly, const std::vector<Path>& paths) {
    // The count has to come first, because SetPath refuses an index outside it. Setting it again
    // also drops surplus paths: going from three paths to two removes the third.
    poly.set_pathCount(static_cast<int>(paths.size()));
    for (size_t i = 0; i < paths.size(); ++i) poly.SetPath(static_cast<int>(i), paths[i]);
  }
  // Makes a freely falling circle that reports its contacts. On a floor at height h it comes to
  // rest with its centre at h + radius, which is where the expected heights in the tests come
  // from. The z of 3 plays no part in the 2D simulation.
  GameObject* Ball(const char* name, const Vector2& pos, float radius = 0.5f) {
    GameObject* b = engine.CreateGameObject(name);
    b->transform()->set_position({pos.x, pos.y, 3});
    b->AddComponent<Rigidbody2D>();
    b->AddComponent<CircleCollider2D>()->radius = radius;
    b->AddComponent<ContactLog2D>();
    return b;
  }
  PhysicsWorld2D& world() { return PhysicsWorld2D::Get(); }

  // Frame counts convert to simulated time at 0.02 s each: RunFrames(30) is 0.6 s and
  // RunFrames(100) is 2 s.
  Engine engine{std::make_unique<ManualClock>(0.02)};  // one physics step per frame
};

TEST(Physics2D, BallRollsDownAPolygonPathAndIntoATriggerWhateverThePathsWinding) {
  // A slope from (-10, 5) down to (0, 0), then flat ground to x = 12.
  const Path ground = {{-10, 5}, {-10, -2}, {12, -2}, {12, 0}, {0, 0}};
  // As listed, the outline runs down the left side, along the bottom and back up on the right,
  // which is counter-clockwise; the second pass feeds the same points backwards. The surface must
  // be solid from above in both cases.
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "clockwise" : "counter-clockwise");
    // This test has no fixture, so each pass clears the journal and makes its own engine;
    // otherwise the second pass would also count the enters of the first.
    Journal().clear();
    Engine engine{std::make_unique<ManualClock>(0.02)};
    GameObject* sand = engine.CreateGameObject("Sand");
    sand->AddComponent<PolygonCollider2D>();
    sand->GetComponent<PolygonCollider2D>()->set_pathCount(1);
    sand->GetComponent<PolygonCollider2D>()->SetPath(0, reversed ? Reversed(ground) : ground);
    GameObject* finish = engine.CreateGameObject("Finish");
    finish->transform()->set_position({6, 1, 0});
    auto* box = finish->AddComponent<BoxCollider2D>();
    // Centred at (6, 1), the box covers x from 5.5 to 6.5 and y from 0 to 2. A ball of radius 0.5
    // rolling on the flat part touches it once its centre is at about x = 5, which is the position
    // expected below.
    box->size = {1, 2};
    box->isTrigger = true;
    finish->AddComponent<ContactLog2D>();
    GameObject* ball = engine.CreateGameObject("Ball");
    // The slope is at y = 4 under x = -8, so the centre starts 0.8 above it, or about 0.72
    // measured square to the slope. With radius 0.5 that leaves a small gap, and the ball begins
    // clear of the ground.
    ball->transform()->set_position({-8, 4.8f, 3});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
    ball->AddComponent<ContactLog2D>();
    Transform* t = ball->transform();

    float lowest = 100;
    // Stops at the first trigger enter, and after 250 frames (5 s) at the latest, so a ball that
    // gets stuck fails the checks instead of looping on.
    for (int i = 0; i < 250 && Count("Ball.TriggerEnter(Finish)") == 0; ++i) {
      engine.Frame();
      // Heights count from x = 1 on, where the ground is flat at y = 0 and a resting centre is at
      // 0.5. On the slope the height says nothing about sinking in.
      if (t->position().x > 1) lowest = std::min(lowest, t->position().y);
    }
    EXPECT_EQ(Count("Ball.TriggerEnter(Finish)"), 1);
    EXPECT_EQ(Count("Finish.TriggerEnter(Ball)"), 1);
    EXPECT_GE(Count("Ball.CollisionEnter(Sand)"), 1);
    EXPECT_GT(lowest, 0.45f) << "rolled on the flat part, never through it";
    EXPECT_GT(t->position().x, 5.0f);
    // Angular velocity is in degrees per second and counter-clockwise is positive, so rolling
    // towards +x gives a negative value. At radius 0.5, -100 degrees per second corresponds to
    // rolling at about 0.87 m/s.
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->angularVelocity(), -100.0f) << "rolling, not sliding";
    EXPECT_NE(t->eulerAngles().z, 0.0f) << "the rotation about z is written back";
    EXPECT_EQ(t->position().z, 3.0f) << "z is left alone";
  }
}

// Changes the sand's outlines before each of 100 steps while a ball rests on it. The shape and
// body counts show that old shapes go away, and the journal shows that replacing the shapes under
// a resting ball does not look like leaving and landing again.
TEST_F(Physics2DTest, PolygonRebuiltWithNewPathsBetweenStepsKeepsItsContactsAndLeaksNothing) {
  // Sand with a pocket; the ball rests on the pocket's floor at y = -2.
  GameObject* sand = Sand({Rect(-6, -6, 6, 6), Rect(-2, -2, 2, 2)});
  auto* poly = sand->GetComponent<PolygonCollider2D>();
  GameObject* ball = Ball("Ball", {0, -1.4f});
  // The ball starts 0.1 above its resting height, so 0.6 s is ample for it to land before the
  // cutting starts.
  engine.RunFrames(30);
  ASSERT_NEAR(ball->transform()->position().y, -1.5f, 0.02f);
  EXPECT_EQ(world().bodyCount(), 2);  // the ball and the sand's static body
  // One circle for the ball and one shape for each of the two paths.
  EXPECT_EQ(world().shapeCount(), 3);

  for (int i = 1; i <= 100; ++i) {
    // The pocket widens a little at every cut; every other cut adds a small island of sand in it, and
    // every tenth one changes the outer outline too.
    const float w = 2 + 0.01f * static_cast<float>(i);
    // At i = 10 the half width w is 2.1 and the outer left edge is at -6.5 for that cut alone; at
    // i = 11 it returns to -6. The pocket floor stays at y = -2 throughout, so the ball's support
    // is rebuilt but does not move.
    std::vector<Path> paths = {Rect(i % 10 == 0 ? -6.5f : -6, -6, 6, 6), Rect(-w, -2, w, 2)};
    // At i = 2 the island covers x from -1.82 to -1.42 and y from 1 to 1.5. The ball occupies y
    // from -2 to -1, so the island adds a shape without adding a contact.
    if (i % 2 == 0) paths.push_back(Rect(-w + 0.2f, 1, -w + 0.6f, 1.5f));
    SetPaths(*poly, paths);
    engine.Frame();
    // The 1 is the ball's circle, so the total alternates between 3 and 4. Checked after each cut,
    // a leaked shape shows up at the cut that left it behind.
    ASSERT_EQ(world().shapeCount(), 1 + static_cast<int>(paths.size())) << "cut " << i;
    ASSERT_EQ(world().bodyCount(), 2) << "cut " << i;
  }
  EXPECT_NEAR(ball->transform()->position().y, -1.5f, 0.02f);
  // The single enter dates from the first landing; none of the 100 rebuilds may add another.
  EXPECT_EQ(Count("Ball.CollisionEnter(Sand)"), 1);
  EXPECT_EQ(Count("Ball.CollisionExit(Sand)"), 0) << "rebuilding keeps the pair in contact";
  EXPECT_EQ(world().contactPairCount(), 1);

  // Going back to one path must also remove the pocket's shape, leaving the outer outline and the
  // ball's circle.
  SetPaths(*poly, {Rect(-6, -6, 6, 6)});
  engine.Frame();
  EXPECT_EQ(world().shapeCount(), 2);
}

// The ball is placed exactly at its resting height so that it soon falls asleep. A sleeping body
// is not moved by the step, so changing the paths has to wake it; otherwise it would hang at y =
// -1.5 with its floor gone.
TEST_F(Physics2DTest, CuttingAwayTheFloorUnderASleepingBallLetsItFall) {
  GameObject* sand = Sand({Rect(-6, -6, 6, 6), Rect(-2, -2, 2, 2)});
  GameObject* ball = Ball("Ball", {0, -1.5f});
  engine.RunFrames(100);
  ASSERT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());
  SetPaths(*sand->GetComponent<PolygonCollider2D>(), {Rect(-6, -6, 6, 6), Rect(-2, -4, 2, 2)});
  // The floor drops from -2 to -4, so the centre should end at -3.5. Falling 2 m takes about 0.64
  // s, and 60 frames give 1.2 s to land and settle.
  engine.RunFrames(60);
  EXPECT_NEAR(ball->transform()->position().y, -3.5f, 0.02f);
}

TEST_F(Physics2DTest, ContactsOfASleepingWorldStayAndChangesStillReport) {
  Sand({Rect(-6, -6, 6, 6), Rect(-2, -2, 2, 2)});
  GameObject* ball = Ball("Ball", {0, -1.5f});
  engine.RunFrames(100);
  ASSERT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());
  ASSERT_EQ(Count("Ball.CollisionEnter(Sand)"), 1);
  // Remembered while everything sleeps, as the baseline for both later comparisons: contacts must
  // not be dropped merely because no body is awake.
  const int pairs = world().contactPairCount();
  engine.RunFrames(20);  // asleep: nothing begins or ends
  EXPECT_EQ(world().contactPairCount(), pairs);
  EXPECT_EQ(Count("Ball.CollisionExit(Sand)"), 0);
  EXPECT_EQ(Count("Ball.CollisionEnter(Sand)"), 1);
  // A ball dropped onto the sleeping one begins a contact with it; taking it away again ends it.
  GameObject* top = Ball("Top", {0, -0.5f});
  // The new ball's centre is exactly 1 above the sleeping one, the sum of the two radii, so they
  // touch from the start and the sleeper has to report a contact that came to it.
  engine.RunFrames(30);
  EXPECT_EQ(Count("Ball.CollisionEnter(Top)"), 1);
  engine.Destroy(top);
  engine.RunFrames(30);
  EXPECT_EQ(Count("Ball.CollisionExit(Top)"), 0) << "a destroyed collider ends its contacts silently";
  // The missing exit alone would not show that the contact is gone; the count returning to the
  // baseline shows that the destroyed ball's pairs were really removed.
  EXPECT_EQ(world().contactPairCount(), pairs);
}

TEST_F(Physics2DTest, LayerSwitchesTakeLayers0To31AndRefuseOthersWithAnError) {
  // The checks live in a helper shared with the 3D tests; the lambdas adapt the 2D functions to
  // the signatures it calls.
  ExpectLayerSwitchesTake0To31([](int a, int b, bool on) { Physics2D::IgnoreLayerCollision(a, b, on); },
                               [](int a, int b) { return Physics2D::GetIgnoreLayerCollision(a, b); });
}

TEST_F(Physics2DTest, BadPathsAreSkippedWithAWarningAndNeverReachBox2D) {
  // Has to exist before the sand is made, because the warning is logged while the paths are being
  // processed.
  Log::Capture log;
  GameObject* sand = Sand({{{0, 0}, {1, 0}, {1, 0.001f}}, Rect(-6, -6, 6, 0)});
  auto* poly = sand->GetComponent<PolygonCollider2D>();
  // In the first path the last two points are 0.001 apart and count as one. That leaves two usable
  // points, too few for an outline, so only the rectangle becomes a shape. No frame has run here:
  // the counter already reflects the paths.
  EXPECT_EQ(world().shapeCount(), 1);
  EXPECT_EQ(log.Count("path(s) with fewer than 3 usable points were skipped"), 1);
  // A closing point that repeats the first is dropped, and so are near-duplicates.
  poly->SetPath(0, {{0, 1}, {1, 1}, {1, 1.001f}, {1, 2}, {0, 2}, {0, 1}});
  // Six points shrink to four, (0,1), (1,1), (1,2) and (0,2), so path 0 is usable now and adds its
  // shape to the rectangle's.
  EXPECT_EQ(world().shapeCount(), 2);
  // The index is refused with a message; SetPath does not enlarge the path count to make room.
  poly->SetPath(5, {{0, 0}});
  EXPECT_EQ(log.Count("index 5 is outside the 2 paths"), 1);
}

TEST_F(Physics2DTest, BodyTypeSwitchesAtRunTimeAndKeepsAVelocitySetWithIt) {
  Sand({Rect(-20, -5, 20, 0)});
  GameObject* ball = Ball("Ball", {0, 5});
  auto* rb = ball->GetComponent<Rigidbody2D>();
  rb->bodyType = RigidbodyType2D::Kinematic;
  engine.RunFrames(20);
  EXPECT_EQ(ball->transform()->position().y, 5.0f) << "kinematic: no gravity";

  rb->bodyType = RigidbodyType2D::Dynamic;
  // The type change and the velocity both wait for the same step. The velocity is written last and
  // must survive the switch from kinematic to dynamic.
  rb->set_velocity({3, 0});
  engine.Frame();
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
  // One step of gravity adds about -0.2 m/s (9.81 * 0.02), which shows that the body is dynamic
  // again already in that step.
  EXPECT_LT(rb->velocity().y, 0.0f);
  engine.RunFrames(10);

  rb->bodyType = RigidbodyType2D::Static;
  // The switch to static takes effect with this frame, so the reference position is taken after
  // it. From then on the comparison is exact, since a static body may not drift at all.
  engine.Frame();
  const Vector3 held = ball->transform()->position();
  engine.RunFrames(10);
  EXPECT_EQ(ball->transform()->position(), held);

  rb->bodyType = RigidbodyType2D::Dynamic;
  engine.RunFrames(100);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(Physics2DTest, KinematicMoveRotationAndMovePositionReachTheTargetInOneStep) {
  GameObject* paddle = engine.CreateGameObject("Paddle");
  auto* rb = paddle->AddComponent<Rigidbody2D>();
  rb->bodyType = RigidbodyType2D::Kinematic;
  paddle->AddComponent<BoxCollider2D>()->size = {4, 0.5f};
  rb->set_velocity({0, 1});
  // Puts the paddle in motion before the moves are requested: at 1 m/s it is now at y = 0.02.
  engine.Frame();
  rb->MoveRotation(350);  // the short way round: -10 degrees
  rb->MovePosition({2, 0});
  engine.Frame();
  // The body keeps the signed angle it turned to, while the transform reports the same pose within
  // 0 to 360, hence -10 here and 350 below.
  EXPECT_NEAR(rb->rotation(), -10.0f, 1e-3f);
  EXPECT_NEAR(paddle->transform()->eulerAngles().z, 350.0f, 1e-2f);
  EXPECT_NEAR(paddle->transform()->position().x, 2.0f, 1e-5f);
  // The target is hit exactly, so the paddle's own 1 m/s must not be added on top of the move;
  // that would leave it 0.02 too high.
  EXPECT_NEAR(paddle->transform()->position().y, 0.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-5f) << "its own velocity comes back after the move";
  EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-5f);
}

TEST(Physics2D, LayerEightPairSwitchLetsTwoBallsOverlapWhileBothRestOnTheSand) {
  for (bool ignore : {true, false}) {
    SCOPED_TRACE(ignore ? "switched off" : "switched on");
    Journal().clear();
    Engine engine{std::make_unique<ManualClock>(0.02)};
    Physics2D::IgnoreLayerCollision(8, 8, ignore);
    GameObject* sand = engine.CreateGameObject("Sand");
    sand->AddComponent<PolygonCollider2D>()->set_pathCount(1);
    sand->GetComponent<PolygonCollider2D>()->SetPath(0, Rect(-10, -5, 10, 0));
    // Adds no collider, because the two objects need different shapes; the caller adds one before
    // the first frame.
    auto make = [&](const char* name, float y) {
      GameObject* b = engine.CreateGameObject(name);
      b->set_layer(8);
      b->transform()->set_position({0, y, 0});
      b->AddComponent<Rigidbody2D>();
      b->AddComponent<ContactLog2D>();
      return b;
    };
    // The sand's top is at y = 0, so a box of height 1 centred at 0.5 starts in its resting place,
    // with its own top at y = 1.
    GameObject* lower = make("A", 0.5f);
    lower->AddComponent<BoxCollider2D>()->size = {2, 1};  // a flat top for B to land on
    GameObject* upper = make("B", 3);
    upper->AddComponent<CircleCollider2D>();
    Transform* a = lower->transform();
    Transform* b = upper->transform();
    engine.RunFrames(100);
    EXPECT_EQ(Count("A.CollisionEnter(Sand)"), 1);
    EXPECT_NEAR(a->position().y, 0.5f, 0.02f);
    if (ignore) {
      EXPECT_EQ(Count("B.CollisionEnter(Sand)"), 1);
      EXPECT_NEAR(b->position().y, 0.5f, 0.02f) << "fell through A onto the sand";
      EXPECT_EQ(Count("A.CollisionEnter(B)"), 0);
    } else {
      EXPECT_EQ(Count("A.CollisionEnter(B)"), 1);
      // A ball of radius 0.5 resting on A's top has its centre near 1.5, against 0.5 when it
      // passes through A, so 1.0 separates the two outcomes.
      EXPECT_GT(b->position().y, 1.0f) << "landed on A";
    }
  }
}

TEST_F(Physics2DTest, RaycastAndOverlapCircleSeeColliderLayersAndSkipTriggersUnlessAsked) {
  GameObject* sand = Sand({Rect(-10, -5, 10, 0)});
  GameObject* zone = engine.CreateGameObject("Zone");
  zone->transform()->set_position({0, 3, 0});
  zone->AddComponent<BoxCollider2D>()->isTrigger = true;
  GameObject* ball = Ball("Ball", {4, 0.5f});
  ball->set_layer(8);
  engine.Frame();

  // From y = 5 straight down the ray first crosses the trigger zone around y = 3, which a plain
  // call ignores, and then meets the sand's top at y = 0 after 5 units.
  RaycastHit2D hit = Physics2D::Raycast({0, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, sand->GetComponent<PolygonCollider2D>());
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  // The sand has a collider but no Rigidbody2D, so there is no body to report.
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The arguments after the direction are the length, the layer mask and whether triggers count.
  // With triggers included, the zone is met before the sand.
  hit = Physics2D::Raycast({0, 5}, {0, -1}, 10, Physics2D::AllLayers, true);
  EXPECT_EQ(hit.collider, zone->GetComponent<BoxCollider2D>());
  // A ray of length 4.9 ends at y = 0.1, just above the sand.
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, 4.9f));
  EXPECT_FALSE(Physics2D::Raycast({0, -1}, {0, -1})) << "from inside the sand, through its outline";

  // The point is about 0.36 from the ball's centre, inside its radius of 0.5.
  EXPECT_EQ(Physics2D::OverlapCircle({4.3f, 0.7f}, 0.1f), ball->GetComponent<CircleCollider2D>());
  EXPECT_EQ(Physics2D::OverlapCircle({4.8f, 0.8f}, 0.1f, ~(1 << 8)), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 0.1f), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 0.1f, Physics2D::AllLayers, true),
            zone->GetComponent<BoxCollider2D>());
}

// On entering, destroys the object that entered or switches it off.
class Pit : public Component {
 public:
  bool switchOff = false;
  // Runs while the world is handing out contacts. Switching off takes the object out at once, so
  // it misses its own callback; destruction is put off, so it is still told. The test below relies
  // on this difference.
  void OnTriggerEnter2D(Collider2D* other) override {
    if (switchOff)
      other->gameObject()->SetActive(false);
    else
      Destroy(other->gameObject());
  }
};

TEST_F(Physics2DTest, SwitchingOffDropsContactsSilentlyAndHandlersMayDestroyTheOtherObject) {
  Sand({Rect(-10, -5, 10, 0)});
  GameObject* zone = engine.CreateGameObject("Zone");
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->size = {4, 4};
  box->isTrigger = true;
  zone->AddComponent<ContactLog2D>();
  GameObject* ball = Ball("Ball", {0, 0.5f});
  engine.RunFrames(20);
  // The ball touches the sand and the zone. The zone also overlaps the sand, but both are static,
  // so they form no pair.
  EXPECT_EQ(world().contactPairCount(), 2);
  const int bodies = world().bodyCount();

  Journal().clear();
  ball->SetActive(false);
  engine.RunFrames(5);
  // The streamed text is evaluated only when the expectation fails, that is when the journal has
  // an entry, so front() is not called on an empty journal.
  EXPECT_TRUE(Journal().empty()) << Journal().front();
  EXPECT_EQ(world().contactPairCount(), 0);
  EXPECT_EQ(world().bodyCount(), bodies - 1);
  ball->SetActive(true);
  engine.RunFrames(2);
  // The ball has not moved, but its pairs were dropped when it was switched off, so its return
  // counts as meeting both objects anew.
  EXPECT_EQ(Count("Zone.TriggerEnter(Ball)"), 1);
  EXPECT_EQ(Count("Ball.CollisionEnter(Sand)"), 1);

  for (bool switchOff : {false, true}) {
    Journal().clear();
    GameObject* pit = engine.CreateGameObject("Pit");
    pit->transform()->set_position({-5, 1, 0});
    pit->AddComponent<BoxCollider2D>()->isTrigger = true;
    pit->AddComponent<Pit>()->switchOff = switchOff;
    // The Ref turns false once its object is destroyed, which is how the test tells the two
    // outcomes apart. At x = -5 the victim falls clear of the zone, which ends at x = -2.
    Ref<GameObject> victim = Ball("Victim", {-5, 3});
    engine.RunFrames(60);
    EXPECT_EQ(Count("Victim.TriggerEnter(Pit)"), switchOff ? 0 : 1);
    EXPECT_EQ(Count("Victim.CollisionEnter(Sand)"), 0);
    EXPECT_EQ(static_cast<bool>(victim), switchOff);
    // Removes this pit so that the next pass does not find two pits in the same place.
    Destroy(pit);
  }
  // Destruction waits for a frame, so this one lets the last pit leave. The switched-off victim
  // has no body either, which brings the count back to its earlier value.
  engine.Frame();
  EXPECT_EQ(world().bodyCount(), bodies);
}

TEST_F(Physics2DTest, SceneDataBuildsBodiesAndPolygonPathsFromRegisteredFields) {
  const Json doc = Json::parse(R"({"objects": [
    {"name": "Sand", "scale": [2, 1, 1],
     "components": [{"type": "PolygonCollider2D", "paths": [[[-5, -5], [5, -5], [5, 0], [-5, 0]]]}]},
    {"name": "Ball", "position": [0, 4, 0],
     "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5},
                    {"type": "CircleCollider2D", "radius": 0.25, "friction": 0.1}]}
  ]})");
  std::string error;
  ASSERT_TRUE(LoadSceneJson(engine, doc, "test", error)) << error;
  auto* rb = engine.Find("Ball")->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_EQ(engine.Find("Sand")->GetComponent<PolygonCollider2D>()->pathCount(), 1);
  // The file's "Kinematic" has just been checked; switching to dynamic lets the loaded gravity
  // scale and radius show in the motion. At half gravity the 3.75 m fall takes about 1.24 s,
  // within the 2 s that follow.
  rb->bodyType = RigidbodyType2D::Dynamic;
  engine.RunFrames(100);
  EXPECT_NEAR(engine.Find("Ball")->transform()->position().y, 0.25f, 0.02f);
  EXPECT_TRUE(Physics2D::Raycast({9, 5}, {0, -1}, 10)) << "the path scales with the object: x reaches 10";
}

// A resting scene whose bodies have all fallen asleep: a ball and a crate on a static floor, and a
// static polygon ledge off to the side.
struct RestingScene {
  // Owns the objects; the pointers below are shortcuts that are valid as long as this engine
  // lives.
  Engine engine{std::make_unique<ManualClock>(0.02)};
  GameObject* floor = nullptr;
  GameObject* ball = nullptr;
  GameObject* crate = nullptr;
  GameObject* ledge = nullptr;
  Rigidbody2D* rb = nullptr;
  CircleCollider2D* circle = nullptr;

  RestingScene() {
    // Has no effect at first, as everything here is on layer 0. It prepares the "layer" case,
    // where moving the ball to layer 8 has to end its contact with the floor.
    Physics2D::IgnoreLayerCollision(8, 0, true);
    floor = engine.CreateGameObject("Floor");
    floor->transform()->set_position({0, -0.5f, 0});
    // Centred at y = -0.5 with height 1, the floor has its top at y = 0, so the ball starts
    // exactly at its resting height of 0.5.
    floor->AddComponent<BoxCollider2D>()->size = {40, 1};
    floor->AddComponent<ContactLog2D>();
    ball = engine.CreateGameObject("Ball");
    ball->transform()->set_position({0, 0.5f, 0});
    rb = ball->AddComponent<Rigidbody2D>();
    circle = ball->AddComponent<CircleCollider2D>();
    ball->AddComponent<ContactLog2D>();
    crate = engine.CreateGameObject("Crate");
    crate->transform()->set_position({-5, 0.5f, 0});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>();
    ledge = engine.CreateGameObject("Ledge");
    ledge->AddComponent<PolygonCollider2D>()->set_pathCount(1);
    ledge->GetComponent<PolygonCollider2D>()->SetPath(0, Rect(9, 0, 11, 1));
  }
  // Steps until both movable bodies sleep. It gives up after 300 frames (6 s) and returns false,
  // so a scene that stays awake fails the test instead of hanging it.
  bool Settle() {
    for (int i = 0; i < 300; ++i) {
      engine.Frame();
      if (rb->IsSleeping() && crate->GetComponent<Rigidbody2D>()->IsSleeping()) return true;
    }
    return false;
  }
  // How far the shapes of `go` reach to the right of its body's centre, along a ray at the centre's height.
  static float Reach(GameObject* go) {
    const Vector2 p = go->GetComponent<Rigidbody2D>()->position();
    // The ray starts 5 units to the right and runs left, so its first hit is the right edge: a
    // ball of radius 0.5 gives 0.5. Nothing else may stand in between. For the crate at x = -5 it
    // starts at the ball's centre, and the ball does not stop a ray that begins inside it.
    const RaycastHit2D hit = Physics2D::Raycast({p.x + 5, p.y}, {-1, 0}, 10);
    return hit ? hit.point.x - p.x : -1;
  }
};

// Every change made while the bodies sleep takes effect in the very next step, whichever way it is made:
// a component's field, a rigidbody call, the object's transform or layer, a polygon path, scene data.
TEST(Physics2D, EveryChangeToASleepingSceneTakesEffectInTheNextStep) {
  // A row of the table: an optional preparation, one change made while the scene sleeps, and the
  // check run after a single step.
  struct Case {
    const char* name;
    std::function<void(RestingScene&)> setup;  // before the scene settles (may be null)
    std::function<void(RestingScene&)> change;
    std::function<void(RestingScene&)> check;  // after one step
  };
  // Shared by changes that end the pair while the ball's object stays active: the layers now
  // ignore each other, or neither side is dynamic or simulated any more. Such an end is reported,
  // unlike that of a destroyed object.
  auto exited = [](RestingScene&) { EXPECT_EQ(Count("Floor.CollisionExit(Ball)"), 1); };
  const Case cases[] = {
      {"transform position", nullptr,
       [](RestingScene& s) {
         s.ball->transform()->set_position({2, 0.5f, 0});
       },
       [](RestingScene& s) { EXPECT_NEAR(s.rb->position().x, 2.0f, 1e-4f); }},
      {"transform rotation", nullptr,
       [](RestingScene& s) {
         s.ball->transform()->set_rotation(Quat::AngleAxis(30, {0, 0, 1}));
       },
       [](RestingScene& s) { EXPECT_NEAR(s.rb->rotation(), 30.0f, 0.5f); }},
      {"transform scale", nullptr,
       [](RestingScene& s) {
         // The radius of 0.5 doubles with the scale, so the reach should be 1.
         s.ball->transform()->set_localScale({2, 2, 1});
       },
       [](RestingScene& s) { EXPECT_NEAR(RestingScene::Reach(s.ball), 1.0f, 0.01f); }},
      {"child collider's local position",
       [](RestingScene& s) {
         GameObject* nub = s.engine.CreateGameObject("Nub");
         // With false the child keeps its local pose and lands on the ball's centre. Its radius of
         // 0.25 is hidden inside the ball, so the reach before the change is still 0.5.
         nub->transform()->SetParent(s.ball->transform(), false);
         nub->AddComponent<CircleCollider2D>()->radius = 0.25f;
       },
       [](RestingScene& s) {
         // The nub's far edge is now at 0.5 + 0.25 = 0.75, past the ball's own edge.
         s.engine.Find("Ball/Nub")->transform()->set_localPosition({0.5f, 0, 0});
       },
       [](RestingScene& s) { EXPECT_NEAR(RestingScene::Reach(s.ball), 0.75f, 0.01f); }},
      {"layer", nullptr, [](RestingScene& s) { s.ball->set_layer(8); }, exited},
      {"velocity", nullptr,
       [](RestingScene& s) {
         // At 3 m/s one step of 0.02 s covers 0.06, just over the 0.05 the check asks for.
         s.rb->set_velocity({3, 0});
       },
       [](RestingScene& s) { EXPECT_GT(s.ball->transform()->position().x, 0.05f); }},
      {"angular velocity", nullptr, [](RestingScene& s) { s.rb->set_angularVelocity(360); },
       [](RestingScene& s) { EXPECT_GT(s.ball->transform()->eulerAngles().z, 5.0f); }},
      {"force", nullptr,
       [](RestingScene& s) {
         // Over one step the force gives an impulse of 4, which for a mass of 1 means 4 m/s and
         // 0.08 of travel in that same step.
         s.rb->AddForce({200, 0});
       },
       [](RestingScene& s) { EXPECT_GT(s.ball->transform()->position().x, 0.05f); }},
      {"MovePosition", nullptr,
       [](RestingScene& s) {
         s.rb->MovePosition({1.5f, 0.5f});
       },
       [](RestingScene& s) { EXPECT_NEAR(s.rb->position().x, 1.5f, 0.01f); }},
      {"MoveRotation", nullptr, [](RestingScene& s) { s.rb->MoveRotation(45); },
       [](RestingScene& s) { EXPECT_NEAR(s.rb->rotation(), 45.0f, 1.0f); }},
      {"body type kinematic", nullptr, [](RestingScene& s) { s.rb->bodyType = RigidbodyType2D::Kinematic; },
       exited},
      {"body type static", nullptr, [](RestingScene& s) { s.rb->bodyType = RigidbodyType2D::Static; },
       exited},
      {"rigidbody switched off", nullptr, [](RestingScene& s) { s.rb->set_enabled(false); }, exited},
      {"simulated", nullptr, [](RestingScene& s) { s.rb->simulated = false; }, exited},
      {"collider switched off", nullptr, [](RestingScene& s) { s.circle->set_enabled(false); },
       [](RestingScene& s) {
         // With the circle gone from queries, a ray through the ball's place has to reach the
         // floor below it.
         EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}).collider, s.floor->GetComponent<BoxCollider2D>());
       }},
      {"isTrigger", nullptr, [](RestingScene& s) { s.circle->isTrigger = true; },
       [](RestingScene&) {
         // The pair goes on touching but changes kind, so the old collision has to end and the
         // trigger begin in the same step.
         EXPECT_EQ(Count("Ball.CollisionExit(Floor)"), 1);
         EXPECT_EQ(Count("Ball.TriggerEnter(Floor)"), 1);
       }},
      {"radius", nullptr, [](RestingScene& s) { s.circle->radius = 1; },
       [](RestingScene& s) { EXPECT_NEAR(RestingScene::Reach(s.ball), 1.0f, 0.01f); }},
      {"offset", nullptr,
       [](RestingScene& s) {
         s.circle->offset = {0.25f, 0};
       },
       [](RestingScene& s) { EXPECT_NEAR(RestingScene::Reach(s.ball), 0.75f, 0.01f); }},
      {"box size", nullptr,
       [](RestingScene& s) {
         // A width of 2 puts the right edge 1 from the centre.
         s.crate->GetComponent<BoxCollider2D>()->size = {2, 1};
       },
       [](RestingScene& s) { EXPECT_NEAR(RestingScene::Reach(s.crate), 1.0f, 0.01f); }},
      {"polygon points", nullptr,
       [](RestingScene& s) { s.ledge->GetComponent<PolygonCollider2D>()->SetPath(0, Rect(9, 0, 11, 2)); },
       [](RestingScene&) {
         EXPECT_NEAR(Physics2D::Raycast({10, 5}, {0, -1}).point.y, 2.0f, 1e-3f);
       }},
      {"friction", nullptr,
       [](RestingScene& s) {
         // Box2D works out a contact's friction when the contact begins, so the contact the ball
         // is already resting in has to pick up the new value; with the old one the ball would
         // start to spin.
         s.circle->friction = 0;
         s.rb->set_velocity({5, 0});
       },
       [](RestingScene& s) { EXPECT_NEAR(s.rb->angularVelocity(), 0.0f, 1e-3f) << "slides without spin"; }},
      {"bounciness", nullptr,
       [](RestingScene& s) {
         s.circle->bounciness = 1;
         s.rb->set_velocity({0, -5});
       },
       [](RestingScene& s) { EXPECT_GT(s.rb->velocity().y, 3.0f); }},
      {"gravity scale", nullptr,
       [](RestingScene& s) {
         // The body is woken explicitly here. One step under reversed gravity gives about +0.2
         // m/s, above the 0.1 expected.
         s.rb->gravityScale = -1;
         s.rb->WakeUp();
       },
       [](RestingScene& s) { EXPECT_GT(s.rb->velocity().y, 0.1f); }},
      {"gravity scale from scene data", nullptr,
       [](RestingScene& s) {
         SceneContext ctx;
         std::string error;
         // Writes the field through the type registry, as loading a scene does, so the change has
         // to be noticed on that route too. A failing ASSERT leaves only this lambda.
         ASSERT_TRUE(ReadFields(*s.rb, *TypeRegistry::Get().Find("Rigidbody2D"),
                                Json::parse(R"({"gravityScale": -1})"), ctx, error))
             << error;
         s.rb->WakeUp();
       },
       [](RestingScene& s) { EXPECT_GT(s.rb->velocity().y, 0.1f); }},
      {"mass", nullptr, [](RestingScene& s) { s.rb->mass = 4; },
       [](RestingScene& s) {
         // The new mass is probed after the step: an impulse of 8 on a mass of 4 changes the
         // velocity by 2 at once, without another frame.
         s.rb->AddForce({8, 0}, ForceMode2D::Impulse);
         EXPECT_NEAR(s.rb->velocity().x, 2.0f, 1e-3f);
       }},
      {"drag", nullptr,
       [](RestingScene& s) {
         // Box2D divides the velocity by 1 + step * damping, here 1 + 0.02 * 50 = 2, so 5 becomes
         // 2.5. The angular case halves 360 to 180 in the same way.
         s.rb->drag = 50;
         s.rb->set_velocity({5, 0});
       },
       [](RestingScene& s) { EXPECT_NEAR(s.rb->velocity().x, 2.5f, 0.3f); }},
      {"angular drag", nullptr,
       [](RestingScene& s) {
         s.rb->angularDrag = 50;
         s.rb->set_angularVelocity(360);
       },
       [](RestingScene& s) { EXPECT_NEAR(s.rb->angularVelocity(), 180.0f, 40.0f); }},
      {"constraints: x frozen", nullptr,
       [](RestingScene& s) {
         s.rb->constraints = RigidbodyConstraints2D::FreezePositionX;
         s.rb->AddForce({10, 0}, ForceMode2D::Impulse);
       },
       [](RestingScene& s) { EXPECT_NEAR(s.rb->position().x, 0.0f, 1e-4f); }},
      {"constraints: rotation frozen", nullptr,
       [](RestingScene& s) {
         s.rb->set_angularVelocity(360);
         // Set after the spin, the constraint has to cancel a velocity that is already waiting for
         // the step.
         s.rb->constraints |= RigidbodyConstraints2D::FreezeRotation;
       },
       [](RestingScene& s) { EXPECT_NEAR(s.rb->rotation(), 0.0f, 0.01f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene per case keeps one change from leaking into the next.
    RestingScene scene;
    if (c.setup) c.setup(scene);
    ASSERT_TRUE(scene.Settle());
    const Vector2 rested = scene.rb->position();
    // Confirms the starting reach, so that the reaches checked after a change are known to come
    // from that change.
    ASSERT_NEAR(RestingScene::Reach(scene.ball), 0.5f, 0.01f);
    scene.engine.Frame();
    ASSERT_TRUE(scene.rb->IsSleeping()) << "nothing wakes a sleeping scene";
    ASSERT_EQ(scene.rb->position().x, rested.x);
    // Drops the contacts of the settling phase; what the check counts comes from the one step
    // after the change.
    Journal().clear();
    c.change(scene);
    scene.engine.Frame();
    c.check(scene);
  }
}

// Bodies asleep before a step are left alone by it, yet what happens to them in it is seen as before: a
// sleeper (asleep since it was made) woken by a hit keeps its frozen axis where it rested and reports the hit
// at its full speed, and a velocity written before an earlier step is not applied again by a later body type
// change.
TEST_F(Physics2DTest, ASleeperWokenByAHitKeepsItsFrozenAxisAndOldWritesStayOld) {
  Sand({Rect(-10, -5, 10, 0)});
  GameObject* sleeper = Ball("Sleeper", {2, 0.5f});
  auto* rb = sleeper->GetComponent<Rigidbody2D>();
  rb->constraints = RigidbodyConstraints2D::FreezePositionX;
  Physics2D::Raycast({0, 9}, {0, -1});  // builds the body
  rb->Sleep();                          // asleep from the start, resting where it was placed
  GameObject* block = engine.CreateGameObject("Block");
  block->transform()->set_position({-4, 0.5f, 0});
  auto* blockBody = block->AddComponent<Rigidbody2D>();
  blockBody->bodyType = RigidbodyType2D::Static;
  block->AddComponent<BoxCollider2D>();
  engine.RunFrames(60);
  ASSERT_TRUE(rb->IsSleeping());
  blockBody->set_velocity({5, 0});  // written while static: Box2D keeps a static body still
  // Lets the velocity written to the static block pass through a step, so that it counts as old by
  // the time the type changes.
  engine.RunFrames(2);

  // Offset by 0.3, the balls meet when their centres are 1 apart, with the hitter about 0.95 above
  // the sleeper. It has then fallen about 1.55 m and moves at roughly 5.5 m/s, inside the limits
  // below. The offset also makes the hit push sideways, which tests the frozen axis.
  GameObject* hitter = Ball("Hitter", {2.3f, 3});
  engine.RunFrames(60);
  EXPECT_EQ(Count("Sleeper.CollisionEnter(Hitter)"), 1);
  const auto& hit = sleeper->GetComponent<ContactLog2D>()->last;
  EXPECT_LT(hit.relativeVelocity.y, -5.1f) << "the hitter fell 1.5 m onto a body at rest";
  EXPECT_GT(hit.relativeVelocity.y, -5.9f);
  EXPECT_FLOAT_EQ(sleeper->transform()->position().x, 2.0f) << "knocked sideways, held on x";
  EXPECT_NE(hitter->transform()->position().x, 2.3f);

  blockBody->bodyType = RigidbodyType2D::Dynamic;
  engine.Frame();
  EXPECT_NEAR(blockBody->velocity().x, 0.0f, 1e-4f) << "the write belonged to the static body";
}

// Changes waiting for the next step belong to the body or collider: one that leaves the world first takes
// them with it, and one that comes back brings its current values.
TEST_F(Physics2DTest, ChangesOfABodyThatLeavesBeforeTheStepGoWithIt) {
  Sand({Rect(-10, -5, 10, 0)});
  GameObject* gone = Ball("Gone", {-3, 0.5f});
  GameObject* back = Ball("Back", {3, 0.5f});
  engine.RunFrames(40);
  const int bodies = world().bodyCount();
  // Leaves a field change, a move and a collider change waiting on both bodies, so that removing
  // them has pending work of each sort to deal with.
  for (GameObject* b : {gone, back}) {
    b->GetComponent<Rigidbody2D>()->mass = 3;
    b->GetComponent<Rigidbody2D>()->MovePosition({0, 4});
    b->GetComponent<CircleCollider2D>()->radius = 1;
  }
  Destroy(gone);
  back->SetActive(false);
  engine.Frame();
  EXPECT_EQ(world().bodyCount(), bodies - 2);
  back->SetActive(true);
  engine.Frame();
  // The returning ball is built again, while the destroyed one stays away.
  EXPECT_EQ(world().bodyCount(), bodies - 1);
  EXPECT_NEAR(RestingScene::Reach(back), 1.0f, 0.01f) << "built with the radius it has now";
  // An impulse of 6 on a mass of 3 gives 2 m/s, so the mass written just before the ball was
  // switched off is the one in use.
  back->GetComponent<Rigidbody2D>()->AddForce({6, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(back->GetComponent<Rigidbody2D>()->velocity().x, 2.0f, 1e-3f) << "and its mass";
}

}  // namespace

// Registers the test's own component types; the empty bodies mean that no fields are offered to
// scene data.
WR_LOCAL_COMPONENT(ContactLog2D, ) {}
WR_LOCAL_COMPONENT(Pit, ) {}
