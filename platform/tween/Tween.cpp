/*
 * Works out where a tween stands at its current time and lets handles steer it. Evaluate turns
 * time into a loop number and a progress, reads the start value on the first call past the delay,
 * and writes the result through apply. Finish then marks the tween done and runs the callback. The
 * handle's methods edit that same shared state and skip a null one.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenState.h"

namespace wr {

bool TweenState::Evaluate() {
  const float t = static_cast<float>(time - delay);
  if (t < 0) return false;
  if (!started) {
    started = true;
    if (capture) capture();
  }
  const float d = std::max(duration, 1e-6f);
  const int plays = loops == 0 ? 1 : loops;
  int loop;
  float lt;
  bool finished = false;
  // Pins the last loop to its end instead of wrapping to a new one: duration 0.5, two loops, t 1.2
  // gives loop 1, lt 0.5, n 1, which Yoyo turns into 0.
  if (plays > 0 && t >= d * static_cast<float>(plays)) {
    finished = true;
    loop = plays - 1;
    lt = d;
  } else {
    loop = static_cast<int>(std::floor(t / d));
    lt = t - static_cast<float>(loop) * d;
  }
  float n = std::clamp(lt / d, 0.0f, 1.0f);
  if (loopType == LoopType::Yoyo && loop % 2 == 1) n = 1 - n;
  if (apply) apply(wr::Evaluate(ease, n), loopType == LoopType::Incremental ? loop : 0, lt);
  return finished;
}

void TweenState::Finish(bool runCallback) {
  if (done) return;
  // Set before the callback, so Kill or Complete called from inside it returns at once.
  done = true;
  if (runCallback && onComplete) {
    auto cb = onComplete;  // the callback may drop the last handle
    cb();
  }
}

Tween& Tween::SetDelay(float seconds) {
  if (state_ && !state_->started) state_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (state_) {
    state_->loops = loops < 0 ? -1 : loops;
    state_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (state_) state_->unscaled = unscaled;
  return *this;
}
Tween& Tween::From() {
  // applyFrom swaps the two ends, so it may run only once, and only before capture.
  if (state_ && !state_->started && !state_->from && state_->applyFrom) {
    state_->from = true;
    state_->applyFrom();
  }
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!state_ || state_->done) return;
  if (complete) {
    Complete();
    return;
  }
  state_->done = true;
}

void Tween::Complete() {
  TweenState* s = state_.get();
  if (!s || s->done) return;
  if (!s->TargetAlive()) {
    s->done = true;
    return;
  }
  const float d = std::max(s->duration, 1e-6f);
  if (s->loops > 0) {
    s->time = s->delay + d * static_cast<float>(s->loops);
  } else {
    // Endless: the end of the loop now playing.
    float played = std::max(0.0f, static_cast<float>(s->time - s->delay));
    s->time = s->delay + d * (std::floor(played / d) + 1);
    // A finite count lets Evaluate finish: 1.3 s played at duration 0.5 gives time 1.5 past the
    // delay and 3 loops.
    s->loops = static_cast<int>(std::floor(played / d)) + 1;
  }
  s->Evaluate();
  s->Finish(true);
}

bool Tween::IsActive() const {
  return state_ && !state_->done && state_->TargetAlive();
}

float Tween::Elapsed() const {
  return state_ ? std::max(0.0f, static_cast<float>(state_->time - state_->delay)) : 0.0f;
}

}  // namespace wr
