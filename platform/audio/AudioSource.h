#pragma once
// Plays a clip. Sound runs on real time, like a device's audio: a clip of 2 s stops being isPlaying 2 s
// of the engine's real (unscaled) frame time after it started, whatever the game clock's time scale, and
// a PlayDelayed delay is real time too. The engine keeps this state itself, so the same run gives the
// same states with or without a sound device.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace wr {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool playOnAwake = false;  // plays each time the source is enabled
  bool loop = false;
  bool mute = false;  // keeps playing, silently
  float volume = 1;   // 0..1
  float pitch = 1;    // playback speed, 0.1..3

  // From the start. A disabled or hidden source does not play (a warning says so).
  void Play();
  void PlayDelayed(float seconds);
  void Stop();
  // Plays a clip over whatever plays, once, with this source's settings; not part of isPlaying.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // Playing or waiting out a PlayDelayed delay.
  bool isPlaying() const { return state_ == State::Playing || state_ == State::Delayed; }
  // Seconds into the clip.
  float time() const { return position_; }

  // Moves the play positions on (the AudioSystem calls this once per frame).
  void Tick(float realSeconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  void BackendChanged();  // voices of the old backend are gone
  enum class State { Stopped, Delayed, Playing };
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    int voice;
    float remaining;
    float volumeScale;
  };
  bool CanPlay(const char* what) const;
  void StartVoice();
  void StopVoice();
  float EffectiveVolume(float scale = 1) const;
  float EffectivePitch() const;

  State state_ = State::Stopped;
  float position_ = 0, delay_ = 0;
  int voice_ = -1;
  long long startedFrame_ = -1;
  float sentVolume_ = -1, sentPitch_ = -1;
  std::vector<OneShot> oneShots_;
  bool registered_ = false;
};

}  // namespace wr
