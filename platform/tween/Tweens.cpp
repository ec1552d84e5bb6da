/*
 * Builds tweens by filling a TweenState with closures and handing it to the TweenSystem, which
 * steps it from then on. Plain values go through Make, whose closures share one Track; rotation
 * and shaking build their own state because they need a different end value or no fixed end at
 * all. Builders given no usable target return a finished tween that was never registered. The
 * functions at the end pass straight through to the system.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/graphics/Tintable.h"
#include "platform/tween/TweenSystem.h"

namespace wr::Tweens {
namespace {

// A value tween: start is read when the delay ends (or given by From), end is fixed.
template <class V>
struct Track {
  V start{}, end{};
  // Set by applyFrom, so that the later capture does not overwrite the given start.
  bool fromSet = false;
  std::function<V()> get;
  std::function<void(const V&)> set;
};

// An e outside 0..1 carries on past a or b rather than stopping there.
template <class V>
V Blend(const V& a, const V& b, float e) {
  return a + (b - a) * e;
}
template <>
wr::Color Blend(const wr::Color& a, const wr::Color& b, float e) {
  return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
}
// The shift for Incremental loops, whole distances already covered: from 2 to 5, loop 2 adds 6, so
// the third play runs from 8 to 11. Other loop types pass loop 0, which adds nothing.
template <class V>
V Step(const V& a, const V& b, int loop) {
  return (b - a) * static_cast<float>(loop);
}
// Colours do not accumulate: Incremental replays the same blend, and the matching Add ignores its
// second argument.
template <>
wr::Color Step(const wr::Color&, const wr::Color&, int) {
  return {0, 0, 0, 0};
}
template <class V>
V Add(const V& a, const V& b) {
  return a + b;
}
template <>
wr::Color Add(const wr::Color& a, const wr::Color&) {
  return a;
}

// Without a target hasTarget stays false and TargetAlive holds for good, so such a tween ends only
// by finishing or being killed.
void SetTarget(TweenState& s, const Object* target) {
  if (!target) return;
  s.target = target;
  s.targetLife = target->lifeToken();
  s.hasTarget = true;
  // Lets a kill or query by GameObject find tweens made on its components.
  if (auto* c = dynamic_cast<const Component*>(target)) s.targetObject = c->gameObject();
}

template <class V>
Tween Make(const Object* target, std::function<V()> get, std::function<void(const V&)> set, const V& end,
           float duration) {
  auto state = std::make_shared<TweenState>();
  SetTarget(*state, target);
  state->duration = std::max(0.0f, duration);
  // Shared by all three closures, so a swap made by applyFrom is what apply later blends.
  auto track = std::make_shared<Track<V>>();
  track->end = end;
  track->get = std::move(get);
  track->set = std::move(set);
  state->capture = [track] {
    if (!track->fromSet) track->start = track->get();
  };
  // The current value must be read before set overwrites it. With x at 3 and 10 given, the target
  // jumps to 10 and then plays back to 3.
  state->applyFrom = [track] {
    V now = track->get();
    track->start = track->end;
    track->end = now;
    track->fromSet = true;
    track->set(track->start);
  };
  state->apply = [track](float e, int loop, float) {
    track->set(Add(Blend(track->start, track->end, e), Step(track->start, track->end, loop)));
  };
  return TweenSystem::Get().Add(std::move(state));
}

// Already done, so Complete, Kill and IsActive treat it as over, while chained setters still have
// a state to write to.
Tween Inactive() {
  auto state = std::make_shared<TweenState>();
  state->done = true;
  return Tween(state);
}

// Fast mode re-expresses the target near the start angle: from 350 to 10 the end becomes 370, a
// turn of 20 degrees instead of 340 backwards.
Vector3 RotationEnd(const Vector3& from, const Vector3& to, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return to;
  return {from.x + Mathf::DeltaAngle(from.x, to.x), from.y + Mathf::DeltaAngle(from.y, to.y),
          from.z + Mathf::DeltaAngle(from.z, to.z)};
}

Tween RotateImpl(Transform* t, const Vector3& euler, float duration, RotateMode mode, bool local) {
  if (!t) return Inactive();
  // Interpolates Euler angles so that spins beyond 360 degrees are possible.
  auto state = std::make_shared<TweenState>();
  SetTarget(*state, t);
  state->duration = std::max(0.0f, duration);
  struct R {
    Vector3 start, end, given;
    bool fromSet = false;
  };
  auto r = std::make_shared<R>();
  r->given = euler;
  Ref<Transform> ref(t);
  auto get = [ref, local] { return local ? ref->localEulerAngles() : ref->eulerAngles(); };
  auto set = [ref, local](const Vector3& e) {
    if (local)
      ref->set_localEulerAngles(e);
    else
      ref->set_eulerAngles(e);
  };
  // The end depends on the start in Fast mode, so both are settled here, once the delay is over.
  state->capture = [r, get, mode] {
    if (r->fromSet) return;
    r->start = get();
    r->end = RotationEnd(r->start, r->given, mode);
  };
  state->applyFrom = [r, get, set, mode] {
    Vector3 now = get();
    r->start = r->given;
    r->end = RotationEnd(r->start, now, mode);
    r->fromSet = true;
    set(r->start);
  };
  // Adding the loop to the progress continues the turn: from 0 to 90, loop 2 at e 0.5 gives 225.
  state->apply = [r, set](float e, int loop, float) {
    set(r->start + (r->end - r->start) * (e + static_cast<float>(loop)));
  };
  return TweenSystem::Get().Add(std::move(state));
}

// A null component returns null without a warning; only a component of the wrong kind is logged.
Tintable* TintOf(Component* c) {
  auto* t = dynamic_cast<Tintable*>(c);
  if (!t && c) Log::Warning("Tween: '" + c->gameObject()->path() + "' component cannot be faded");
  return t;
}

// Advanced by each shake built, so successive shakes get different offsets.
uint32_t g_shakeSeed = 0x2545f491u;

}  // namespace

Tween Move(Transform* t, const Vector3& p, float d) {
  if (!t) return Inactive();
  Ref<Transform> ref(t);
  return Make<Vector3>(
      t, [ref] { return ref->position(); }, [ref](const Vector3& v) { ref->set_position(v); }, p, d);
}

Tween MoveLocal(Transform* t, const Vector3& p, float d) {
  if (!t) return Inactive();
  Ref<Transform> ref(t);
  return Make<Vector3>(
      t, [ref] { return ref->localPosition(); }, [ref](const Vector3& v) { ref->set_localPosition(v); }, p,
      d);
}

Tween Scale(Transform* t, const Vector3& s, float d) {
  if (!t) return Inactive();
  Ref<Transform> ref(t);
  return Make<Vector3>(
      t, [ref] { return ref->localScale(); }, [ref](const Vector3& v) { ref->set_localScale(v); }, s, d);
}

Tween Scale(Transform* t, float s, float d) {
  return Scale(t, Vector3{s, s, s}, d);
}

Tween Rotate(Transform* t, const Vector3& e, float d, RotateMode mode) {
  return RotateImpl(t, e, d, mode, false);
}

Tween ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato) {
  if (!t) return Inactive();
  auto state = std::make_shared<TweenState>();
  SetTarget(*state, t);
  state->duration = std::max(0.0f, duration);
  state->ease = Ease::Linear;
  // Offsets at evenly spaced points, fading towards zero at the end; linear between them.
  int points = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
  // One more key than points: vibrato 10 over 0.25 s rounds 2.5 up to 3 points, giving zero, two
  // random offsets and zero.
  auto keys = std::make_shared<std::vector<Vector3>>();
  // The low bit is forced on because a xorshift generator that reaches zero stays there.
  uint32_t rng = (g_shakeSeed = g_shakeSeed * 1664525u + 1013904223u) | 1u;
  auto next = [&rng] {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return static_cast<float>(rng >> 8) / static_cast<float>(1u << 23) - 1.0f;  // -1..1
  };
  keys->push_back({0, 0, 0});
  for (int k = 1; k < points; ++k) {
    // With 3 points the two inner keys are scaled by 2/3 and 1/3.
    float fade = 1 - static_cast<float>(k) / static_cast<float>(points);
    // Alternate sides so the shake reads as a shake, not a drift.
    float side = (k % 2 == 0) ? -1.0f : 1.0f;
    // x keeps at least 0.6 of its strength before fading and switches sign at each key; y and z
    // vary freely in both directions.
    keys->push_back(Vector3{strength.x * side * (0.6f + 0.4f * std::fabs(next())), strength.y * next(),
                            strength.z * next()} *
                    fade);
  }
  keys->push_back({0, 0, 0});
  // The offset now contained in the position. Each step takes it out before adding the new one, so
  // movement by others is kept and the zero last key leaves no trace.
  auto applied = std::make_shared<Vector3>(0, 0, 0);
  Ref<Transform> ref(t);
  float dur = std::max(duration, 1e-6f);
  // Works from the raw loop time and ignores eased progress and loop number, so SetEase and Yoyo
  // do not alter a shake.
  state->apply = [keys, applied, ref, dur](float, int, float lt) {
    float f = std::clamp(lt / dur, 0.0f, 1.0f) * static_cast<float>(keys->size() - 1);
    // Capped so that i + 1 stays in range: with 4 keys, f reaches 3 at the end, giving i 2 and u
    // 1, the last key.
    size_t i = std::min(static_cast<size_t>(f), keys->size() - 2);
    float u = f - static_cast<float>(i);
    Vector3 offset = (*keys)[i] + ((*keys)[i + 1] - (*keys)[i]) * u;
    if (Transform* tr = ref.get()) tr->set_localPosition(tr->localPosition() + offset - *applied);
    *applied = offset;
  };
  return TweenSystem::Get().Add(std::move(state));
}

Tween Fade(Component* c, float alpha, float d) {
  Tintable* tint = TintOf(c);
  if (!tint) return Inactive();
  Ref<Component> ref(c);
  return Make<float>(
      c, [tint] { return tint->tint().a; },
      [tint, ref](const float& a) {
        // The raw tint pointer cannot tell whether the component still exists, so ref is checked
        // before it is used.
        if (!ref) return;
        // Read afresh at each step, so red, green and blue changed elsewhere during the fade
        // survive.
        wr::Color col = tint->tint();
        col.a = a;
        tint->set_tint(col);
      },
      alpha, d);
}

Tween Color(Component* c, const wr::Color& color, float d) {
  Tintable* tint = TintOf(c);
  if (!tint) return Inactive();
  Ref<Component> ref(c);
  return Make<wr::Color>(
      c, [tint] { return tint->tint(); },
      [tint, ref](const wr::Color& v) {
        if (ref) tint->set_tint(v);
      },
      color, d);
}

Tween Value(float from, float to, float d, std::function<void(float)> setter, const Object* owner) {
  // Stands in for a target's property: capture reads `from` out of it, and each step stores the
  // latest number back.
  auto value = std::make_shared<float>(from);
  auto fn = std::make_shared<std::function<void(float)>>(std::move(setter));
  return Make<float>(
      owner, [value] { return *value; },
      [value, fn](const float& v) {
        *value = v;
        if (*fn) (*fn)(v);
      },
      to, d);
}

Tween DelayedCall(float delay, std::function<void()> callback, const Object* owner) {
  auto state = std::make_shared<TweenState>();
  SetTarget(*state, owner);
  // With no length and no apply, the tween just waits out its delay and completes. The callback
  // sits in onComplete, so calling OnComplete on the returned handle replaces it.
  state->duration = 0;
  state->delay = std::max(0.0f, delay);
  state->onComplete = std::move(callback);
  return TweenSystem::Get().Add(std::move(state));
}

// A null target matches nothing and returns 0; tweens without an owner are stopped through their
// handle or KillAll.
int Kill(const Object* target, bool complete) {
  return TweenSystem::Get().Kill(target, complete);
}
void KillAll(bool complete) {
  TweenSystem::Get().KillAll(complete);
}
bool IsTweening(const Object* target) {
  return TweenSystem::Get().IsTweening(target);
}
// Leaves out tweens that are done or whose target died, even while the system still holds them
// until its next step.
int ActiveCount() {
  return TweenSystem::Get().activeCount();
}

}  // namespace wr::Tweens
