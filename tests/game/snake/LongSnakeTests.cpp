// A long snake: however it grows, every part should stay on the track, about one spacing behind the one
// before it, on a long straight track (nothing cuts the snake or ends the level) and on a course.
//
// Disabled: an open fault. Growing at once (300, or ten at a time) keeps every part on the track; growing
// steadily, two parts every few frames as a row of food gives, does not: new parts are put on the tail
// itself and only start to move once the part ahead has moved away, so they pile up at the tail, lag
// behind and leave the track. (Run with --gtest_also_run_disabled_tests.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/flow/GameHandler.h"
#include "platform/physics3d/BoxCollider.h"
#include "tests/game/snake/LevelFixture.h"

namespace {

using namespace wr;

struct Growth {
  std::string name;
  int target;       // parts in the end
  int perGrowth;    // parts added at a time (food adds two)
  int framesApart;  // frames between two growths
};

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
  // Every part above the track and at most two spacings behind its leader.
  void ExpectOnTrackAndEvenlySpaced() {
    int below = 0, farApart = 0;
    float worstGap = 0;
    Vector3 leader = Head().transform()->position();
    for (auto& ref : Snake().snakeBody) {
      ASSERT_TRUE(ref);
      const Vector3 p = ref->transform()->position();
      if (p.y < 0.2f) ++below;
      const float gap = glm::length(Vector3{p.x - leader.x, 0, p.z - leader.z});
      worstGap = std::max(worstGap, gap);
      if (gap > 2 * kSpacing) ++farApart;
      leader = p;
    }
    EXPECT_EQ(below, 0) << "parts below the track, of " << Snake().chainLength();
    EXPECT_EQ(farApart, 0) << "parts far behind their leader; the worst gap is " << worstGap;
  }
  static constexpr float kSpacing = 0.5f;  // where a moving chain settles
};

class LongSnakeOnStraightTrack : public LongSnake, public ::testing::WithParamInterface<Growth> {};

TEST_P(LongSnakeOnStraightTrack, DISABLED_StaysOnTheTrackAndEvenlySpaced) {
  StartLevel(1);
  StraightTrack();
  Play();
  engine->RunFrames(10);
  Grow(GetParam());
  engine->RunFrames(150);
  ASSERT_GE(Snake().chainLength(), GetParam().target);
  ExpectOnTrackAndEvenlySpaced();
}

INSTANTIATE_TEST_SUITE_P(Growth, LongSnakeOnStraightTrack,
                         ::testing::Values(Growth{"AllAtOnce", 300, 300, 1},
                                           Growth{"TwoEveryFewFrames", 300, 2, 3},
                                           Growth{"TenAtATime", 200, 10, 10}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LongSnake, DISABLED_EatingOnACourseKeepsEveryPartOnTheTrack) {
  // Two parts for a food every few frames, as a row of food gives, on the first level's course.
  StartLevel(1);
  Play();
  engine->RunFrames(10);
  Grow({"Eating", 60, 2, 4});
  engine->RunFrames(50);
  ASSERT_EQ(GameHandler::_instance->m_GameState, GameHandler::e_GameState::GamePlay);
  ExpectOnTrackAndEvenlySpaced();
}

}  // namespace
