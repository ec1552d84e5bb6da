#pragma once
// Runs every tween of the engine, after the frame's Updates and routines (OnAfterUpdate), on game time or,
// per tween, real time. Made on first use by the Tweens builders.
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/TweenState.h"

namespace wr {

class TweenSystem final : public EngineSystem {
 public:
  static TweenSystem& Get();  // the current engine's

  Tween Add(std::shared_ptr<TweenState> state);
  // Tweens whose target is `target`, or (for a GameObject) any of its components; returns how many.
  int Kill(const Object* target, bool complete = false);
  void KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  int activeCount() const;

  // Advances every tween by the frame's time.
  void OnAfterUpdate() override;
  void Step(float gameDelta, float realDelta);

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace wr
