#pragma once
// Where sound goes. The engine side (AudioSource, AudioSystem) keeps every state (playing, delays, play
// positions, loops) itself, so game logic runs the same with any backend; a backend only makes the noise.
// Volumes are final (source volume x listener volume, 0 when muted).
#include <memory>

namespace wr {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a voice; returns its id (>= 0) or -1 when it cannot play.
  virtual int Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pitch) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPitch(int voice, float pitch) = 0;
};

}  // namespace wr
