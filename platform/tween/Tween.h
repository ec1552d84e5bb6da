#pragma once
// A handle to a running tween. Builders (see Tweens.h) return one; its setters return the handle so they
// chain: Tweens::Scale(t, {2, 2, 2}, 0.5f).SetEase(Ease::OutQuad).SetDelay(0.35f).
// Copies refer to the same tween. A handle outlives its tween safely: calls on a finished or killed tween
// do nothing.
#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/graphics/Ease.h"

namespace wr {

enum class LoopType {
  Restart,      // each loop plays from the start
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop continues from where the last one ended
};

struct TweenState;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Seconds before the tween starts; the start value is read when it starts.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Total number of plays (1 = once); -1 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Real (unscaled) frame time instead of game time: runs while the game clock is paused.
  Tween& SetUnscaledTime(bool unscaled = true);
  // Plays from the given end value back to the target's current value; the given value is applied at once.
  Tween& From();
  // Runs once, after the last loop.
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween where it is; with `complete`, jumps to the end value and runs OnComplete first.
  void Kill(bool complete = false);
  // Jumps to the end value and completes (endless tweens end at the end of the current loop).
  void Complete();
  // Waiting for its delay or running.
  bool IsActive() const;
  // Seconds played since the delay ended, counted over all loops.
  float Elapsed() const;

 private:
  std::shared_ptr<TweenState> state_;
};

}  // namespace wr
