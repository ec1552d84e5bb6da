#pragma once
// The settings page: the sound, music and vibration switches (each an animator with the parameter "isOn"),
// the rate button and the close button.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Animator;
}

class Settingsui : public wr::Component {
 public:
  wr::Ref<wr::Animator> soundBtn;
  wr::Ref<wr::Animator> musicBtn;
  wr::Ref<wr::Animator> vibrationBtn;

  void OnEnable() override;

  void OnOrOFF(wr::Ref<wr::Animator> animtor);
  void OnOffMuisc(wr::Ref<wr::Animator> animator);
  void OnOffSounds(wr::Ref<wr::Animator> animator);
  void OnOffVibration(wr::Ref<wr::Animator> animator);
  void call_settingsclose();
  void call_rate();
};
