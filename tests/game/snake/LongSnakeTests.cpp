// A long snake: however it grows, every part should stay on the track and, once the chain has had time to
// string out, run about one spacing behind the one before it; on a long straight track (nothing cuts the
// snake or ends the level) and on a course.
//
// New parts start on top of the tail and spread out by following. A moving chain takes up about
// speed / spacing = 16 parts a second, so growing faster than that piles parts at the tail; each case waits
// long enough for its pile to string out before it measures the spacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "game/flow/GameHandler.h"
#include "platform/physics3d/BoxCollider.h"
#include "tests/game/snake/LevelFixture.h"

namespace {

using namespace wr;

struct Growth {
  std::string name;
  int target;        // parts in the end
  int perGrowth;     // parts added at a time (food adds two)
  int framesApart;   // frames between two growths
  int settleFrames;  // frames after the last growth before the chain is measured
};
void PrintTo(const Growth& g, std::ostream* os) {
  *os << g.name;
}

class LongSnake : public LevelFixture {
 protected:
  // Replaces the course with a long straight track of tiles, as the level benchmark does. (One huge box
  // would not do: Bullet's contacts and rays lose their precision far from a box's centre.)
  void StraightTrack() {
    engine->Destroy(GameHandler::_instance->levelObject());
    for (int i = -20; i < 20; ++i) {
      GameObject* tile = engine->CreateGameObject("Tile");
      tile->SetActive(false);  // the shape joins the world with its final size
      tile->transform()->set_position({0, -0.5f, i * 20.0f + 10});
      tile->AddComponent<BoxCollider>()->size = {20, 1, 20};
      tile->SetActive(true);
    }
  }
  void Grow(const Growth& g) {
    SnakeController& sc = Snake();
    while (sc.chainLength() < g.target) {
      sc.addBodyPart(std::min(g.perGrowth, g.target - sc.chainLength()));
      engine->RunFrames(g.framesApart);
    }
  }
  // Every part above the track, on the head's lane when the head ran straight, and behind its leader by
  // at most two spacings (and, when `minGap` > 0, by at least that much: no pile left).
  void ExpectOnTrackAndEvenlySpaced(float minGap, float maxLateral) {
    int below = 0, farApart = 0, close = 0, offLane = 0;
    float worstGap = 0, closestGap = 1e9f;
    const Vector3 head = Head().transform()->position();
    Vector3 leader = head;
    for (auto& ref : Snake().snakeBody) {
      ASSERT_TRUE(ref);
      const Vector3 p = ref->transform()->position();
      if (p.y < 0.2f) ++below;
      if (std::abs(p.x - head.x) > maxLateral) ++offLane;
      const float gap = glm::length(Vector3{p.x - leader.x, 0, p.z - leader.z});
      worstGap = std::max(worstGap, gap);
      closestGap = std::min(closestGap, gap);
      if (gap > 2 * kSpacing) ++farApart;
      if (gap < minGap) ++close;
      leader = p;
    }
    EXPECT_EQ(below, 0) << "parts below the track, of " << Snake().chainLength();
    EXPECT_EQ(offLane, 0) << "parts off the head's lane, of " << Snake().chainLength();
    EXPECT_EQ(farApart, 0) << "parts far behind their leader; the worst gap is " << worstGap;
    EXPECT_EQ(close, 0) << "parts still piled on their leader; the closest gap is " << closestGap;
  }
  static constexpr float kSpacing = 0.5f;  // where a moving chain settles
};

class LongSnakeOnStraightTrack : public LongSnake, public ::testing::WithParamInterface<Growth> {};

TEST_P(LongSnakeOnStraightTrack, StaysOnTheTrackAndEvenlySpaced) {
  StartLevel(1);
  StraightTrack();
  Play();
  engine->RunFrames(10);
  Grow(GetParam());
  engine->RunFrames(GetParam().settleFrames);
  ASSERT_GE(Snake().chainLength(), GetParam().target);
  ExpectOnTrackAndEvenlySpaced(0.8f * kSpacing, 0.05f);
}

// Growth between two frames (a scripted call, a bound control, the benchmark) is the hard case: the new
// parts take their first physics step before the frame's chase targets are handed out.
INSTANTIATE_TEST_SUITE_P(Growth, LongSnakeOnStraightTrack,
                         ::testing::Values(Growth{"AllAtOnce", 300, 300, 1, 1200},
                                           Growth{"TwoEveryFewFrames", 300, 2, 3, 600},
                                           Growth{"TenAtATime", 200, 10, 10, 600},
                                           Growth{"AsARowOfFood", 100, 2, 10, 150}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LongSnake, EatingALongRowOfFoodAtThirtyFramesASecond) {
  // Play itself: the head eats real food, two parts each, from inside a physics step; at 30 frames a second
  // some frames run two physics steps. A row of food grows the snake slower than the chain strings out.
  engine.reset();  // one engine at a time
  engine = std::make_unique<Engine>(std::make_unique<ManualClock>(1.0 / 30));
  engine->RegisterScene(1, "Level", "scenes/level.json");
  StartLevel(1);
  StraightTrack();
  for (int k = 0; k < 100; ++k) Prop("templates/props/food_red.json", {0, 0.45f, 5.0f + k * 1.6f});
  Play();
  Run(25);
  EXPECT_EQ(Snake().chainLength(), 3 + 2 * 100);
  ExpectOnTrackAndEvenlySpaced(0.8f * kSpacing, 0.05f);
}

TEST_F(LongSnake, EatingOnACourseKeepsEveryPartOnTheTrack) {
  // Two parts for a food every few frames, faster than the chain strings out, on the first level's course:
  // the pile at the tail is allowed, a part off the course or left behind is not.
  StartLevel(1);
  Play();
  engine->RunFrames(10);
  Grow({"Eating", 60, 2, 4, 0});
  engine->RunFrames(50);
  ASSERT_EQ(GameHandler::_instance->m_GameState, GameHandler::e_GameState::GamePlay);
  ExpectOnTrackAndEvenlySpaced(0, 0.05f);
}

}  // namespace
