#pragma once
// Plays voices through SDL2_mixer on the default audio device. Pitch is done by resampling the clip
// (cached per clip and pitch); a pitch change of a playing loop restarts it at the new pitch.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace wr {

class SdlAudioBackend final : public AudioBackend {
 public:
  // Opens the device (SDL's audio subsystem is started if needed); null with the reason when it cannot.
  // Where no sound device or sound server can be found (and SDL_AUDIODRIVER does not name a driver), SDL's
  // silent "dummy" driver is used, with one info line, rather than letting the system's sound library
  // print its own errors while it looks for a card.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& error);

  // Whether this machine seems to have somewhere to play sound: a playback device under `devSnd` (ALSA's
  // pcmC<card>D<device>p nodes) or a sound server's socket in `runtimeDir` (PulseAudio, PipeWire), or
  // PULSE_SERVER set.
  static bool SoundOutputPresent(const std::string& devSnd, const std::string& runtimeDir);
  ~SdlAudioBackend() override;

  int Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pitch) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPitch(int voice, float pitch) override;

 private:
  SdlAudioBackend() = default;
  struct Converted {
    std::weak_ptr<AudioClip> clip;
    std::vector<unsigned char> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel;
    std::shared_ptr<AudioClip> clip;
    bool loop;
    float volume, pitch;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);
  int Channel(int voice) const;

  int frequency_ = 0, channels_ = 0;
  unsigned short format_ = 0;
  bool startedAudio_ = false;
  std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Converted>> chunks_;
  std::map<int, Voice> voices_;
  std::vector<int> channelVoice_;  // which voice a channel was last given
  int nextVoice_ = 0;
};

}  // namespace wr
