/*
 * Hands the follow camera one of its three views when a collider tagged "Head" enters the trigger;
 * other colliders pass without effect, and with no rig registered the event is dropped.
 */
#include "game/snake/CameraViewTrigger.h"

#include "game/snake/SmoothFollow.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"

void CameraViewTrigger::OnTriggerEnter(wr::Collider* other) {
  if (!other->gameObject()->CompareTag("Head")) return;
  SmoothFollow* rig = SmoothFollow::_instance.get();
  if (!rig) return;
  if (view == "Tunnel") {
    rig->Set_TunnelView();
  } else if (view == "Normal") {
    rig->Set_NormalView();
  } else if (view == "LC") {
    rig->Set_LCView();
  } else {
    wr::Log::Warning("CameraViewTrigger: unknown view '" + view + "'");
  }
}

WR_COMPONENT(CameraViewTrigger, t) {
  t.field("view", &CameraViewTrigger::view);
}
