#pragma once
// Builders for the common tweens. Durations and delays are in seconds; the default ease is OutQuad.
// Positions are world units (UI objects: screen pixels, see RectTransform). The tween starts at the
// target's value when its delay ends.
//
//   Tweens::Scale(key, {2, 2, 2}, 0.5f).SetEase(Ease::OutQuad);
//   Tweens::Move(key, slot->position(), 0.75f).SetDelay(0.35f);
//   Tweens::Scale(chest, chest->localScale() * 1.2f, 1.1f).SetEase(Ease::InBounce).SetLoops(-1,
//   LoopType::Yoyo); Tweens::ShakePosition(camera, 0.25f, {0.5f, 0, 0}); Tweens::Fade(image, 0,
//   1).SetDelay(1); Tweens::MoveLocal(popup, {0, 1000, 0}, 0.4f).From().SetEase(Ease::Spring);
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace wr {

enum class RotateMode {
  Fast,           // the shorter way to the target angles
  FastBeyond360,  // the literal difference, so 0 -> 720 spins twice
};

namespace Tweens {
Tween Move(Transform* target, const Vector3& worldPosition, float duration);
Tween MoveLocal(Transform* target, const Vector3& localPosition, float duration);
Tween Scale(Transform* target, const Vector3& localScale, float duration);
Tween Scale(Transform* target, float uniformScale, float duration);
Tween Rotate(Transform* target, const Vector3& eulerDegrees, float duration,
             RotateMode mode = RotateMode::Fast);
// Shakes the local position around where it is, with offsets up to `strength` per axis, `vibrato` shakes
// per second, fading out; the position is back where it was at the end. Works on top of other movement.
Tween ShakePosition(Transform* target, float duration, const Vector3& strength, int vibrato = 10);
// Alpha or colour of an image, text, canvas group or sprite (any Tintable component); a component that is
// not tintable gives an inactive tween and a warning.
Tween Fade(Component* target, float alpha, float duration);
Tween Color(Component* target, const wr::Color& color, float duration);
// A number from `from` to `to`, handed to `setter` each step. With an `owner`, the tween stops when the
// owner is destroyed.
Tween Value(float from, float to, float duration, std::function<void(float)> setter,
            const Object* owner = nullptr);
// A call after `delay` seconds (a tween with no value).
Tween DelayedCall(float delay, std::function<void()> callback, const Object* owner = nullptr);

// Kills the tweens of a target (a transform, a component, or a GameObject with all its components).
int Kill(const Object* target, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(const Object* target);
int ActiveCount();
}  // namespace Tweens

}  // namespace wr
