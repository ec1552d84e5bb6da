/*
 * Mirrors the on state of SoundManagerb in two objects, at start and after each toggle; the
 * manager holds the state and no copy is kept here.
 */
#include "game/bonus/AudioSettings.h"

#include "game/bonus/SoundManagerb.h"
#include "platform/engine/Reflection.h"

void AudioSettings::Start() {
  SoundManagerb* sound = SoundManagerb::Instance.get();
  // A missing manager counts as sound off, so `off` is shown.
  Show(sound && sound->IsOn());
}

void AudioSettings::ChangeSettings() {
  SoundManagerb* sound = SoundManagerb::Instance.get();
  if (!sound) return;
  sound->set_IsOn(!sound->IsOn());
  Show(sound->IsOn());
}

void AudioSettings::Show(bool soundOn) {
  if (on) on->SetActive(soundOn);
  if (off) off->SetActive(!soundOn);
}

WR_COMPONENT(AudioSettings, t) {
  t.field("on", &AudioSettings::on);
  t.field("off", &AudioSettings::off);
  t.method("ChangeSettings", &AudioSettings::ChangeSettings);
}
