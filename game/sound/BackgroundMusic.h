#pragma once
// A music player that survives scene loads and loops one randomly chosen track for the whole run.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ReflectionCodecs.h"

namespace wr {
class AudioClip;
class AudioSource;
class Text;
}  // namespace wr

struct Music {
  std::string credits;
  std::shared_ptr<wr::AudioClip> music;
};

class BackgroundMusic : public wr::Component {
 public:
  std::vector<Music> backgroundMusic;
  wr::Ref<wr::Text> credsText;  // not written
  wr::Ref<wr::AudioSource> audioSource;

  static BackgroundMusic* Instance() { return instance.get(); }

  void Awake() override;
  void Update() override;
  void playSong();

 private:
  static inline wr::Ref<BackgroundMusic> instance;
};

// Scene data: {"credits": "...", "music": "clip name"}.
template <>
struct wr::FieldCodec<Music> {
  static bool Read(const Json& j, Music& out, LoadContext& ctx, std::string& err);
  static Json Write(const Music& m);
  static void Remap(Music&, const CloneMap&) {}
};
