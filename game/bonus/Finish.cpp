/*
 * Counts balls entering the box, shows progress, and reports a win to the manager after a quiet
 * wait. OnTriggerEnter2D does the counting and restarts the timer; Update eases the fill and lets
 * the timer run out. The goal belongs to GameManagerb and is read afresh each time, because it can
 * change after the level starts.
 */
#include "game/bonus/Finish.h"

#include <algorithm>
#include <string>

#include "game/bonus/CameraController.h"
#include "game/bonus/GameManagerb.h"
#include "game/bonus/SoundManagerb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TextMesh.h"
#include "platform/physics2d/Collider2D.h"

using namespace wr;

namespace {
int32_t Goal() {
  GameManagerb* manager = GameManagerb::Instance();
  return manager ? manager->levelGoal : 1;
}
}  // namespace

void Finish::Awake() {
  current_ = this;
}

void Finish::Start() {
  if (TextMesh* t = textMesh.get()) t->text = std::to_string(Goal() - currentAmount);
}

void Finish::Update() {
  const int32_t goal = Goal();
  // A goal of 0 (or less) counts as reached by the first ball.
  goalPercent = goal > 0 ? static_cast<float>(currentAmount) / static_cast<float>(goal)
                         : (currentAmount > 0 ? 1.f : 0.f);
  // Closes a tenth of the gap each frame: from 0 towards 1 it goes 0.1, 0.19, 0.271. Balls beyond
  // the goal push the value past 1 (3 of 2 gives 1.5), which is why the fill's width is clamped
  // below.
  currentPercent += (goalPercent - currentPercent) * 0.1f;
  if (Animator* a = animator.get()) a->SetFloat("CompleteLevel", currentPercent);
  if (GameObject* f = fill.get()) {
    Vector3 scale = f->transform()->localScale();
    const float x = std::clamp(currentPercent, 0.0f, 1.0f);
    // Only a change is set: setting a transform marks it (and the physics walk after it) moved.
    if (scale.x != x) {
      scale.x = x;
      f->transform()->set_localScale(scale);
    }
  }
  if (currentAmount > 0 && isActive) {
    timer += Time::deltaTime();
    if (timer > waitTimer) {
      if (isComplete) {
        if (GameManagerb* manager = GameManagerb::Instance()) manager->PlayerWon(currentAmount);
        if (SoundManagerb* sound = SoundManagerb::Instance.get()) sound->Win();
      }
      // Clearing this ends the wait whether or not the goal was met. If it was not,
      // GameManagerb::Update stops holding back and declares the loss once no ball is in play.
      isActive = false;
    }
  }
}

void Finish::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  GameObject* ball = other->gameObject();
  // The ball is switched off at the end of this handler, so a second contact of the same ball
  // fails the activeSelf test and is not counted again.
  if (ball->tag().find("Ball") == std::string::npos || !ball->activeSelf()) return;
  // Each arrival restarts the wait, so stragglers still count towards the amount passed to
  // PlayerWon.
  timer = 0;
  ++currentAmount;
  const int32_t goal = Goal();
  if (TextMesh* t = textMesh.get()) t->text = std::to_string(std::max(0, goal - currentAmount));
  if (currentAmount >= goal) {
    if (ParticleSystem* p = confetti.get()) p->Play();
    isComplete = true;
    if (TextMesh* t = textMesh.get()) t->gameObject()->SetActive(false);
  }
  // The camera is sent here by the first ball, even when the goal needs more.
  if (!told_) {
    told_ = true;
    if (CameraController* cam = CameraController::Instance()) cam->Finish(transform()->position());
  }
  if (SoundManagerb* sound = SoundManagerb::Instance.get()) sound->Ball();
  ball->SetActive(false);
}

WR_COMPONENT(Finish, t) {
  t.field("waitTimer", &Finish::waitTimer);
  t.field("textMesh", &Finish::textMesh);
  t.field("confetti", &Finish::confetti);
  t.field("animator", &Finish::animator);
  t.field("fill", &Finish::fill);
  t.field("currentAmount", &Finish::currentAmount);
  t.field("isComplete", &Finish::isComplete);
  t.field("isActive", &Finish::isActive);
  t.getter("goalPercent", [](const Finish& f) { return f.goalPercent; });
  t.getter("currentPercent", [](const Finish& f) { return f.currentPercent; });
  t.getter("timer", [](const Finish& f) { return f.timer; });
  t.instance([] { return Finish::Current(); });
}
