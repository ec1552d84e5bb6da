/*
 * Turns enabling, disabling and a call to OnCompleteScene into events that other objects can be
 * attached to, with an optional delay before the enable event, and can hand an object over to
 * physics after a short wait.
 */
#include "game/online/OnEnableScriptLeaderboard.h"

#include "platform/graphics/Animator.h"
#include "platform/physics3d/Rigidbody.h"

using namespace wr;

void OnEnableScriptLeaderboard::OnEnable() {
  StartCoroutine(Shown());
}

Routine OnEnableScriptLeaderboard::Shown() {
  // A zero or negative delay skips the wait altogether.
  if (DelayTime > 0) co_await WaitForSeconds(DelayTime);
  InvokeFunc.Invoke();
}

void OnEnableScriptLeaderboard::OnDisable() {
  InvokeDisFunc.Invoke();
}

void OnEnableScriptLeaderboard::OnCompleteScene() {
  OnAnimCompleteEvent.Invoke();
}

void OnEnableScriptLeaderboard::RigidBodyOn() {
  StartCoroutine(PhysicsOn());
}

Routine OnEnableScriptLeaderboard::PhysicsOn() {
  co_await WaitForSeconds(0.5f);
  // A body that is no longer kinematic is moved by forces and gravity. Both components are
  // optional, and a missing one is skipped.
  if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = false;
  if (auto* animator = GetComponent<Animator>()) animator->set_enabled(true);
}

void OnEnableScriptLeaderboard::DestroyObject() {
  // Only this component is disabled; the game object stays and the component can be enabled again.
  set_enabled(false);
}

WR_COMPONENT(OnEnableScriptLeaderboard, t) {
  t.field("DelayTime", &OnEnableScriptLeaderboard::DelayTime);
  t.field("InvokeFunc", &OnEnableScriptLeaderboard::InvokeFunc);
  t.field("InvokeDisFunc", &OnEnableScriptLeaderboard::InvokeDisFunc);
  t.field("OnAnimCompleteEvent", &OnEnableScriptLeaderboard::OnAnimCompleteEvent);
  t.method("OnCompleteScene", &OnEnableScriptLeaderboard::OnCompleteScene);
  t.method("RigidBodyOn", &OnEnableScriptLeaderboard::RigidBodyOn);
  t.method("DestroyObject", &OnEnableScriptLeaderboard::DestroyObject);
}
