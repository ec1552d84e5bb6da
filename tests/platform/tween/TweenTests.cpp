/*
 * Runs tweens on an engine with a hand-driven clock and compares the values they produce with
 * numbers worked out beforehand. A test starts tweens, steps the engine to a chosen time and reads
 * what was written to a transform, a sprite or a captured local. No real time passes, so results
 * do not depend on the machine's speed. Tweens are reached through static calls, while the engine
 * is created anew for each test and its frames move them on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

using namespace wr;

namespace {

// 20 frames per second: every 0.05 s is a frame boundary, so chosen times are reached exactly.
class TweenTest : public ::testing::Test {
 protected:
  Engine engine{std::make_unique<ManualClock>(0.05)};
  // A step of 0.05 has no exact binary form, so a quotient can land just below a whole number;
  // rounding keeps the frame that truncation would lose. Seconds(0.35) runs 7 frames.
  void Seconds(double s) { engine.RunFrames(static_cast<int>(std::lround(s / 0.05))); }
};

TEST_F(TweenTest, EasesGiveTheirValuesAtChosenTimes) {
  struct Case {
    Ease ease;
    float at25, at50, at75;
  };
  // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. Out eases mirror In eases: OutBack at 0.25 is 1
  // minus InBack at 0.75, 1 - 0.1825903 = 0.8174097. The Back values below 0 and above 1 are
  // intended overshoot and must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
      {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
      {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
      {Ease::InBounce, 0.0273438f, 0.234375f, 0.5273438f},
      {Ease::OutBounce, 0.4726562f, 0.765625f, 0.9726562f},
      {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
  };
  for (const Case& c : cases) {
    // No ease in the table comes near -1, so a callback that never ran is noticed.
    float value = -1;
    Tween t = Tweens::Value(0, 1, 1, [&](float v) { value = v; }).SetEase(c.ease);
    Seconds(0.25);
    EXPECT_NEAR(value, c.at25, 1e-4) << EnumTraits<Ease>::names[static_cast<int>(c.ease)];
    Seconds(0.25);
    EXPECT_NEAR(value, c.at50, 1e-4) << EnumTraits<Ease>::names[static_cast<int>(c.ease)];
    Seconds(0.25);
    EXPECT_NEAR(value, c.at75, 1e-4) << EnumTraits<Ease>::names[static_cast<int>(c.ease)];
    Seconds(0.25);
    EXPECT_FLOAT_EQ(value, 1) << EnumTraits<Ease>::names[static_cast<int>(c.ease)];
    EXPECT_FALSE(t.IsActive());
  }
  // Spring overshoots and settles.
  float peak = 0, value = 0;
  Tweens::Value(0, 1, 1, [&](float v) { value = v, peak = std::max(peak, v); }).SetEase(Ease::Spring);
  Seconds(1);
  EXPECT_GT(peak, 1.02f);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, LoopModesAtChosenTimes) {
  struct Case {
    LoopType type;
    int loops;
    float at125, at175, end;
    int completions;
  };
  // At 1.25 s the second pass is a quarter done: Restart gives 0.25, Yoyo runs backwards and gives
  // 0.75, Incremental adds the first pass and gives 1.25. Two Yoyo passes end at 0 and three at 1.
  // The endless one is half-way through its fourth pass at 3.5 s, hence 0.5. Completion counts
  // once per tween, not per loop.
  const Case cases[] = {
      {LoopType::Restart, 2, 0.25f, 0.75f, 1, 1},  {LoopType::Yoyo, 2, 0.75f, 0.25f, 0, 1},
      {LoopType::Yoyo, 3, 0.75f, 0.25f, 1, 1},     {LoopType::Incremental, 2, 1.25f, 1.75f, 2, 1},
      {LoopType::Yoyo, -1, 0.75f, 0.25f, 0.5f, 0},  // endless: still going at 3.5 s
  };
  for (const Case& c : cases) {
    float value = -1;
    int completions = 0;
    Tween t = Tweens::Value(0, 1, 1, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnComplete([&] { ++completions; });
    Seconds(1.25);
    EXPECT_NEAR(value, c.at125, 1e-4) << c.loops;
    Seconds(0.5);
    EXPECT_NEAR(value, c.at175, 1e-4) << c.loops;
    Seconds(1.75);  // 3.5 s in all
    EXPECT_NEAR(value, c.end, 1e-4) << c.loops;
    EXPECT_EQ(completions, c.completions) << c.loops;
    // The endless tween would otherwise go on writing to value and completions after this
    // iteration has ended their lifetime.
    t.Kill();
  }
}

TEST_F(TweenTest, DelayStartsFromTheValueAtTheEndOfTheDelay) {
  // The key fly-in: grow to 2 over 0.5 s; fly to the slot from 0.35 s; shrink back to 1 from 0.75 s.
  GameObject* key = engine.CreateGameObject("Key");
  Transform* t = key->transform();
  const Vector3 slot{10, 0, 0};
  Tweens::Scale(t, Vector3{2, 2, 2}, 0.5f).SetEase(Ease::OutQuad);
  Tweens::Move(t, slot, 0.75f).SetDelay(0.35f).SetEase(Ease::OutQuad);
  // Created while the scale is still 1, this tween must read its start only when the delay ends.
  // Had it stored 1 now, it would run from 1 to 1 and the key would snap back instead of
  // shrinking.
  Tweens::Scale(t, Vector3{1, 1, 1}, 0.5f).SetDelay(0.75f).SetEase(Ease::OutQuad);
  Seconds(0.35);
  EXPECT_NEAR(t->position().x, 0, 1e-4);
  // 0.35 s of 0.5 s is 0.7 of the way, so OutQuad gives 1 - 0.09 = 0.91 and the scale is 1.91.
  EXPECT_NEAR(t->localScale().x, 1 + (1 - 0.3f * 0.3f), 1e-4);  // OutQuad at 0.7
  Seconds(0.4);                                                 // 0.75 s
  EXPECT_NEAR(t->localScale().x, 2, 1e-4);
  Seconds(0.35);  // 1.1 s: the flight is over
  EXPECT_NEAR(t->position().x, 10, 1e-4);
  Seconds(0.15);  // 1.25 s: shrunk back
  EXPECT_NEAR(t->localScale().x, 1, 1e-4);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, FromPlaysTowardsTheCurrentValueAndShowsTheStartAtOnce) {
  GameObject* popup = engine.CreateGameObject("PopUp");
  // From() makes the given position the start and the current one, 0, the end. The start is
  // applied within the call, so no frame shows the popup at its final place first.
  Tweens::MoveLocal(popup->transform(), {0, 1000, 0}, 0.4f).From().SetEase(Ease::Linear);
  EXPECT_FLOAT_EQ(popup->transform()->localPosition().y, 1000);
  Seconds(0.2);
  EXPECT_NEAR(popup->transform()->localPosition().y, 500, 1e-3);
  Seconds(0.2);
  EXPECT_NEAR(popup->transform()->localPosition().y, 0, 1e-4);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
  GameObject* cam = engine.CreateGameObject("Camera");
  // A start away from the origin tells an offset from the start apart from an absolute position.
  cam->transform()->set_localPosition({3, 4, 5});
  Tweens::ShakePosition(cam->transform(), 0.25f, {0.5f, 0, 0});
  bool moved = false;
  for (int i = 0; i < 5; ++i) {
    engine.Frame();
    Vector3 p = cam->transform()->localPosition();
    EXPECT_LE(std::fabs(p.x - 3), 0.5f + 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 4);
    // A single frame may fall close to the centre, so movement is required in at least one of the
    // five and not in each.
    moved |= std::fabs(p.x - 3) > 0.05f;
  }
  EXPECT_TRUE(moved);
  EXPECT_NEAR(cam->transform()->localPosition().x, 3, 1e-5);
  // It adds to other movement made meanwhile instead of pinning the position.
  Tweens::ShakePosition(cam->transform(), 0.25f, {0.5f, 0, 0});
  engine.Frame();
  cam->transform()->Translate({1, 0, 0}, Space::World);
  // The shake ends during these frames. Its own offset is taken back but the step of 1 stays,
  // giving 3 + 1 = 4; restoring a stored position would give 3.
  Seconds(0.25);
  EXPECT_NEAR(cam->transform()->localPosition().x, 4, 1e-5);
}

TEST_F(TweenTest, KillStopsByTweenOrTargetAndCompleteJumpsToTheEnd) {
  GameObject* a = engine.CreateGameObject("A");
  GameObject* b = engine.CreateGameObject("B");
  int done = 0;
  Tween ta = Tweens::Scale(a->transform(), 3, 1).OnComplete([&] { ++done; });
  Tweens::Move(a->transform(), {5, 0, 0}, 1);
  Tween tb = Tweens::Scale(b->transform(), 3, 1).OnComplete([&] { ++done; });
  Seconds(0.5);
  // Killing by object ends the scale and the move where they stand and does not run OnComplete, so
  // done is later raised by tb alone.
  EXPECT_EQ(Tweens::Kill(a), 2);  // by object: every tween on its transform
  Vector3 frozen = a->transform()->localScale();
  // With true, the tween jumps to its end value and runs OnComplete within the call, before
  // another frame.
  tb.Kill(true);
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 3);
  EXPECT_EQ(done, 1);
  Seconds(1);
  EXPECT_EQ(a->transform()->localScale(), frozen);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_EQ(done, 1);
  ta.Kill(true);  // on a dead tween: nothing
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensQuietly) {
  GameObject* a = engine.CreateGameObject("A");
  bool completed = false;
  Tween t = Tweens::Move(a->transform(), {5, 0, 0}, 1).OnComplete([&] { completed = true; });
  Seconds(0.2);
  engine.Destroy(a);
  // Two seconds go well past the tween's planned end, so a late completion would show up.
  Seconds(2);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, GameTimeTweensPauseWithTheClockAndUnscaledOnesGoOn) {
  float game = 0, real = 0;
  Tweens::Value(0, 1, 1, [&](float v) { game = v; }).SetEase(Ease::Linear);
  Tweens::Value(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUnscaledTime();
  Seconds(0.25);
  Time::set_timeScale(0);
  Seconds(0.5);
  EXPECT_NEAR(game, 0.25f, 1e-4);
  EXPECT_NEAR(real, 0.75f, 1e-4);
  // The time scale is static, so it has to be set back or the clock would stay paused for later
  // tests.
  Time::set_timeScale(1);
}

TEST_F(TweenTest, FadeAndColourWorkOnAnyTintable) {
  GameObject* go = engine.CreateGameObject("Sprite");
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->color = {1, 0, 0, 1};
  Tweens::Fade(sprite, 0, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(sprite->color.r, 1);
  // This tween overlaps the second half of the fade. The two aim at different alphas, 1 and 0, so
  // only red and blue are checked afterwards.
  Tweens::Color(sprite, {0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(sprite->color.b, 1, 1e-4);
  EXPECT_NEAR(sprite->color.r, 0, 1e-4);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileTheyRun) {
  GameObject* a = engine.CreateGameObject("A");
  int chained = 0;
  // The call comes after 0.1 s, when the move has covered a small part of its 5 s. It removes that
  // tween and adds another from inside a callback, and the added one still has to run and
  // complete.
  Tweens::DelayedCall(0.1f, [&] {
    Tweens::Kill(a);
    Tweens::Value(0, 1, 0.1f, [](float) {}).OnComplete([&] { ++chained; });
  });
  Tweens::Move(a->transform(), {1, 0, 0}, 5);
  Seconds(0.5);
  EXPECT_EQ(chained, 1);
  EXPECT_LT(a->transform()->position().x, 0.1f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
