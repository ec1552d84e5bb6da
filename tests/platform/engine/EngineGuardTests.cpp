// What game code may ask for in the middle of a frame: loads, failed loads and throws inside a walk
// never change the lists being walked, and every escaped exception is logged the same way.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneData.h"

using namespace wr;

namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Runs `action` in its Update (once), and notes every Update it gets.
class Actor : public Component {
 public:
  std::function<void()> action;
  void Update() override {
    Calls().push_back(name() + ".Update");
    if (auto a = std::move(action)) a();
  }
};

class GuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    engine.RegisterScene(0, "First", "", [](Engine& e) {
      for (const char* n : {"A", "B", "C"}) e.CreateGameObject(n)->AddComponent<Actor>();
    });
    engine.RegisterScene(1, "Second", "", [](Engine& e) { e.CreateGameObject("S")->AddComponent<Actor>(); });
    ASSERT_TRUE(engine.LoadSceneNow(0));
    engine.Frame();
    Calls().clear();
  }
  Actor* ActorOf(const char* name) { return engine.Find(name)->GetComponent<Actor>(); }
  Engine engine{std::make_unique<ManualClock>(0.02)};
};

TEST_F(GuardTest, ALoadAskedForAtOnceInsideAWalkWaitsForTheEndOfTheFrame) {
  Log::Capture log;
  bool returned = false;
  ActorOf("A")->action = [&] { returned = engine.LoadSceneNow(1); };
  engine.Frame();
  EXPECT_TRUE(returned);
  // B and C were still walked in that frame; the new scene came after it.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Update", "B.Update", "C.Update"}));
  EXPECT_EQ(engine.activeScene().name, "Second");
  EXPECT_EQ(engine.Find("A"), nullptr);
  EXPECT_TRUE(log.Contains("Scene 'Second' was asked to load at once inside a frame"));
  Calls().clear();
  engine.Frame();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"S.Update"}));
}

TEST_F(GuardTest, AFailedLoadInsideAWalkKeepsTheWalkIntact) {
  Log::Capture log;
  GameObject* made = nullptr;
  ActorOf("A")->action = [&] {
    // Builds an object with a component, then fails on the second one: the load is thrown away.
    std::string error;
    const auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "Made", "components": [{"type": "Thrower"}]},
      {"name": "Broken", "components": [{"type": "NoSuchType"}]}]})");
    EXPECT_FALSE(LoadSceneJson(engine, doc, "inline.json", error));
    EXPECT_NE(error.find("NoSuchType"), std::string::npos);
    made = engine.Find("Made");
  };
  engine.Frame();
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Update", "B.Update", "C.Update"}));
  Calls().clear();
  engine.Frame();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Update", "B.Update", "C.Update"}));
}

TEST_F(GuardTest, ALoadAskedForWhileASceneLoadsWaitsToo) {
  Log::Capture log;
  engine.RegisterScene(2, "Eager", "", [](Engine& e) { e.LoadSceneNow(1); });
  ASSERT_TRUE(engine.LoadSceneNow(2));
  EXPECT_EQ(engine.activeScene().name, "Eager");
  EXPECT_TRUE(log.Contains("Scene 'Second' was asked to load at once while a scene loads"));
  engine.Frame();
  EXPECT_EQ(engine.activeScene().name, "Second");
}

// Throws from each kind of call into game code.
class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("update broke"); }
  void LateUpdate() override { throw 42; }  // not an std::exception
  void Boom() { throw std::runtime_error("invoke broke"); }
};

}  // namespace

WR_LOCAL_COMPONENT(Thrower, t) {
  t.method("Boom", &Thrower::Boom);
}

namespace {

TEST_F(GuardTest, EscapedExceptionsAreLoggedOneWayAndTheFrameGoesOn) {
  Log::Capture log;
  auto* t = engine.CreateGameObject("T")->AddComponent<Thrower>();
  t->Invoke("Boom", 0);
  t->StartCoroutine([]() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
  }());
  engine.Frame();
  engine.Frame();
  EXPECT_TRUE(log.Contains("Exception in Thrower.Update on 'T': update broke"));
  EXPECT_TRUE(log.Contains("Exception in Thrower.LateUpdate on 'T': unknown exception"));
  EXPECT_TRUE(log.Contains("Exception in a routine: routine broke"));
  EXPECT_TRUE(log.Contains("invoke broke"));
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "C.Update"), 2);  // the others still run
}

// The frame walks a component only for the callbacks its type has; these must still be seen.
class WithUpdate : public Component {
 public:
  void Update() override { Calls().push_back("WithUpdate"); }
};
class Inherits : public WithUpdate {};  // its Update comes from a base that is not Component
class Hidden : public Component {
  void FixedUpdate() override { Calls().push_back("Hidden.FixedUpdate"); }  // private
};

TEST_F(GuardTest, EveryOverriddenCallbackIsWalked) {
  EXPECT_EQ(Component::FrameCallbacksOf<WithUpdate>(), kUpdateCallback);
  EXPECT_EQ(Component::FrameCallbacksOf<Inherits>(), kUpdateCallback);
  EXPECT_EQ(Component::FrameCallbacksOf<Hidden>() & kFixedUpdateCallback, kFixedUpdateCallback);
  engine.CreateGameObject("I")->AddComponent<Inherits>();
  engine.CreateGameObject("H")->AddComponent<Hidden>();
  engine.Frame();
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "WithUpdate"), 1);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Hidden.FixedUpdate"), 1);
}

TEST(EngineClock, FixedStepsStayExactOverManyFramesOfAnOddLength) {
  // 60 frames per second against a 50 per second fixed step, for a minute of game time.
  Engine engine{std::make_unique<ManualClock>(1.0 / 60.0)};
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* c = engine.CreateGameObject("C")->AddComponent<Counter>();
  engine.RunFrames(60 * 60);
  EXPECT_NEAR(c->steps, 50 * 60, 1);
  EXPECT_LT(engine.time().fixedAccumulatorMicros, Engine::kFixedStepMicros);
}

}  // namespace
