#pragma once
// The settings page: the sound, music and vibration switches (each an animator with the parameter "isOn"),
// the graphics row (each tap picks the next rendering quality: Auto, Low, Medium, High), the rate button
// and the close button.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Animator;
class Text;
}  // namespace wr

class Settingsui : public wr::Component {
 public:
  wr::Ref<wr::Animator> soundBtn;
  wr::Ref<wr::Animator> musicBtn;
  wr::Ref<wr::Animator> vibrationBtn;
  // Shows the quality choice ("AUTO (LOW)" when Auto stands for Low here, else "LOW", "MEDIUM", "HIGH").
  wr::Ref<wr::Text> qualityTxt;

  void OnEnable() override;

  void OnOrOFF(wr::Ref<wr::Animator> animtor);
  void OnOffMuisc(wr::Ref<wr::Animator> animator);
  void OnOffSounds(wr::Ref<wr::Animator> animator);
  void OnOffVibration(wr::Ref<wr::Animator> animator);
  void NextQuality();
  void call_settingsclose();
  void call_rate();
};
