#pragma once
// A relay that lets a panel run scene-configured calls when it is shown (after DelayTime seconds) or
// hidden; panels start their leaderboard requests this way.
#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

class OnEnableScriptLeaderboard : public wr::Component {
 public:
  float DelayTime = 0;  // seconds of game time
  wr::CallList InvokeFunc;
  wr::CallList InvokeDisFunc;
  wr::CallList OnAnimCompleteEvent;

  void OnEnable() override;
  void OnDisable() override;
  void OnCompleteScene();
  // After 0.5 s: the object's rigid body stops being kinematic and its animator is enabled.
  void RigidBodyOn();
  // Switches this relay off.
  void DestroyObject();

 private:
  wr::Routine Shown();
  wr::Routine PhysicsOn();
};
