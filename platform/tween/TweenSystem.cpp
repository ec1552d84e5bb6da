#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace wr {

TweenSystem& TweenSystem::Get() {
  return Engine::Current()->GetOrCreateSystem<TweenSystem>();
}

Tween TweenSystem::Add(std::shared_ptr<TweenState> state) {
  state->bornFrame = Time::frameCount();
  tweens_.push_back(state);
  return Tween(std::move(state));
}

void TweenSystem::OnAfterUpdate() {
  Step(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenSystem::Step(float gameDelta, float realDelta) {
  const long long frame = Time::frameCount();
  // Callbacks may add tweens (appended, first stepped next frame) or kill any tween (flagged done).
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<TweenState> s = tweens_[i];
    if (s->done) continue;
    if (!s->TargetAlive()) {
      s->done = true;  // the target died: stop quietly
      continue;
    }
    if (s->bornFrame == frame) continue;  // made during this frame: starts counting next frame
    s->time += s->unscaled ? realDelta : gameDelta;
    bool finished = s->Evaluate();
    if (s->done) continue;
    if (finished) s->Finish(true);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->done; });
}

int TweenSystem::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  // Completing runs callbacks, which may add tweens: walk a copy.
  auto list = tweens_;
  for (auto& s : list) {
    // A callback run for an earlier entry may have ended this one, so `done` is tested at each
    // turn.
    if (s->done || (s->target != target && s->targetObject != target)) continue;
    Tween(s).Kill(complete);
    ++n;
  }
  return n;
}

void TweenSystem::KillAll(bool complete) {
  auto list = tweens_;
  for (auto& s : list) Tween(s).Kill(complete);
  tweens_.clear();
}

bool TweenSystem::IsTweening(const Object* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenState>& s) {
    return !s->done && s->TargetAlive() && (s->target == target || s->targetObject == target);
  });
}

int TweenSystem::activeCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(),
                    [](const std::shared_ptr<TweenState>& s) { return !s->done && s->TargetAlive(); }));
}

}  // namespace wr
