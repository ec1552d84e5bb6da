/*
 * Feeds raw key, pointer and axis events into InputFeed and checks the per-frame state that Input
 * reports from them. Events come first and the next engine.Frame() makes them visible, so each
 * expectation follows a frame. The feed is reached through static calls and does not belong to the
 * engine, so the fixture resets it before and after each test. Key name lookup is checked without
 * an engine.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

using namespace wr;

namespace {

struct InputTest : ::testing::Test {
  void SetUp() override { InputFeed::Reset(); }
  void TearDown() override { InputFeed::Reset(); }
  Engine engine{std::make_unique<ManualClock>(0.02)};
};

TEST_F(InputTest, EdgesLastOneFrameAndHeldKeysDriveTheAxes) {
  InputFeed::KeyDown(KeyCode::RightArrow);
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  engine.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::RightArrow)) << "went-down lasts one frame";
  EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
  InputFeed::KeyDown(KeyCode::A);
  // The right arrow is still held, so its +1 and the -1 of A add up to 0.
  engine.Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0) << "left and right cancel";
  InputFeed::SetAxis("Horizontal", -0.5f);
  engine.Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f) << "a set axis wins over the keys";
  // The override has to be cleared as well as the keys released, or the axis would stay at -0.5
  // below.
  InputFeed::ClearAxis("Horizontal");
  InputFeed::KeyUp(KeyCode::RightArrow);
  InputFeed::KeyUp(KeyCode::A);
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, AKeyTappedBetweenTwoFramesIsStillSeen) {
  InputFeed::KeyDown(KeyCode::L);
  InputFeed::KeyUp(KeyCode::L);
  // Both events fall into one frame, so both edges are reported while the key already counts as
  // released.
  engine.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::L));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::L));
  EXPECT_FALSE(Input::GetKey(KeyCode::L));
}

TEST_F(InputTest, PointerBecomesOneTouchWithPhases) {
  InputFeed::PointerDown({100, 200});
  engine.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  InputFeed::PointerMove({130, 200});
  engine.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is measured against the previous frame's position: 130 - 100 = 30.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 0}));
  engine.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  InputFeed::PointerUp();
  // The ended touch stays readable for this one frame and leaves the count on the next.
  engine.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  engine.Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(KeyNames, ScriptNamesMapToKeys) {
  EXPECT_EQ(KeyFromName("L"), KeyCode::L);
  EXPECT_EQ(KeyFromName("l"), KeyCode::L);
  EXPECT_EQ(KeyFromName("LeftArrow"), KeyCode::LeftArrow);
  EXPECT_EQ(KeyFromName("7"), KeyCode::Alpha7);
  EXPECT_EQ(KeyFromName("Jump"), KeyCode::None);
}

}  // namespace
