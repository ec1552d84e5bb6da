/*
 * Keeps each source's playing state by its own clock and passes the audible part on to the
 * backend. Play or PlayDelayed sets the state, Tick then moves the delay or the position on once
 * per frame, and the clip ends when the position reaches its length, whatever the backend reports.
 * A source registers with the AudioSystem at its first sound and stays registered until it is
 * destroyed. A voice id of -1 means nothing is heard, but the state runs on all the same.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"

namespace wr {

float AudioSource::EffectiveVolume(float scale) const {
  if (mute) return 0;
  // The clamp comes before the listener: volume 0.8 with scale 2 gives 1, and a listener at 0.5
  // makes it 0.5.
  return std::clamp(volume * scale, 0.0f, 1.0f) * AudioListener::volume();
}

float AudioSource::EffectivePitch() const {
  // The lower bound also keeps PlayOneShot from dividing by zero.
  return std::clamp(pitch, 0.1f, 3.0f);
}

bool AudioSource::CanPlay(const char* what) const {
  if (!isActiveAndEnabled()) {
    Log::Warning(std::string("Can not ") + what + " a disabled audio source ('" +
                 (gameObject() ? gameObject()->path() : std::string("?")) + "')");
    return false;
  }
  return true;
}

void AudioSource::StartVoice() {
  StopVoice();
  AudioSystem& sys = AudioSystem::Get();
  if (!registered_) {
    sys.Register(this);
    registered_ = true;
  }
  if (!clip) return;
  sentVolume_ = EffectiveVolume();
  sentPitch_ = EffectivePitch();
  voice_ = sys.backend().Start(clip, loop, sentVolume_, sentPitch_);
}

void AudioSource::StopVoice() {
  if (voice_ < 0) return;
  // Find, not Get: stopping during teardown must not create a new audio system.
  if (AudioSystem* sys = AudioSystem::Find()) sys->backend().Stop(voice_);
  voice_ = -1;
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  position_ = 0;
  delay_ = 0;
  startedFrame_ = Time::frameCount();
  if (!clip) {
    // Nothing to hear and nothing to wait for.
    state_ = State::Stopped;
    // A voice may still sound from a clip that has since been taken out of the field.
    StopVoice();
    return;
  }
  state_ = State::Playing;
  StartVoice();
}

void AudioSource::PlayDelayed(float seconds) {
  if (seconds <= 0) {
    Play();
    return;
  }
  if (!CanPlay("play")) return;
  StopVoice();
  // StartVoice would register the source, but it runs only after the delay, and the delay is
  // counted down by the Tick that registration brings.
  if (!registered_) {
    AudioSystem::Get().Register(this);
    registered_ = true;
  }
  position_ = 0;
  delay_ = seconds;
  startedFrame_ = Time::frameCount();
  state_ = clip ? State::Delayed : State::Stopped;
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
  delay_ = 0;
  StopVoice();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!c || !CanPlay("play")) return;
  AudioSystem& sys = AudioSystem::Get();
  if (!registered_) {
    sys.Register(this);
    registered_ = true;
  }
  int v = sys.backend().Start(c, false, EffectiveVolume(volumeScale), EffectivePitch());
  // Real seconds until the end: a 2 s clip at pitch 2 has 1 s remaining.
  oneShots_.push_back({c, v, c->length() / EffectivePitch(), volumeScale});
}

void AudioSource::Tick(float dt) {
  const bool justStarted = startedFrame_ == Time::frameCount();
  AudioBackend* backend = AudioSystem::Find() ? &AudioSystem::Find()->backend() : nullptr;

  // One-shots run out on their own.
  for (auto& s : oneShots_) s.remaining -= dt;
  std::erase_if(oneShots_, [&](const OneShot& s) {
    if (s.remaining > 0) return false;
    if (backend && s.voice >= 0) backend->Stop(s.voice);
    return true;
  });

  if (justStarted) return;  // started during this frame: its time starts next frame
  if (state_ == State::Delayed) {
    delay_ -= dt;
    if (delay_ > 0) return;
    // Time beyond the delay goes to the clip: with 0.1 s left and a frame of 0.15 s, the position
    // starts 0.05 s in (at pitch 1).
    float over = -delay_;
    delay_ = 0;
    state_ = State::Playing;
    StartVoice();
    dt = over;
  }
  if (state_ != State::Playing || !clip) return;
  const float len = clip->length();
  position_ += dt * EffectivePitch();
  if (position_ >= len) {
    if (loop && len > 0) {
      // Keeps the overshoot so that loops stay in time: 2.3 s into a 2 s clip becomes 0.3 s. The
      // voice is left alone, as the backend loops it itself.
      position_ = std::fmod(position_, len);
    } else {
      Stop();
      return;
    }
  }
  // Follow volume, mute, pitch and listener changes.
  if (backend && voice_ >= 0) {
    float v = EffectiveVolume(), p = EffectivePitch();
    // The value sent is remembered in the same step, so the backend is called only on a change.
    if (v != sentVolume_) backend->SetVolume(voice_, sentVolume_ = v);
    if (p != sentPitch_) backend->SetPitch(voice_, sentPitch_ = p);
  }
}

void AudioSource::BackendChanged() {
  // Old ids could match voices of the new backend, so they are dropped without a Stop. A playing
  // clip gets a new voice at once; one-shots just run out in silence.
  voice_ = -1;
  for (auto& s : oneShots_) s.voice = -1;
  if (state_ == State::Playing) StartVoice();
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// Nothing resumes on enabling: the position is reset here, and only playOnAwake starts the clip
// again.
void AudioSource::OnDisable() {
  Stop();
  for (auto& s : oneShots_)
    if (AudioSystem* sys = AudioSystem::Find(); sys && s.voice >= 0) sys->backend().Stop(s.voice);
  oneShots_.clear();
}

void AudioSource::OnDestroy() {
  Stop();
  if (registered_)
    if (AudioSystem* sys = AudioSystem::Find()) sys->Unregister(this);
  registered_ = false;
}

WR_COMPONENT(AudioSource, t) {
  t.field("clip", &AudioSource::clip);
  t.field("playOnAwake", &AudioSource::playOnAwake);
  t.field("loop", &AudioSource::loop);
  t.field("mute", &AudioSource::mute);
  t.field("volume", &AudioSource::volume);
  t.field("pitch", &AudioSource::pitch);
  t.method("Play", &AudioSource::Play);
  t.method("PlayDelayed", &AudioSource::PlayDelayed);
  t.method("Stop", &AudioSource::Stop);
  t.getter("isPlaying", [](const AudioSource& a) { return a.isPlaying(); });
}

}  // namespace wr
