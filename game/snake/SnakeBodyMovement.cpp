#include "game/snake/SnakeBodyMovement.h"

#include <cmath>

#include "game/flow/GameHandler.h"
#include "game/flow/UiHandler.h"
#include "game/snake/SnakeController.h"
#include "game/snake/SnakeHeadMovement.h"
#include "game/sound/SoundManager.h"
#include "game/sound/Vibration.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Collision.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"

using namespace wr;

// The rigid body and the controller are found as soon as the part exists, so a contact in the frame in which
// it was made already knows its chain.
void SnakeBodyMovement::Awake() {
  cachedTransform_ = transform();
  r = GetComponent<Rigidbody>();
  snakeController = GetComponentInParent<SnakeController>();
}

void SnakeBodyMovement::Start() {
  // The name waits for Start because MakePart sets bodyNum only after the part has been
  // instantiated.
  gameObject()->set_name("Part_" + std::to_string(bodyNum));
}

void SnakeBodyMovement::setMovement() {
  Vector3 p = cachedTransform_->position();
  // Within 1 unit the drive shrinks with the distance, so the part slows as it arrives: 0.25 units
  // away at speed 16 gives 4 units per second, while 3 units away is clamped to the full 16.
  vertical = Mathf::Clamp(currentDest.z - p.z, -1.0f, 1.0f);
  horizontal = Mathf::Clamp(currentDest.x - p.x, -1.0f, 1.0f);
}

Vector3 SnakeBodyMovement::getPosition() const {
  return cachedTransform_->position();
}

void SnakeBodyMovement::FixedUpdate() {
  SnakeController* sc = snakeController.get();
  if (!sc || !sc->isStartGame) return;
  speed = sc->speed + 8;
  if (GameHandler::IsRunStopped()) {  // a held or lost run stands still, as the head does
    if (Rigidbody* body = r.get()) {
      body->set_velocity(Vector3{0, 0, 0});
      body->set_angularVelocity(Vector3{0, 0, 0});
    }
    return;
  }
  if (Rigidbody* body = r.get()) {
    Vector3 v = body->velocity();
    body->set_velocity({speed * horizontal, v.y, speed * vertical});
  }
  const Quaternion target = sc->HeadYawRotation();
  // Found facing this way before, and nothing turned the part since: still facing it.
  const uint64_t turn = cachedTransform_->lastTurnUpTheChain();
  if (turn == facedTurn_ && target == facedTarget_) return;
  const Quaternion current = cachedTransform_->rotation();
  // Already facing the head's way (the turn would only rewrite the same rotation): leave it, so the
  // physics step has no new pose to take over.
  // (A turn returns its target as it is below 1e-4 degrees, which in floats means a dot product of 1.)
  if (std::fabs(glm::dot(glm::normalize(current), glm::normalize(target))) >= 1.0f) {
    facedTurn_ = turn;
    facedTarget_ = target;
    return;
  }
  cachedTransform_->set_rotation(Quat::RotateTowards(current, target, Time::deltaTime() * 100.0f));
}

void SnakeBodyMovement::Jump() {
  SnakeController* sc = snakeController.get();
  Rigidbody* body = r.get();
  if (!sc || !body) return;
  // Ground must lie within half the part's scale plus 0.1: a part of scale 1 looks 0.6 down, and
  // one higher up does not jump.
  float reach = cachedTransform_->lossyScale().x * 0.5f + 0.1f;
  if (!Physics::Raycast(cachedTransform_->position(), Vector3{0, -1, 0}, reach)) return;
  Vector3 v = body->velocity();
  body->set_velocity({v.x, v.y + sc->jumpValue, v.z});
}

void SnakeBodyMovement::Pause() {
  Paused = !Paused;
  Time::set_timeScale(Paused ? 0.0f : 1.0f);
}

void SnakeBodyMovement::Cut(GameObject* obstacle, bool trigger) {
  // Retagging comes first: other parts touching this obstacle no longer match "Obstacle" and do
  // not cut the chain again.
  obstacle->set_tag("Done");
  Log::Info("----- Cut Snake Body From : " + std::to_string(bodyNum));
  if (SnakeController* sc = snakeController.get()) {
    // The position is looked up because bodyNum can differ from it: new numbers come from
    // nBodyParts, which RemoveBodyParts does not lower. A part already cut gives -1.
    int k = sc->IndexOf(this);
    if (k >= 0) sc->RemoveBodyParts(k);
  }
  Vibration::Vibrate(4);
  if (trigger && SoundManager::obj) SoundManager::obj->PlaySource3Clip(3, 0, " no char sound");
}

void SnakeBodyMovement::OnTriggerEnter(Collider* other) {
  GameObject* o = other->gameObject();
  const std::string& tag = o->tag();
  if (tag.find("Obstacle") != std::string::npos) {
    Cut(o, true);
    return;
  }
  if (tag.find("LF") != std::string::npos) {
    GameHandler* gh = GameHandler::_instance.get();
    // Several parts can enter the zone; the first one moves the state off GamePlay, so the others
    // do not request Call_LF again.
    if (gh && gh->m_GameState == GameHandler::e_GameState::GamePlay) {
      gh->m_GameState = GameHandler::e_GameState::LF;
      if (UiHandler::_instance) UiHandler::_instance->Invoke("Call_LF", 1.0f);
      Vibration::Vibrate(4);
    }
  }
}

void SnakeBodyMovement::OnCollisionEnter(const Collision& collision) {
  GameObject* o = collision.gameObject;
  if (o && o->tag().find("Obstacle") != std::string::npos) Cut(o, false);
}

WR_COMPONENT(SnakeBodyMovement, t) {
  t.getter("r", [](const SnakeBodyMovement& b) { return b.r; });
  t.getter("snakeController", [](const SnakeBodyMovement& b) { return b.snakeController; });
  t.method("getPosition", &SnakeBodyMovement::getPosition);
  t.method("getHorizontal", &SnakeBodyMovement::getHorizontal);
  t.method("getVertical", &SnakeBodyMovement::getVertical);
  t.method("setDestination", &SnakeBodyMovement::setDestination);
  t.method("setMovement", &SnakeBodyMovement::setMovement);
  t.field("bodyNum", &SnakeBodyMovement::bodyNum);
  t.field("vertical", &SnakeBodyMovement::vertical);
  t.field("horizontal", &SnakeBodyMovement::horizontal);
  t.field("directionFacing", &SnakeBodyMovement::directionFacing);
  t.field("speed", &SnakeBodyMovement::speed);
  t.getter("currentDest", [](const SnakeBodyMovement& b) { return b.currentDest; });
  t.getter("Paused", [](const SnakeBodyMovement& b) { return b.Paused; });
  t.method("Jump", &SnakeBodyMovement::Jump);
  t.method("Pause", &SnakeBodyMovement::Pause);
}
