/*
 * Picks a random track when the first player wakes and keeps it going by restarting it whenever it
 * has stopped. A later duplicate neither picks nor plays anything.
 */
#include "game/sound/BackgroundMusic.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SingleInstance.h"
#include "platform/ui/Text.h"

using namespace wr;

// Both keys are optional. The target is reset first, so a missing key leaves an empty text or no
// clip, not an old value; a bad value fails the whole entry with the inner codec's message.
bool FieldCodec<Music>::Read(const Json& j, Music& out, LoadContext& ctx, std::string& err) {
  if (!j.is_object()) {
    err = "expected {\"credits\": text, \"music\": clip}";
    return false;
  }
  out = Music{};
  if (j.contains("credits") && !FieldCodec<std::string>::Read(j["credits"], out.credits, ctx, err))
    return false;
  if (j.contains("music") &&
      !CodecOf<std::shared_ptr<AudioClip>>::get().read(j["music"], &out.music, ctx, err))
    return false;
  return true;
}

Json FieldCodec<Music>::Write(const Music& m) {
  Json music;
  CodecOf<std::shared_ptr<AudioClip>>::get().write(&m.music, music);
  return Json{{"credits", m.credits}, {"music", music}};
}

void BackgroundMusic::Awake() {
  // Must come first: a duplicate leaves here before it can start a second track.
  if (!KeepSingleInstance(instance, this)) return;
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  playSong();
}

void BackgroundMusic::playSong() {
  AudioSource* src = audioSource.get();
  if (!src || backgroundMusic.empty()) return;
  src->clip = backgroundMusic[static_cast<size_t>(
                                  Random::Presentation::Range(0, static_cast<int>(backgroundMusic.size())))]
                  .music;
  src->Play();
}

void BackgroundMusic::Update() {
  if (instance.get() != this) return;
  // This restart is what loops the track, so stopping the source from outside lasts only until the
  // next frame.
  if (AudioSource* src = audioSource.get(); src && src->clip && !src->isPlaying()) src->Play();
}

WR_COMPONENT(BackgroundMusic, t) {
  t.field("backgroundMusic", &BackgroundMusic::backgroundMusic);
  t.field("credsText", &BackgroundMusic::credsText);
  t.field("audioSource", &BackgroundMusic::audioSource);
  t.method("playSong", &BackgroundMusic::playSong);
}
