/*
 * Tries the course solver on small hand-made courses, with no engine or scene. A course is a list
 * of tagged rectangles on the ground, and the solver answers whether the snake can win, with how
 * many parts at best, and why not. The cases cover food, walls, bombs, the limit on sideways speed
 * and a missing finish.
 */
#include <gtest/gtest.h>

#include "game/snake/LevelCourseCheck.h"

namespace {

// Turns a centre and half sizes into the edges that a course item stores. A centre x of -0.6 with
// a half width of 2.4 spans -3.0 to 1.8, which leaves the gap at the right edge used below.
CourseItem Box(const char* tag, float x, float z, float halfX, float halfZ) {
  return {tag, x - halfX, x + halfX, z - halfZ, z + halfZ};
}

TEST(CourseCheck, FindsAPathThatEatsAndAvoidsHazards) {
  struct Case {
    const char* what;
    std::vector<CourseItem> items;
    bool winnable;
    int bestParts;
  };
  const Case cases[] = {
      {"no food: the snake arrives with its three parts", {Box("Finish", 0, 40, 4, 0.5f)}, false, 3},
      {"food on the way", {Box("Food", 0, 10, 0.4f, 0.4f), Box("Finish", 0, 40, 4, 0.5f)}, true, 5},
      {"food behind a full-width wall",
       {Box("Obstacle", 0, 8, 4, 0.3f), Box("Food", 0, 10, 0.4f, 0.4f), Box("Finish", 0, 40, 4, 0.5f)},
       false,
       0},
      {"a gap at the right edge, reached in time",
       {Box("Obstacle", -0.6f, 20, 2.4f, 0.3f), Box("Food", 0, 10, 0.4f, 0.4f),
        Box("Finish", 0, 40, 4, 0.5f)},
       true,
       5},
      {"food that only a bomb guards",
       {Box("Bomb", 2.5f, 12, 0.4f, 0.4f), Box("Food", 2.5f, 12.2f, 0.4f, 0.4f),
        Box("Finish", 0, 40, 4, 0.5f)},
       false,
       3},
      {"two foods in different lanes, far enough apart to reach both",
       {Box("Food", -2.5f, 10, 0.4f, 0.4f), Box("Food", 2.5f, 25, 0.4f, 0.4f), Box("Finish", 0, 40, 4, 0.5f)},
       true,
       7},
  };
  for (const Case& c : cases) {
    CourseCheckResult r = CheckCourse(c.items, CourseParams{});
    EXPECT_EQ(r.winnable, c.winnable) << c.what << ": " << r.reason;
    // A bestParts of 0 means that the case makes no claim about the count. Elsewhere the snake
    // starts with 3 parts and gains 2 per food: 3, 5, 7.
    if (c.bestParts) {
      EXPECT_EQ(r.bestParts, c.bestParts) << c.what;
    }
  }
}

TEST(CourseCheck, SideSpeedLimitsHowFastTheSnakeCanDodge) {
  // A wall open on the right, then one open on the left 2.2 units further (between their clearances): at
  // speed 8 the head slides 1.25 units per unit forward, too little for the 4.4 units across.
  std::vector<CourseItem> items = {Box("Food", 2.6f, 5, 0.3f, 0.3f), Box("Obstacle", -0.7f, 10, 2.3f, 0.3f),
                                   Box("Obstacle", 0.7f, 14, 2.3f, 0.3f), Box("Finish", 0, 30, 4, 0.5f)};
  EXPECT_FALSE(CheckCourse(items, CourseParams{}).winnable);
  CourseParams slow;
  // At speed 8, crossing 4.4 units takes 4.4 / 1.25 = 3.52 units forward, more than the 2.2
  // available. At speed 1 the head slides 10 units per unit forward, so 0.44 is enough.
  slow.speed = 1;
  EXPECT_TRUE(CheckCourse(items, slow).winnable);
}

TEST(CourseCheck, ACourseWithoutFinishIsRejected) {
  CourseCheckResult r = CheckCourse({Box("Food", 0, 10, 0.4f, 0.4f)}, CourseParams{});
  EXPECT_FALSE(r.winnable);
  // The reason is compared as well, so that a missing finish can't be mistaken for a course with
  // no way through.
  EXPECT_EQ(r.reason, "the course has no finish");
}

}  // namespace
