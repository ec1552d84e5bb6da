#include "platform/base/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace wr {
namespace {

TEST(BaseRandom, IntRangeExcludesMaxAndCoversTheRest) {
  Random::InitState(1);
  struct Case {
    int min, max;
  };
  for (Case c : {Case{0, 3}, Case{-2, 2}, Case{5, 6}, Case{-10, -7}}) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), size_t(c.max - c.min)) << c.min << ".." << c.max;
  }
  // Spans wider than INT_MAX must not overflow.
  for (int i = 0; i < 5000; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
  EXPECT_EQ(Random::Range(7, 7), 7);
  EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(BaseRandom, FloatRangeStaysWithinInclusiveBounds) {
  Random::InitState(2);
  for (int i = 0; i < 20000; ++i) {
    float v = Random::Range(-3.0f, 7.0f);
    ASSERT_GE(v, -3.0f);
    ASSERT_LE(v, 7.0f);
    float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(Random::Range(2.5f, 1.0f), 2.5f);
}

// Draws found by search that land exactly on the ends: both are reachable, and the top one maps to
// max itself rather than a rounding step past it.
TEST(BaseRandom, FloatEndsAreReachable) {
  struct Case {
    uint32_t seed;
    int index;
    float value, rangeValue;
  };
  for (Case c : {Case{10694, 745, 1.0f, 7.0f}, Case{12837, 620, 0.0f, -3.0f}}) {
    Random::InitState(c.seed);
    for (int i = 0; i < c.index; ++i) Random::Value();
    EXPECT_EQ(Random::Value(), c.value);
    Random::InitState(c.seed);
    for (int i = 0; i < c.index; ++i) Random::Value();
    EXPECT_EQ(Random::Range(-3.0f, 7.0f), c.rangeValue);
  }
}

TEST(BaseRandom, SeedGivesTheSameSequenceEverywhere) {
  auto draw = [] {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(float(Random::Range(0, 1000)));
      out.push_back(Random::Range(-1.0f, 1.0f));
      glm::vec3 p = Random::InsideUnitSphere();
      out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
  };
  Random::InitState(99);
  std::vector<float> first = draw();
  Random::InitState(99);
  EXPECT_EQ(draw(), first);
  Random::InitState(100);
  EXPECT_NE(draw(), first);

  // Pinned values: mt19937 is fixed by the standard and the mapping is our own, so these hold with
  // any compiler and library. A change here breaks reproducible terrains and recorded runs.
  Random::InitState(12345);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 1000));
  EXPECT_EQ(ints, (std::vector<int>{690, 381, 685, 553, 284, 737}));
  Random::InitState(12345);
  EXPECT_FLOAT_EQ(Random::Value(), 0.929616094f);
}

TEST(BaseRandom, InsideUnitSphereFillsTheBall) {
  Random::InitState(3);
  glm::vec3 sum(0.0f);
  int outerShell = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    glm::vec3 p = Random::InsideUnitSphere();
    ASSERT_LE(glm::length(p), 1.0f);
    sum += p;
    if (glm::length(p) > 0.9f) ++outerShell;
  }
  // Uniform in volume: the mean is near the centre and the shell beyond 0.9 holds 1 - 0.9^3 = 27%.
  EXPECT_LT(glm::length(sum / float(n)), 0.05f);
  EXPECT_NEAR(outerShell / double(n), 0.271, 0.03);
}

}  // namespace
}  // namespace wr
