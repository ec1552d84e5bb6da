// The fortune wheel's rules: the local chance rule, the stop angles and the rest angle after a spin.
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/FortuneWheelGameController.h"

namespace {

using FortuneWheel::GameController;

// The chances go to the first pieces and the rest keep their default. The list must not be longer
// than the eight pieces.
std::vector<PieceFeatures> WithChances(const std::vector<int>& chances) {
  std::vector<PieceFeatures> pieces(8);
  for (size_t i = 0; i < chances.size(); ++i) pieces[i].rewardChance = chances[i];
  return pieces;
}

TEST(WheelRules, TheFirstPieceWhoseChanceReachesTheDrawWins) {
  const auto pieces = WithChances({10, 30, 60, 100});
  struct Case {
    int r;
    int piece;
  };
  // The chances act as rising upper limits, each one included: a draw of 10 still goes to piece 0
  // and 11 to piece 1. The last argument, 5, is the previous result and plays no part while some
  // chance reaches the draw.
  for (const Case& c :
       std::vector<Case>{{0, 0}, {10, 0}, {11, 1}, {30, 1}, {31, 2}, {60, 2}, {61, 3}, {99, 3}})
    EXPECT_EQ(GameController::RewardIndexFor(pieces, c.r, 5), c.piece) << c.r;
  // No chance reaches the draw: the previous result repeats.
  EXPECT_EQ(GameController::RewardIndexFor(WithChances({10, 20}), 50, 5), 5);
  EXPECT_EQ(GameController::RewardIndexFor(WithChances({}), 0, 3), 0) << "a chance of 0 takes a draw of 0";
}

TEST(WheelRules, EachPieceHasItsStopAngleAndASpinEndsOnIt) {
  const float sectors[8] = {-90, -135, -180, -225, -270, -315, -360, -45};  // the wheel's default angles
  for (int index = 0; index < 8; ++index) {
    for (int turns : {5, 6, 7}) {
      // Index 0 with 5 turns ends at -90 - 1800 = -1890, and RestAngle takes the whole turns off
      // again, back to -90.
      const float finalAngle = sectors[index] - 360.0f * static_cast<float>(turns);
      const float rest = GameController::RestAngle(finalAngle);
      EXPECT_GT(rest, -360.0f);
      EXPECT_LE(rest, 0.0f);
      EXPECT_EQ(GameController::RewardIndexForAngle(static_cast<int>(rest)), index) << index << " " << turns;
    }
  }
  EXPECT_EQ(GameController::RestAngle(-360.0f * 6 - 360.0f), 0.0f) << "index 6 rests at 0";
  // The angle for index 6 is a whole turn, so -360 and the 0 it rests at must both give 6.
  EXPECT_EQ(GameController::RewardIndexForAngle(-360), 6);
  // An angle that is no stop gives -1, not the nearest piece.
  for (int odd : {-30, -100, 45, 90, -400}) EXPECT_EQ(GameController::RewardIndexForAngle(odd), -1) << odd;
}

}  // namespace
