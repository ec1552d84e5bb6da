#pragma once
// The inside of a tween, shared between its handle and the TweenSystem. Not for game code.
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace wr {

struct TweenState {
  // What it animates; a tween whose target died stops without callbacks.
  const Object* target = nullptr;
  const Object* targetObject = nullptr;  // the target's GameObject (for kill by object)
  std::weak_ptr<char> targetLife;
  bool hasTarget = false;

  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool from = false;

  // Reads the start value (when the delay ends) and writes the value for a normalised progress, a loop
  // number and the raw time within the loop.
  std::function<void()> capture;
  std::function<void(float eased, int loop, float loopTime)> apply;
  std::function<void()> applyFrom;  // From(): swaps start and end and shows the start at once
  std::function<void()> onComplete;

  double time = 0;  // seconds since creation, delay included
  long long bornFrame = 0;
  bool started = false, done = false;

  bool TargetAlive() const { return !hasTarget || !targetLife.expired(); }
  // Moves to `time` and writes the value; returns true when the last loop has ended.
  bool Evaluate();
  void Finish(bool runCallback);
};

}  // namespace wr
