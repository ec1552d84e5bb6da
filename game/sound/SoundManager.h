/*
 * Awake publishes the manager through the static obj and applies the stored switches, so callers
 * use it after that point. A play call does nothing while the matching mute flag is set. Each
 * source holds one clip at a time, so effects that must overlap need different sources.
 */
#pragma once
// The level scene's sound: one music channel and four effect channels, each with its own clip list, and the
// music and sound switches that persist across runs.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class AudioSource;
class AudioClip;
}  // namespace wr

class SoundManager : public wr::Component {
 public:
  // Null until a manager has woken, so callers check it; a later manager replaces the earlier one.
  static inline wr::Ref<SoundManager> obj;
  // Static, so both flags carry over from one manager to the next.
  static inline bool ismutemusic = false;
  static inline bool ismutesound = false;

  // The first entry plays the music.
  std::vector<wr::Ref<wr::AudioSource>> MUSICSOURCE;
  wr::Ref<wr::AudioSource> SORUCE1, SOURCE2, SOURCE3, SOURCE4;
  using Clips = std::vector<std::shared_ptr<wr::AudioClip>>;
  Clips bg_music_clip;
  Clips source1clips, source2clips, source3clips, source4clips;
  bool PlayMusicDefault = true;
  bool PlayMusicLoop = true;
  float bgMusicDelay = 0;

  void Awake() override;

  void EnableMusic();
  void DisableMusic();
  void EnableSounds();
  void DisableSounds();
  void PlayBgM(bool sloop, float _delay);
  void PlayBgOf(int clipIndex, bool needLoop, float _delay);
  void StopBgM();
  void PlaySource1Clip(int clipindex, float delayy);
  void PlaySource2Clip(int clipindex, float delayy);
  void PlaySource3Clip(int clipindex, float delayy, std::string Empty = " no char sound");
  void PlaySource4Clip(int clipindex, float delayy);
  void playButtonSound(int clipindex);
  void setPitch(float _pitch);
  void stopBikeSound();
  void StopSource2();
  bool IsSource2Playing() const;

 private:
  void PlayOn(wr::AudioSource* source, const Clips& clips, int index, float delay, bool loop);
};
