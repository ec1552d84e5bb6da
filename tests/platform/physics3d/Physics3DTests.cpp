/*
 * Drives 3D scenes through the engine and checks motion, contact callbacks, ray hits and the
 * world's counts of objects and pairs. The manual clock adds 0.02 s per frame, so at normal time
 * scale a frame is one step, and expected distances follow from speed times frames. Recorder
 * components write callbacks to a shared journal, which tests compare whole, count by entry or
 * replay in order. Small helper components act from inside the loop: they drive, teleport, remove
 * and spawn bodies, or step the world again in the middle of a callback. Several tests first let
 * bodies fall asleep, because a change made after quiet steps must still reach the simulation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/CapsuleCollider.h"
#include "platform/physics3d/Collision.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/PhysicsWorld3D.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"
#include "tests/platform/physics_common/ContactJournal.h"

using namespace wr;
using namespace wr::physics_test;

namespace {

// Writes every contact callback as "Self.Kind(Other)".
class ContactLog : public ContactRecorder<Collider, Collision> {
 public:
  void OnTriggerEnter(Collider* o) override { Note("TriggerEnter", o); }
  void OnTriggerExit(Collider* o) override { Note("TriggerExit", o); }
  // Goes through a different recorder call than the other three, as tests read the contact points
  // and relative velocity back through `last`.
  void OnCollisionEnter(const Collision& c) override { NoteEnter(c); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider); }
};

// Sets the body's velocity in every physics step, keeping the vertical part that gravity gives it.
class Driver : public Component {
 public:
  // The y part is ignored; see FixedUpdate.
  Vector3 speed{0, 0, 0};
  // Runs ahead of the physics step, so the speed already holds in the step that follows. The
  // vertical velocity is read back each time; writing a fixed value instead would wipe out what
  // gravity has built up.
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody>();
    rb->set_velocity({speed.x, rb->velocity().y, speed.z});
  }
};

const Vector3 kDown{0, -1, 0};

// Holds one engine per test and helpers for the two most used objects. Tests that need a different
// setup in each pass of a loop make their own engine instead of using this fixture.
class Physics3DTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }

  // A static box whose top face is at y = 0.
  GameObject* Ground(const char* name = "Ground") {
    GameObject* g = engine.CreateGameObject(name);
    g->transform()->set_position({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {40, 1, 400};
    g->AddComponent<ContactLog>();
    return g;
  }
  // Rotation is frozen and friction is zero, so the ball slides without losing speed or starting
  // to roll. That is what lets the tests demand exact distances.
  GameObject* Ball(const char* name, const Vector3& pos, float radius = 0.5f) {
    GameObject* b = engine.CreateGameObject(name);
    b->transform()->set_position(pos);
    b->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
    auto* c = b->AddComponent<SphereCollider>();
    c->radius = radius;
    c->friction = 0;
    b->AddComponent<ContactLog>();
    return b;
  }
  PhysicsWorld3D& world() { return PhysicsWorld3D::Get(); }

  Engine engine{std::make_unique<ManualClock>(0.02)};  // one physics step per frame
};

TEST(Physics3D, BodyLandsOnTheGroundAndTheDownwardRayFindsItOnlyWhenResting) {
  struct Case {
    const char* shape;
    // Also the height at which the centre should come to rest, since the ground's top is at y = 0.
    float half;  // half the body's height in world units
  };
  for (const Case& k :
       {Case{"box", 0.5f}, Case{"sphere", 0.5f}, Case{"capsule", 0.8f}, Case{"scaled", 1.0f}}) {
    SCOPED_TRACE(k.shape);
    Journal().clear();
    Engine engine{std::make_unique<ManualClock>(0.02)};
    GameObject* ground = engine.CreateGameObject("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    auto* groundCollider = ground->AddComponent<BoxCollider>();
    groundCollider->size = {20, 1, 20};
    ground->AddComponent<ContactLog>();

    GameObject* holder = engine.CreateGameObject("Holder");
    // The body hangs under a holder so that the "scaled" case can change its world size through
    // the parent alone.
    GameObject* body = engine.CreateGameObject("Body", holder->transform());
    body->transform()->set_localPosition({0, 3, 0});
    body->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
    if (std::string(k.shape) == "box") {
      body->AddComponent<BoxCollider>();
    } else if (std::string(k.shape) == "capsule") {
      auto* c = body->AddComponent<CapsuleCollider>();
      c->radius = 0.3f;
      // The height includes the round ends, so half of 1.6 is the 0.8 expected for this shape.
      c->height = 1.6f;
    } else {
      body->AddComponent<SphereCollider>();
      if (std::string(k.shape) == "scaled") {
        holder->transform()->set_localScale({2, 2, 2});  // radius 0.5 becomes 1 in the world
        // Under a parent scale of 2 a local height of 1.5 is 3 in the world, so the scaled sphere
        // starts as high as the other shapes.
        body->transform()->set_localPosition({0, 1.5f, 0});
      }
    }
    body->AddComponent<ContactLog>();
    Transform* t = body->transform();
    // Measured from the centre, the ray goes 0.01 past the body's own underside: enough to touch
    // the ground at rest, too short in the air.
    const float reach = k.half + 0.01f;

    engine.Frame();
    EXPECT_FALSE(Physics::Raycast(t->position(), kDown, reach)) << "high in the air";
    // The longest drop, from 3 to 0.5, takes about 0.7 s of these 2 s, so the body is at rest when
    // it is measured.
    engine.RunFrames(100);

    EXPECT_NEAR(t->position().y, k.half, 0.01f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(t->position(), kDown, reach, &hit));
    EXPECT_EQ(hit.collider, groundCollider) << "the body's own collider holds the origin and is not hit";
    EXPECT_NEAR(hit.distance, k.half, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_EQ(hit.transform, ground->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    // Starting 0.02 higher, the same ray ends about 0.01 above the ground.
    EXPECT_FALSE(Physics::Raycast(t->position() + Vector3{0, 0.02f, 0}, kDown, reach)) << "just above";

    // The whole journal is compared, so this also proves that resting for the remaining frames
    // adds no second enter and no exit. The ground was made first and is told first.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Ground.CollisionEnter(Body)", "Body.CollisionEnter(Ground)"}));
    const Collision& c = body->GetComponent<ContactLog>()->last;
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f) << "normals point from the other side to this one";
    EXPECT_GT(c.relativeVelocity.y, 1.0f) << "the ground, seen from the falling body, comes up";
    EXPECT_EQ(c.rigidbody, nullptr);
  }
}

TEST_F(Physics3DTest, VelocitySetEveryStepMovesTheBodyByExactlyThatSpeedWhileGravityActsOnY) {
  Ground();
  GameObject* ball = Ball("Ball", {0, 2, 0});
  ball->AddComponent<Driver>()->speed = {0, 0, 5};
  Transform* t = ball->transform();
  float z = t->position().z;
  for (int step = 1; step <= 100; ++step) {
    engine.Frame();
    // Measured per step: 5 m/s over 0.02 s is 0.1. A total over the whole run could hide a single
    // step that was lost or doubled, for example at the landing.
    ASSERT_NEAR(t->position().z - z, 5 * 0.02f, 1e-4f) << "step " << step;
    z = t->position().z;
    if (step == 10) {
      // Ten steps are 0.2 s of free fall, giving about -1.96 m/s. The ball falls 1.5 m before
      // landing, which takes about 0.55 s, so the ground has not acted yet.
      EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -9.81f * 0.2f, 1e-3f);
    }
  }
  EXPECT_NEAR(t->position().y, 0.5f, 0.01f) << "landed and kept running on the ground";
  EXPECT_NEAR(t->position().x, 0.0f, 1e-5f);
}

// A body turns by its spin; one that does not spin (free to turn or not) moves by its velocity and keeps
// its rotation to the bit.
TEST_F(Physics3DTest, BodiesTurnByTheirSpinAndOtherwiseOnlyMove) {
  struct Case {
    const char* name;
    int constraints;
    Vector3 spin;  // radians per second
    float yawAfterHalfASecond;
  };
  const Case cases[] = {
      {"spinning", RigidbodyConstraints::None, {0, glm::pi<float>(), 0}, 90},
      {"free, not spinning", RigidbodyConstraints::None, {0, 0, 0}, 0},
      {"frozen", RigidbodyConstraints::FreezeRotation, {0, 0, 0}, 0},
  };
  // A tilted start makes the exact comparison below meaningful: recomputing such a rotation would
  // be likely to change its last bits, while the identity might come through unchanged.
  const Quaternion start = glm::angleAxis(0.5f, glm::normalize(Vector3{1, 2, 3}));
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* box = engine.CreateGameObject(c.name);
    // Boxes of earlier cases stay in the world, so each new one is placed 10 further along x, out
    // of reach of the others.
    box->transform()->SetPositionAndRotation({x += 10, 5, 0}, start);
    box->AddComponent<BoxCollider>()->size = {1, 2, 3};
    auto* rb = box->AddComponent<Rigidbody>();
    // Without gravity and angular damping nothing but the given velocities changes the pose.
    rb->useGravity = false;
    rb->angularDrag = 0;
    rb->constraints = c.constraints;
    engine.Frame();
    rb->set_velocity({1, 0, 2});
    rb->set_angularVelocity(c.spin);
    const Vector3 from = box->transform()->position();
    // Half a second: 1 m/s covers 0.5 in x, 2 m/s covers 1.0 in z, and pi radians per second turn
    // the box by 90 degrees.
    engine.RunFrames(25);
    const Vector3 moved = box->transform()->position() - from;
    EXPECT_NEAR(moved.x, 0.5f, 1e-4f);
    EXPECT_NEAR(moved.z, 1.0f, 1e-4f);
    // Takes the start rotation out, leaving just the turn made since; its angle is independent of
    // the tilted start.
    const Quaternion turn = box->transform()->rotation() * glm::inverse(start);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), c.yawAfterHalfASecond, 0.5f);
    if (c.yawAfterHalfASecond == 0) {
      const Quaternion now = box->transform()->rotation();
      // Compares bits, not closeness, because rounding that creeps in a little per step would stay
      // below a tolerance for a long time.
      EXPECT_TRUE(now.x == start.x && now.y == start.y && now.z == start.z && now.w == start.w);
    }
  }
}

TEST_F(Physics3DTest, TriggerReportsEnterOnceAndExitOnceForABodyPassingThroughAndDoesNotPushIt) {
  GameObject* gate = engine.CreateGameObject("Gate");
  gate->transform()->set_position({0, 1, 5});
  auto* box = gate->AddComponent<BoxCollider>();
  // The gate covers z from 4 to 6, so a ball of radius 0.5 enters at about z = 3.5 and is out
  // again at about 6.5, well before the run ends at z = 10.
  box->size = {2, 2, 2};
  box->isTrigger = true;
  gate->AddComponent<ContactLog>();
  GameObject* ball = Ball("Ball", {0, 1, 0});
  ball->GetComponent<Rigidbody>()->useGravity = false;
  ball->AddComponent<Driver>()->speed = {0, 0, 5};

  engine.RunFrames(100);

  // The gate was made first, so it hears first.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Gate.TriggerEnter(Ball)", "Ball.TriggerEnter(Gate)",
                                                 "Gate.TriggerExit(Ball)", "Ball.TriggerExit(Gate)"}));
  // 100 steps of 0.1 each: the ball arrives exactly as far as it would with no gate in its way.
  EXPECT_NEAR(ball->transform()->position().z, 10.0f, 1e-3f);
  EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-5f);
}

// A table of which pairs report at all and as what. In these rows two solid colliders collide only
// if one body is dynamic, while a trigger reports as soon as either side has a Rigidbody.
TEST(Physics3D, PairRulesFollowRigidbodiesAndTriggers) {
  enum Kind { Static, Kinematic, Dynamic };
  struct Side {
    Kind kind;
    bool trigger;
  };
  struct Case {
    const char* what;
    Side a, b;
    const char* expected;  // the callback A gets, or "" for none
  };
  const Case cases[] = {
      {"kinematic head in static food", {Kinematic, false}, {Static, true}, "TriggerEnter"},
      {"kinematic trigger on kinematic", {Kinematic, true}, {Kinematic, false}, "TriggerEnter"},
      {"dynamic trigger on static wall", {Dynamic, true}, {Static, false}, "TriggerEnter"},
      {"dynamic on kinematic", {Dynamic, false}, {Kinematic, false}, "CollisionEnter"},
      {"static trigger on static wall", {Static, true}, {Static, false}, ""},
      {"kinematic on static wall", {Kinematic, false}, {Static, false}, ""},
      {"kinematic on kinematic", {Kinematic, false}, {Kinematic, false}, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Journal().clear();
    Engine engine{std::make_unique<ManualClock>(0.02)};
    // Without gravity the pieces stay where they were placed. Set after the engine is made, so
    // that it reaches this pass's world.
    Physics::set_gravity({0, 0, 0});
    auto make = [&](const char* name, Side s, float x) {
      GameObject* go = engine.CreateGameObject(name);
      go->transform()->set_position({x, 0, 0});
      // Static means that no Rigidbody is added; the other two kinds differ just in isKinematic.
      if (s.kind != Static) go->AddComponent<Rigidbody>()->isKinematic = s.kind == Kinematic;
      go->AddComponent<BoxCollider>()->isTrigger = s.trigger;
      go->AddComponent<ContactLog>();
    };
    make("A", k.a, 0);
    // Half a unit apart, the two boxes overlap from the start, so a single frame is enough to
    // report the pair.
    make("B", k.b, 0.5f);
    engine.Frame();
    // An empty string begins with its terminating zero, which reads as false here.
    if (*k.expected) {
      // A comes first because it was created first; both sides must get the same kind of callback.
      EXPECT_EQ(Journal(), (std::vector<std::string>{std::string("A.") + k.expected + "(B)",
                                                     std::string("B.") + k.expected + "(A)"}));
    } else {
      EXPECT_TRUE(Journal().empty()) << Journal().front();
    }
  }
}

TEST(Physics3D, LayerEightPairSwitchLetsTwoLayerEightBodiesPassWhileBothStillHitTheGround) {
  for (bool ignore : {true, false}) {
    SCOPED_TRACE(ignore ? "switched off" : "switched on");
    Journal().clear();
    Engine engine{std::make_unique<ManualClock>(0.02)};
    GameObject* ground = engine.CreateGameObject("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {40, 1, 40};
    Physics::IgnoreLayerCollision(8, 8, ignore);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(8, 8), ignore);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 0));
    auto make = [&](const char* name, float x, float vx) {
      GameObject* go = engine.CreateGameObject(name);
      go->set_layer(8);
      go->transform()->set_position({x, 0.5f, 0});
      go->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
      go->AddComponent<SphereCollider>()->friction = 0;
      go->AddComponent<ContactLog>();
      go->AddComponent<Driver>()->speed = {vx, 0, 0};
      return go->transform();
    };
    // The balls start 4 apart and close at 6 m/s. With radius 0.5 each, they touch after 3 units,
    // or 0.5 s. If they pass through, A is near x = 4 and B near x = -4 after 2 s.
    Transform* a = make("A", -2, 3);
    Transform* b = make("B", 2, -3);
    engine.RunFrames(100);

    EXPECT_EQ(Count("A.CollisionEnter(Ground)"), 1);
    EXPECT_EQ(Count("B.CollisionEnter(Ground)"), 1);
    EXPECT_NEAR(a->position().y, 0.5f, 0.01f);
    EXPECT_NEAR(b->position().y, 0.5f, 0.01f);
    if (ignore) {
      EXPECT_GT(a->position().x, b->position().x) << "passed through each other";
      // Looks for the other ball's name in any kind of callback, so a stray trigger or exit
      // between the two would be caught as well.
      EXPECT_EQ(CountContaining("(B)") + CountContaining("(A)"), 0);
    } else {
      EXPECT_LT(a->position().x, b->position().x);
      EXPECT_EQ(Count("A.CollisionEnter(B)"), 1);
    }
  }
  Engine engine{std::make_unique<ManualClock>(0.02)};
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8)) << "the switches belong to the engine's world";
  Physics::IgnoreLayerCollision(3, 5);
  // Read with the layers swapped: the switch belongs to the pair, not to an order. Leaving out the
  // third argument means ignore.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 3));
}

TEST_F(Physics3DTest, LayerSwitchesTakeLayers0To31AndRefuseOthersWithAnError) {
  ExpectLayerSwitchesTake0To31([](int a, int b, bool on) { Physics::IgnoreLayerCollision(a, b, on); },
                               [](int a, int b) { return Physics::GetIgnoreLayerCollision(a, b); });
}

TEST_F(Physics3DTest, SwitchingAnObjectOffDropsItsContactsWithoutExitsAndSwitchingOnBringsThemBack) {
  Ground();
  GameObject* zone = engine.CreateGameObject("Zone");
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->size = {4, 4, 4};
  trigger->isTrigger = true;
  zone->AddComponent<ContactLog>();
  GameObject* ball = Ball("Ball", {0, 1, 0});
  engine.RunFrames(50);
  EXPECT_EQ(Count("Ball.CollisionEnter(Ground)"), 1);
  EXPECT_EQ(Count("Ball.TriggerEnter(Zone)"), 1);
  // One pair with the ground and one with the zone. Zone and ground overlap too, but neither has a
  // Rigidbody, so they do not count.
  EXPECT_EQ(world().contactPairCount(), 2);
  const int objects = world().objectCount();
  EXPECT_EQ(objects, 3);

  Journal().clear();
  ball->SetActive(false);
  engine.RunFrames(10);
  // The text is streamed only on failure, when the journal holds at least one entry to show.
  EXPECT_TRUE(Journal().empty()) << Journal().front();
  EXPECT_EQ(world().contactPairCount(), 0);
  EXPECT_EQ(world().objectCount(), objects - 1);

  ball->SetActive(true);
  // The ball comes back where it was, and as its pairs were forgotten, both contacts are reported
  // as new.
  engine.RunFrames(2);
  EXPECT_EQ(Count("Ball.CollisionEnter(Ground)"), 1);
  EXPECT_EQ(Count("Zone.TriggerEnter(Ball)"), 1);
  EXPECT_EQ(world().objectCount(), objects);

  engine.Destroy(ball);
  engine.Frame();
  EXPECT_EQ(world().objectCount(), objects - 1);
  // Here the ball is destroyed while touching both others; its pairs must go with its object.
  EXPECT_EQ(world().contactPairCount(), 0);
}

// On entering, destroys or switches off the object that entered, and drops a new body in its place.
class Trap : public Component {
 public:
  bool switchOff = false;
  // Allows one catch. The new body is placed inside the same trigger and would set it off again,
  // spawning one body after another.
  bool fired = false;
  // These references turn false when their object is destroyed, so the test can look at them
  // afterwards without touching a dead object.
  Ref<GameObject> caught;
  Ref<GameObject> spawned;
  void OnTriggerEnter(Collider* other) override {
    if (fired) return;
    fired = true;
    caught = other->gameObject();
    if (switchOff)
      other->gameObject()->SetActive(false);
    else
      Destroy(other->gameObject());
    GameObject* s = Engine::Current()->CreateGameObject("Spawned");
    // `other` can still be read here in both modes: a switched-off object continues to exist, and
    // destruction waits for the end of the frame.
    s->transform()->set_position(other->transform()->position());
    s->AddComponent<Rigidbody>();
    s->AddComponent<SphereCollider>();
    s->AddComponent<ContactLog>();
    spawned = s;
  }
};

TEST(Physics3D, ContactHandlerDestroyingOrSwitchingOffTheOtherObjectIsSafe) {
  for (bool switchOff : {false, true}) {
    SCOPED_TRACE(switchOff ? "switched off" : "destroyed");
    Journal().clear();
    Engine engine{std::make_unique<ManualClock>(0.02)};
    GameObject* ground = engine.CreateGameObject("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
    ground->AddComponent<ContactLog>();
    GameObject* trapObject = engine.CreateGameObject("Trap");  // made first: its side is told first
    trapObject->transform()->set_position({0, 2, 0});
    trapObject->AddComponent<BoxCollider>()->isTrigger = true;
    auto* trap = trapObject->AddComponent<Trap>();
    trap->switchOff = switchOff;
    GameObject* ball = engine.CreateGameObject("Ball");
    ball->transform()->set_position({0, 4, 0});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<ContactLog>();
    // Lets the test ask after the run whether the ball still exists.
    Ref<GameObject> ballRef = ball;

    engine.RunFrames(100);

    EXPECT_TRUE(trap->fired);
    if (switchOff) {
      EXPECT_EQ(Count("Ball.TriggerEnter(Trap)"), 0) << "a switched-off object hears nothing more";
      EXPECT_TRUE(ballRef);
      EXPECT_EQ(trap->caught, ballRef);
    } else {
      EXPECT_EQ(Count("Ball.TriggerEnter(Trap)"), 1) << "destruction waits for the end of the frame";
      EXPECT_FALSE(ballRef);
      EXPECT_FALSE(trap->caught);
    }
    // Neither way of removal reports an exit: the pair disappears together with the ball.
    EXPECT_EQ(CountContaining("Ball.TriggerExit"), 0);
    ASSERT_TRUE(trap->spawned);
    // The body is created while the step's contacts are being handed out, yet it must fall, land
    // and report like any other.
    EXPECT_EQ(Count("Spawned.CollisionEnter(Ground)"), 1) << "a body made inside a handler simulates";
    EXPECT_NEAR(trap->spawned->transform()->position().y, 0.5f, 0.01f);
    // The ball is missing from the count in both modes, whether destroyed or merely switched off.
    EXPECT_EQ(PhysicsWorld3D::Get().objectCount(), 3);  // ground, trap, spawned
  }
}

// Slides the body sideways and turns it once, like the head's steering does between steps.
class Slider : public Component {
 public:
  int frame = 0;
  void Update() override {
    // Acts in the fifth frame alone, so there are steps both before and after the jump.
    if (++frame != 5) return;
    transform()->set_position(transform()->position() + Vector3{3, 0, 0});
    transform()->set_rotation(Quat::Euler(0, 20, 0));
  }
};

// A pose written to a transform must move the body without being treated as motion. The second
// half tests the opposite request, a kinematic move, which is meant to produce a velocity.
TEST_F(Physics3DTest, TransformsWrittenByGameCodeArePushedIntoTheBodyKeepingItsVelocity) {
  GameObject* ball = Ball("Ball", {0, 1, 0});
  ball->GetComponent<Rigidbody>()->useGravity = false;
  ball->GetComponent<Rigidbody>()->set_velocity({0, 0, 5});
  ball->AddComponent<Slider>();
  engine.RunFrames(10);
  const Vector3 p = ball->transform()->position();
  EXPECT_NEAR(p.x, 3.0f, 1e-4f);
  // Ten steps at 5 m/s give 1.0 in z, the same as without the jump, so the teleport cost neither a
  // step nor any speed.
  EXPECT_NEAR(p.z, 10 * 0.1f, 1e-4f);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().z, 5.0f, 1e-4f);
  // The ball's constraints freeze rotation in the simulation, but a rotation written to the
  // transform still applies.
  EXPECT_NEAR(ball->transform()->eulerAngles().y, 20.0f, 1e-2f);

  // A kinematic body sweeps to a MovePosition target and takes the velocity of that move.
  GameObject* pusher = engine.CreateGameObject("Pusher");
  auto* rb = pusher->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  pusher->AddComponent<BoxCollider>();
  // One frame brings the pusher into the world before it is asked to move.
  engine.Frame();
  rb->MovePosition({0, 0, 0.1f});
  engine.Frame();
  EXPECT_NEAR(pusher->transform()->position().z, 0.1f, 1e-5f);
  // The move covers 0.1 in one 0.02 s step, which is 5 m/s.
  EXPECT_NEAR(rb->velocity().z, 5.0f, 1e-3f);
}

TEST_F(Physics3DTest, StepsFollowTheTimeScale) {
  GameObject* ball = Ball("Ball", {0, 50, 0});
  auto* rb = ball->GetComponent<Rigidbody>();
  Time::set_timeScale(0);
  // At time scale 0 frames go by without a fixed step, so the ball may not fall at all and the
  // height is compared exactly.
  engine.RunFrames(10);
  EXPECT_EQ(ball->transform()->position().y, 50.0f);
  Time::set_timeScale(2);
  engine.RunFrames(5);
  // Five frames at double speed make ten steps of 0.02 s, giving about -1.96 m/s. The step length
  // stays the same and the number of steps grows.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f * 10, 1e-3f) << "two fixed steps per frame";
}

TEST_F(Physics3DTest, ChangedValuesAndRemovedGroundReachTheSimulation) {
  GameObject* ground = Ground();
  GameObject* ball = Ball("Ball", {0, 1, 0});
  engine.RunFrames(50);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.01f);
  const int objects = world().objectCount();

  ball->GetComponent<SphereCollider>()->radius = 1;
  engine.RunFrames(50);
  // The larger sphere starts partly inside the ground and has to be pushed up until its centre is
  // one radius above it.
  EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.01f);
  ball->transform()->set_localScale({0.5f, 0.5f, 0.5f});
  engine.RunFrames(50);
  // The radius of 1 is halved by the scale, so the resting height returns to 0.5.
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.01f);
  EXPECT_EQ(world().objectCount(), objects) << "rebuilt, not added";

  // Time for the ball to fall asleep, which the next part needs: taking away its support has to
  // wake it.
  engine.RunFrames(150);
  EXPECT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
  ground->SetActive(false);
  // Half a second of free fall is about 1.2 m, which takes the ball from 0.5 to roughly -0.75.
  engine.RunFrames(25);
  EXPECT_LT(ball->transform()->position().y, -0.5f) << "a sleeping body falls once its ground goes";

  // Applied in mid-fall, this replaces the rotation constraint. The ball has downward speed at
  // this moment, and the exact comparison below demands that none of it moves the ball any more.
  ball->GetComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezePositionY;
  const float y = ball->transform()->position().y;
  engine.RunFrames(10);
  EXPECT_EQ(ball->transform()->position().y, y);
}

// Once nothing moves, a step has no poses to pass on. A transform written from outside and a
// change of parent must still be picked up by the very next step.
TEST_F(Physics3DTest, AfterStepsWhereNothingMovedAMoveOrANewParentStillReachesTheSimulation) {
  Ground();
  GameObject* ball = Ball("Ball", {0, 1, 0});
  GameObject* bumper = engine.CreateGameObject("Bumper");
  bumper->transform()->set_position({10, 0.5f, 0});
  bumper->AddComponent<BoxCollider>();
  engine.RunFrames(200);
  auto* rb = ball->GetComponent<Rigidbody>();
  ASSERT_TRUE(rb->IsSleeping());
  engine.RunFrames(5);  // quiet steps: no pose changes anywhere
  // Taken while the bumper still has an object of its own, for comparison after it is put under
  // the ball.
  const int objects = world().objectCount();

  ball->transform()->set_position({3, 0.5f, 0});
  engine.Frame();
  // Reads the position from the rigidbody rather than the transform, which shows that the written
  // pose arrived in the simulation.
  EXPECT_NEAR(rb->position().x, 3.0f, 1e-5f);
  engine.RunFrames(200);
  ASSERT_TRUE(rb->IsSleeping());

  // A static collider put under the sleeping body becomes a part of it.
  bumper->transform()->SetParent(ball->transform());
  engine.Frame();
  EXPECT_EQ(world().objectCount(), objects - 1) << "the bumper's own object went into the body's shape";
  EXPECT_EQ(bumper->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
}

// Steps the world once more from inside a contact handler, as a handler that fast-forwards would.
class Restepper : public Component {
 public:
  int enters = 0;
  int contacts = 0;
  Vector3 normal{0, 0, 0};
  void OnCollisionEnter(const Collision& c) override {
    ++enters;
    // The contact data is copied out before the nested step, which handles contacts of its own.
    contacts = c.contactCount();
    if (contacts > 0) normal = c.GetContact(0).normal;
    // Steps on the first enter alone; an enter reported during the nested step finds the counter
    // at 2 and does not step again.
    if (enters == 1) PhysicsWorld3D::Get().OnPhysicsStep(Engine::kFixedDeltaTime);
  }
};

TEST_F(Physics3DTest, AHandlerSteppingTheWorldAgainLeavesTheOuterStepsEventsIntact) {
  Ground();
  // Both balls start 0.05 above their resting height and fall alike, so they land in the same
  // step, about five steps in. Then the list of events being delivered holds B's enter when A's
  // handler steps the world again.
  GameObject* a = Ball("A", {-3, 0.55f, 0});
  GameObject* b = Ball("B", {3, 0.55f, 0});
  auto* ra = a->AddComponent<Restepper>();
  auto* rbB = b->AddComponent<Restepper>();
  engine.RunFrames(10);
  // Both balls touched down in the same step: A's handler stepped again, and B still heard its enter
  // with its own contact points.
  EXPECT_EQ(ra->enters, 1);
  // Exactly one: the nested step may neither swallow the enter still waiting for B nor report it a
  // second time.
  EXPECT_EQ(rbB->enters, 1);
  EXPECT_GT(rbB->contacts, 0);
  EXPECT_NEAR(rbB->normal.y, 1.0f, 1e-3f);
  EXPECT_EQ(Count("Ground.CollisionEnter(A)"), 1);
  EXPECT_EQ(Count("Ground.CollisionEnter(B)"), 1);
}

TEST_F(Physics3DTest, SceneDataBuildsBodiesFromRegisteredFields) {
  const Json doc = Json::parse(R"({"objects": [
    {"name": "Floor", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
    {"name": "Part", "layer": 8, "position": [0, 2, 0],
     "components": [{"type": "Rigidbody", "mass": 2, "constraints": 112},
                    {"type": "CapsuleCollider", "radius": 0.25, "height": 1, "direction": 2, "friction": 0}]}
  ]})");
  std::string error;
  ASSERT_TRUE(LoadSceneJson(engine, doc, "test", error)) << error;
  GameObject* part = engine.Find("Part");
  ASSERT_NE(part, nullptr);
  // Shows that the number 112 in the scene text is the same as the FreezeRotation constant.
  EXPECT_EQ(part->GetComponent<Rigidbody>()->constraints, RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(part->GetComponent<CapsuleCollider>()->attachedRigidbody(), part->GetComponent<Rigidbody>());
  engine.RunFrames(60);
  // Lying down, the capsule rests at its radius of 0.25; standing upright with height 1 it would
  // rest at 0.5.
  EXPECT_NEAR(part->transform()->position().y, 0.25f, 0.01f) << "lying capsule along z";
  RaycastHit hit;
  // At z = 0.4 the ray is beyond the radius but within the half length of 0.5, so it can hit the
  // capsule only if that lies along z.
  EXPECT_TRUE(Physics::Raycast({0, 5, 0.4f}, kDown, 10, &hit));
  EXPECT_EQ(hit.collider, part->GetComponent<CapsuleCollider>());
  // The mask clears bit 8 for the capsule and bit 0 for the floor, so nothing is left to hit.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0.4f}, kDown, 10, nullptr, ~(1 << 8) & ~1)) << "layer mask";
}

}  // namespace

WR_LOCAL_COMPONENT(ContactLog, ) {}
WR_LOCAL_COMPONENT(Driver, t) {
  // Makes the speed known by name to the type registry, the way scene data reaches fields.
  t.field("speed", &Driver::speed);
}
WR_LOCAL_COMPONENT(Trap, ) {}
WR_LOCAL_COMPONENT(Slider, ) {}
WR_LOCAL_COMPONENT(Restepper, ) {}

// The world compares collider and body values only after a write: every kind of write made after
// quiet steps (the ball asleep on the ground, nothing moving) must still reach the next steps.
TEST(Physics3D, EveryKindOfValueWrittenAfterQuietStepsReachesTheSimulation) {
  // Each row makes one kind of change to a sleeping ball or its ground and names the height at
  // which the ball should end up.
  struct Case {
    const char* what;
    std::function<void(GameObject& ball, GameObject& ground)> write;
    float expectedY;  // of the ball after the write and 100 more steps; NAN: below the ground
  };
  const Case cases[] = {
      {"sphere radius", [](GameObject& b, GameObject&) { b.GetComponent<SphereCollider>()->radius = 1; },
       1.0f},
      {"collider centre",
       [](GameObject& b, GameObject&) {
         // Moving the sphere 1 up inside its body means that the body has to sink by 1 for the
         // sphere to rest on the ground: 0.5 - 1 = -0.5.
         b.GetComponent<SphereCollider>()->center = Vector3{0, 1, 0};
       },
       -0.5f},
      {"ball becomes a trigger",
       [](GameObject& b, GameObject&) { b.GetComponent<SphereCollider>()->isTrigger = true; }, NAN},
      {"ground becomes a trigger",
       [](GameObject&, GameObject& g) { g.GetComponent<BoxCollider>()->isTrigger = true; }, NAN},
      {"ground box size",
       [](GameObject&, GameObject& g) {
         // With height 3 around y = -0.5 the ground's top rises from 0 to 1, and the ball rests
         // 0.5 above that.
         g.GetComponent<BoxCollider>()->size = Vector3{40, 3, 40};
       },
       1.5f},
      {"parent scale",
       [](GameObject& b, GameObject&) {
         // The ball has no scale of its own here; its radius doubles through the parent, which the
         // world must notice although the ball's transform was not written.
         b.transform()->parent()->set_localScale({2, 2, 2});
       },
       1.0f},
      {"layer that ignores the ground's",
       [](GameObject& b, GameObject& g) {
         Physics::IgnoreLayerCollision(8, 9);
         // Neither object is on the ignored layers until now, so the pair has to be judged again
         // from the new layers and the contact dropped.
         g.set_layer(8);
         b.set_layer(9);
       },
       NAN},
      {"gravity off, then the ground goes",
       [](GameObject& b, GameObject& g) {
         b.GetComponent<Rigidbody>()->useGravity = false;
         // With no gravity on it, the ball must stay at 0.5 after its support disappears. If the
         // first write were lost, it would fall.
         g.GetComponent<BoxCollider>()->set_enabled(false);
       },
       0.5f},
      {"kinematic, then the ground goes",
       [](GameObject& b, GameObject& g) {
         b.GetComponent<Rigidbody>()->isKinematic = true;
         g.GetComponent<BoxCollider>()->set_enabled(false);
       },
       0.5f},
      {"world gravity upwards",
       [](GameObject&, GameObject&) {
         // No object is written to at all, yet the sleeping ball has to notice the new gravity and
         // rise.
         Physics::set_gravity({0, 9.81f, 0});
       },
       5.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Engine engine{std::make_unique<ManualClock>(0.02)};
    GameObject* ground = engine.CreateGameObject("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = Vector3{40, 1, 40};
    GameObject* holder = engine.CreateGameObject("Holder");
    GameObject* ball = engine.CreateGameObject("Ball");
    ball->transform()->SetParent(holder->transform());
    // Sets the world position after the parent is attached, 0.1 above the resting height.
    ball->transform()->set_position({0, 0.6f, 0});
    ball->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
    ball->AddComponent<SphereCollider>()->friction = 0;
    engine.RunFrames(200);
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    // Quiet steps after the ball is asleep, so that the write below is the first thing to change
    // in a while.
    engine.RunFrames(5);

    k.write(*ball, *ground);
    // The value 5.0 marks the rising case, which has no resting height. After 20 frames the ball
    // has risen about 0.8 from 0.5, enough for the check against 1.0.
    engine.RunFrames(k.expectedY == 5.0f ? 20 : 100);
    const float y = ball->transform()->position().y;
    // NAN is unequal to every number, itself included, so it needs isnan and has to be tested
    // before the other comparisons.
    if (std::isnan(k.expectedY))
      EXPECT_LT(y, -1.0f);
    else if (k.expectedY == 5.0f)
      EXPECT_GT(y, 1.0f) << "rising";
    else
      EXPECT_NEAR(y, k.expectedY, 0.02f);
  }
}

// Contacts begin and end in many steps while most pairs go on: a row of balls rolls over a row of
// ground tiles. Every ball meets every tile; for each pair the callbacks alternate enter, exit, enter…
// (a ball may hop at a seam); the pairs left open are exactly those the world still counts.
TEST(Physics3D, ManyPairsBeginningAndEndingInDifferentStepsReportInTurn) {
  Journal().clear();
  Engine engine{std::make_unique<ManualClock>(0.02)};
  constexpr int kTiles = 6, kBalls = 4;
  for (int i = 0; i < kTiles; ++i) {
    GameObject* tile = engine.CreateGameObject("T" + std::to_string(i));
    // The last tile is long enough to hold every ball to the end.
    const float length = i + 1 < kTiles ? 4.0f : 40.0f;
    // Tile i begins at z = 4i - 2, so the tiles join without gaps: tile 0 covers -2 to 2, and the
    // last one covers 18 to 58.
    tile->transform()->set_position({0, -0.5f, i * 4.0f - 2.0f + length / 2});
    tile->AddComponent<BoxCollider>()->size = Vector3{10, 1, length};
  }
  for (int i = 0; i < kBalls; ++i) {
    GameObject* b = engine.CreateGameObject("B" + std::to_string(i));
    // The balls run in lanes 1.5 apart with a width of 1, so they do not touch one another.
    // Different starting points and speeds make them cross the seams in different steps.
    b->transform()->set_position({i * 1.5f - 2.0f, 0.5f, -1.0f - i * 0.7f});
    b->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
    b->AddComponent<SphereCollider>()->friction = 0;
    b->AddComponent<ContactLog>();
    b->AddComponent<Driver>()->speed = {0, 0, 4 + i * 0.5f};
  }
  // Returns the smallest z of the balls, that is the position of the one furthest behind, so the
  // loop below waits for the last to arrive.
  auto farthest = [&] {
    float z = 1e9f;
    for (int i = 0; i < kBalls; ++i)
      z = std::min(z, engine.Find("B" + std::to_string(i))->transform()->position().z);
    return z;
  };
  // The goal is z = 20, 2 past the last seam. The slowest ball needs 21 units at 4 m/s, about 5.3
  // s, and the limit of 400 frames allows 8 s.
  for (int frame = 0; frame < 400 && farthest() < (kTiles - 1) * 4.0f; ++frame) engine.Frame();
  ASSERT_GE(farthest(), (kTiles - 1) * 4.0f) << "every ball reached the last tile";
  engine.RunFrames(25);  // past the last seam

  int open = 0;
  for (int i = 0; i < kBalls; ++i) {
    const std::string ball = "B" + std::to_string(i);
    for (int t = 0; t < kTiles; ++t) {
      const std::string tile = "T" + std::to_string(t);
      SCOPED_TRACE(ball + " on " + tile);
      bool touching = false;
      int enters = 0;
      // Replays the journal for this one pair, tracking whether it is touching. Any enter or exit
      // out of turn fails at the entry where it happens.
      for (const auto& e : Journal()) {
        if (e == ball + ".CollisionEnter(" + tile + ")") {
          EXPECT_FALSE(touching) << "an enter while touching";
          touching = true;
          ++enters;
        } else if (e == ball + ".CollisionExit(" + tile + ")") {
          EXPECT_TRUE(touching) << "an exit without an enter";
          touching = false;
        }
      }
      EXPECT_GE(enters, 1);
      if (t + 1 < kTiles) {
        EXPECT_FALSE(touching) << "left behind";
      }
      // Adds 1 for a pair whose last entry is an enter.
      open += touching;
    }
  }
  // Compares the state rebuilt from callbacks with the world's own count; a lost exit or a
  // forgotten pair would make them differ.
  EXPECT_EQ(open, PhysicsWorld3D::Get().contactPairCount());
  // At the end each ball stands on the last tile and on nothing else.
  EXPECT_EQ(open, kBalls);
}

// A pair that goes on while one side turns into a trigger ends as a collision and begins as a trigger
// in the same step.
TEST_F(Physics3DTest, ATouchingColliderTurningIntoATriggerEndsTheCollisionAndBeginsTheTrigger) {
  GameObject* ground = Ground();
  Ball("Ball", {0, 0.5f, 0});
  engine.RunFrames(20);
  ASSERT_EQ(Count("Ball.CollisionEnter(Ground)"), 1);
  // Drops the landing, so that the counts below belong to the change of kind.
  Journal().clear();
  ground->GetComponent<BoxCollider>()->isTrigger = true;
  engine.Frame();
  EXPECT_EQ(Count("Ball.CollisionExit(Ground)"), 1);
  EXPECT_EQ(Count("Ball.TriggerEnter(Ground)"), 1);
}

// Spheres meet boxes through an exact test: a part running along a very long ground stays on top of it
// (through the general convex test it sank into a box a kilometre long).
TEST_F(Physics3DTest, ABallRunningTheLengthOfAVeryLongGroundStaysOnTop) {
  GameObject* ground = engine.CreateGameObject("Ground");
  ground->transform()->set_position({0, -0.5f, 0});
  // The box reaches from z = -500 to 500, leaving 20 units beyond both the start and the end of
  // the run.
  ground->AddComponent<BoxCollider>()->size = Vector3{20, 1, 1000};
  GameObject* ball = Ball("Ball", {0, 0.45f, -480}, 0.45f);
  ball->AddComponent<Driver>()->speed = {0, 0, 8};
  float lowest = 1;
  // The run of 960 units at 8 m/s takes 120 s, which is 6000 frames, so the limit fits the
  // distance exactly; the check for 470 leaves room for a small shortfall.
  for (int frame = 0; frame < 6000 && ball->transform()->position().z < 480; ++frame) {
    engine.Frame();
    // Keeps the lowest height of the whole run, so a brief dip anywhere along the box is caught
    // even if the ball recovers.
    lowest = std::min(lowest, ball->transform()->position().y);
  }
  EXPECT_GT(ball->transform()->position().z, 470.0f);
  EXPECT_NEAR(lowest, 0.45f, 0.01f);
}

// Layers that do not meet each other still both meet rays: the pair rule between layers is not a rule
// for queries (only the ray's own layer mask is).
TEST_F(Physics3DTest, ObjectsOfLayersThatIgnoreOthersStillStopRays) {
  GameObject* ground = Ground();
  ground->set_layer(5);
  Physics::IgnoreLayerCollision(5, 0);
  // Layer 5 now ignores the default layer and itself, so a query that used the pair rules could
  // miss the ground.
  Physics::IgnoreLayerCollision(5, 5);
  engine.Frame();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, kDown, 10, &hit));
  EXPECT_EQ(hit.collider->gameObject(), ground);
  // The mask has each bit set except the one for layer 5.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, kDown, 10, &hit, ~(1 << 5)))
      << "the ray's own mask leaves layer 5 out";
}
