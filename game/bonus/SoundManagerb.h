#pragma once
// The bonus game's sounds: win, ball-in-the-finish and knock, with one on/off setting ("Sound", off until
// the player turns it on). The first copy survives scene loads; later ones remove themselves.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class AudioSource;
class AudioClip;
}  // namespace wr

class SoundManagerb : public wr::Component {
 public:
  static inline wr::Ref<SoundManagerb> Instance;
  wr::Ref<wr::AudioSource> sfxSource, musicSource;
  std::shared_ptr<wr::AudioClip> winSound, ballSound, hitSound;

  void Awake() override;
  void Update() override;
  bool IsOn() const { return isOn_; }
  void set_IsOn(bool on);
  void Win();
  void Ball();
  // `power` 0..100 sets the volume.
  void Hit(float power);

 private:
  void PlayOnce(const std::shared_ptr<wr::AudioClip>& clip, float volume);
  bool isOn_ = true;
};
