/*
 * Plays the bonus game's effects and music under one on/off setting. Awake restores the setting
 * through set_IsOn, which also switches both audio sources; Update starts or stops the music
 * depending on whether a GameManagerb exists. Win, Ball and Hit all go through PlayOnce, which
 * drops the sound while the setting is off.
 */
#include "game/bonus/SoundManagerb.h"

#include <algorithm>

#include "game/bonus/GameManagerb.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SingleInstance.h"

using namespace wr;

void SoundManagerb::Awake() {
  if (!KeepSingleInstance(Instance, this)) return;
  // Only a stored 1 turns sound on. set_IsOn writes the result back, so a missing setting is
  // stored as 0 from the first run.
  set_IsOn(PlayerPrefs::GetInt("Sound", 0) == 1);
}

void SoundManagerb::Update() {
  // The manager outlives the bonus scene: its music plays only while a bonus level is on.
  AudioSource* music = musicSource.get();
  if (!music || !music->clip) return;
  const bool inBonus = GameManagerb::Instance() != nullptr;
  if (!inBonus && music->isPlaying()) music->Stop();
  // Checked every frame, so music that has ended, or was switched off and on again, restarts
  // without a call from elsewhere. The isPlaying test keeps a running track from being restarted.
  if (inBonus && isOn_ && music->isActiveAndEnabled() && !music->isPlaying()) music->Play();
}

void SoundManagerb::set_IsOn(bool on) {
  isOn_ = on;
  if (AudioSource* s = sfxSource.get()) s->set_enabled(on);
  if (AudioSource* s = musicSource.get()) s->set_enabled(on);
  PlayerPrefs::SetInt("Sound", on ? 1 : 0);
}

void SoundManagerb::PlayOnce(const std::shared_ptr<AudioClip>& clip, float volume) {
  AudioSource* s = sfxSource.get();
  if (!isOn_ || !s || !clip) return;
  // The volume is set on the shared effects source and stays there until the next PlayOnce, so
  // each call has to set its own.
  s->volume = std::clamp(volume, 0.0f, 1.0f);
  s->PlayOneShot(clip);
}

void SoundManagerb::Win() {
  PlayOnce(winSound, 1);
}

void SoundManagerb::Ball() {
  PlayOnce(ballSound, 1);
}

void SoundManagerb::Hit(float power) {
  // Power 50 gives volume 0.5; power 250 gives 2.5, which PlayOnce clamps to 1.
  PlayOnce(hitSound, power / 100);
}

WR_COMPONENT(SoundManagerb, t) {
  t.field("sfxSource", &SoundManagerb::sfxSource);
  t.field("musicSource", &SoundManagerb::musicSource);
  t.field("winSound", &SoundManagerb::winSound);
  t.field("ballSound", &SoundManagerb::ballSound);
  t.field("hitSound", &SoundManagerb::hitSound);
  t.getter("isOn", [](const SoundManagerb& s) { return s.IsOn(); });
  t.method("Win", &SoundManagerb::Win);
  t.method("Ball", &SoundManagerb::Ball);
  t.instance([] { return SoundManagerb::Instance.get(); });
}
