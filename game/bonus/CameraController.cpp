/*
 * Each LateUpdate picks the lowest ball still switched on and eases the camera down to it with a
 * damped spring, or eases it to the finish position once Finish has been called. Start and AddBall
 * fill the ball list, RemoveBall and LowestBall thin it out. The spring's speed lives in
 * `velocity` between frames, so both movements share it and the switch to the finish has no jolt.
 */
#include "game/bonus/CameraController.h"

#include <algorithm>
#include <cmath>

#include "game/bonus/Ball.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"

using namespace wr;

namespace {
// Critically damped spring towards `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when smoothTime is 0. The factor `e` approximates exp(-omega *
  // dt). With smoothTime 0.5 and dt 0.02, omega is 4, x is 0.08 and e about 0.923, so a camera at
  // rest at 10 with target 0 moves to about 9.97 and leaves with velocity about -2.95.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  if ((target - current > 0) == (out > target)) {  // never overshoot
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float dt) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}
}  // namespace

void CameraController::Start() {
  // Balls that became active before this controller registered (they woke up first) are followed too.
  if (Engine* engine = Engine::Current())
    for (Ball* b : engine->FindObjectsOfType<Ball>())
      if (b->IsActive() && std::find(balls.begin(), balls.end(), Ref<Ball>(b)) == balls.end()) AddBall(b);
}

void CameraController::AddBall(Ball* ball) {
  balls.push_back(ball);
}

// Removes one entry per call; a ball held twice stays followed through its other entry until that
// is removed too or LowestBall drops it.
void CameraController::RemoveBall(Ball* ball) {
  auto it = std::find(balls.begin(), balls.end(), Ref<Ball>(ball));
  if (it != balls.end()) balls.erase(it);
}

Ball* CameraController::LowestBall() {
  // Balls destroyed, or switched off (finished, lost), are dropped from the list.
  balls.erase(std::remove_if(balls.begin(), balls.end(),
                             [](const Ref<Ball>& b) { return !b || !b->gameObject()->activeInHierarchy(); }),
              balls.end());
  // The purge above makes every remaining entry usable without a null check. On equal heights the
  // earlier entry wins, and an empty list gives null.
  Ball* lowest = nullptr;
  for (const Ref<Ball>& b : balls)
    if (!lowest || b->transform()->position().y < lowest->transform()->position().y) lowest = b.get();
  lowestBallPublic = lowest;
  return lowest;
}

// The first call wins; later ones cannot move the target. Depth is fixed at -10, the same as while
// following, so the camera keeps its distance.
void CameraController::Finish(const Vector3& position) {
  if (finished) return;
  finishPos = {position.x, position.y, -10};
  finished = true;
}

void CameraController::LateUpdate() {
  Ball* lowest = LowestBall();
  Transform* t = transform();
  const float dt = Time::deltaTime();
  const Vector3 here = t->position();
  if (finished) {
    t->set_position(SmoothDamp(here, finishPos, velocity, smooth, dt));
    return;
  }
  if (!lowest) return;
  const float y = lowest->transform()->position().y + offset;
  // With offset 0, a camera at 2 follows a ball at -3 but stays put for one at 3. The min below
  // also stops leftover upward velocity from lifting the camera.
  if (here.y > y) {
    Vector3 next = SmoothDamp(here, Vector3{0, y, -10}, velocity, smooth, dt);
    next.y = std::min(next.y, here.y);
    t->set_position(next);
  }
}

WR_COMPONENT(CameraController, t) {
  t.field("smooth", &CameraController::smooth);
  t.field("offset", &CameraController::offset);
  t.field("finishPos", &CameraController::finishPos);
  t.field("finished", &CameraController::finished);
  t.field("lowestBallPublic", &CameraController::lowestBallPublic);
  t.getter("ballCount", [](const CameraController& c) { return static_cast<int>(c.balls.size()); });
  t.getter("balls", [](const CameraController& c) { return c.balls; });
  t.instance([] { return CameraController::Instance(); });
}
