/*
 * Plays music and effects on a fixed set of sources, at most one clip per source at a time.
 * Requests pass a mute check and then PlayOn, which validates the index and replaces the current
 * clip. The two mute flags are static and separate, one for music and one for the four effect
 * sources. Awake publishes the manager in obj and applies the stored settings.
 */
#include "game/sound/SoundManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/engine/Reflection.h"

using namespace wr;

namespace {
void Switch(AudioSource* s, bool on) {
  if (!s) return;
  // A source switched off stops, also one that has not been enabled yet (the manager starts the music
  // while its scene is still being created).
  if (!on) s->Stop();
  s->set_enabled(on);
  s->mute = !on;
}
}  // namespace

// The music is started before its setting is read; when the setting is off, DisableMusic stops it
// again.
void SoundManager::Awake() {
  obj = this;
  if (PlayMusicDefault) PlayBgM(PlayMusicLoop, bgMusicDelay);
  // A missing setting counts as on and is then stored as 1; any value other than 1 means off. The
  // Enable and Disable methods do not store anything, so a caller that changes a setting has to
  // save it.
  int music = PlayerPrefs::GetInt("musicIsOn", 1);
  if (music == 1)
    PlayerPrefs::SetInt("musicIsOn", 1);
  else
    DisableMusic();
  int sounds = PlayerPrefs::GetInt("soundsIsOn", 1);
  if (sounds == 1)
    PlayerPrefs::SetInt("soundsIsOn", 1);
  else
    DisableSounds();
  Log::Info("musicIsOn " + std::to_string(music));
  Log::Info("soundsIsOn " + std::to_string(sounds));
}

// The flag must be cleared before PlayBgM, which does nothing while music is muted. The first
// track starts from its beginning and loops, whatever PlayMusicLoop says.
void SoundManager::EnableMusic() {
  for (auto& s : MUSICSOURCE) Switch(s.get(), true);
  ismutemusic = false;
  PlayBgM(true, 0);
  Log::Info("EnableMusic");
}

// Switching the sources off ends what is playing; the flag turns away later requests.
void SoundManager::DisableMusic() {
  Log::Info("DisableMusic");
  ismutemusic = true;
  for (auto& s : MUSICSOURCE) Switch(s.get(), false);
}

// Unlike EnableMusic this starts no clip: the sources wait for the next request.
void SoundManager::EnableSounds() {
  ismutesound = false;
  for (auto* s : {&SORUCE1, &SOURCE2, &SOURCE3, &SOURCE4}) Switch(s->get(), true);
}

void SoundManager::DisableSounds() {
  ismutesound = true;
  for (auto* s : {&SORUCE1, &SOURCE2, &SOURCE3, &SOURCE4}) Switch(s->get(), false);
}

// A missing source, an empty slot or an index out of range is ignored, and the source goes on with
// what it was playing. With 3 clips, 0 to 2 are accepted and 3 is not. Otherwise the new clip cuts
// off the old one.
void SoundManager::PlayOn(AudioSource* source, const Clips& clips, int index, float delay, bool loop) {
  if (!source || index < 0 || index >= static_cast<int>(clips.size()) || !clips[static_cast<size_t>(index)])
    return;
  source->Stop();
  source->clip = clips[static_cast<size_t>(index)];
  source->loop = loop;
  if (delay > 0)
    source->PlayDelayed(delay);
  else
    source->Play();
}

void SoundManager::PlayBgM(bool sloop, float _delay) {
  PlayBgOf(0, sloop, _delay);
}

// Music plays on the first source only, though muting switches every source in the list.
void SoundManager::PlayBgOf(int clipIndex, bool needLoop, float _delay) {
  if (ismutemusic || MUSICSOURCE.empty()) return;
  PlayOn(MUSICSOURCE[0].get(), bg_music_clip, clipIndex, _delay, needLoop);
}

void SoundManager::StopBgM() {
  if (!ismutemusic && !MUSICSOURCE.empty() && MUSICSOURCE[0]) MUSICSOURCE[0]->Stop();
}

void SoundManager::PlaySource1Clip(int clipindex, float delayy) {
  if (ismutesound || source1clips.empty() || clipindex > static_cast<int>(source1clips.size())) return;
  // The index only checks the list; the clip is chosen at random.
  PlayOn(SORUCE1.get(), source1clips, Random::Presentation::Range(0, static_cast<int>(source1clips.size())),
         delayy, false);
}

void SoundManager::PlaySource2Clip(int clipindex, float delayy) {
  if (!ismutesound) PlayOn(SOURCE2.get(), source2clips, clipindex, delayy, false);
}

// The unnamed text argument is not used.
void SoundManager::PlaySource3Clip(int clipindex, float delayy, std::string) {
  if (!ismutesound) PlayOn(SOURCE3.get(), source3clips, clipindex, delayy, false);
}

// Does not interrupt: a request made while the source is still playing is dropped, unlike on the
// other sources.
void SoundManager::PlaySource4Clip(int clipindex, float delayy) {
  if (ismutesound || (SOURCE4 && SOURCE4->isPlaying())) return;
  PlayOn(SOURCE4.get(), source4clips, clipindex, delayy, false);
}

// Shares its source and clips with PlaySource1Clip but plays the very clip asked for, so a click
// cuts off an effect still sounding there.
void SoundManager::playButtonSound(int clipindex) {
  if (!ismutesound) PlayOn(SORUCE1.get(), source1clips, clipindex, 0, false);
}

// Works while muted too, and the pitch stays for whatever SOURCE4 plays next.
void SoundManager::setPitch(float _pitch) {
  if (SOURCE4) SOURCE4->pitch = _pitch;
}

void SoundManager::stopBikeSound() {
  if (!ismutesound && SOURCE4) SOURCE4->Stop();
}

void SoundManager::StopSource2() {
  if (!ismutesound && SOURCE2) SOURCE2->Stop();
}

// A missing source counts as not playing.
bool SoundManager::IsSource2Playing() const {
  return SOURCE2 && SOURCE2->isPlaying();
}

WR_COMPONENT(SoundManager, t) {
  t.field("MUSICSOURCE", &SoundManager::MUSICSOURCE);
  t.field("SORUCE1", &SoundManager::SORUCE1);
  t.field("SOURCE2", &SoundManager::SOURCE2);
  t.field("SOURCE3", &SoundManager::SOURCE3);
  t.field("SOURCE4", &SoundManager::SOURCE4);
  t.field("bg_music_clip", &SoundManager::bg_music_clip);
  t.field("source1clips", &SoundManager::source1clips);
  t.field("source2clips", &SoundManager::source2clips);
  t.field("source3clips", &SoundManager::source3clips);
  t.field("source4clips", &SoundManager::source4clips);
  t.field("PlayMusicDefault", &SoundManager::PlayMusicDefault);
  t.field("PlayMusicLoop", &SoundManager::PlayMusicLoop);
  t.field("bgMusicDelay", &SoundManager::bgMusicDelay);
  // The flags are static, so these getters ignore the object they are given.
  t.getter("ismutemusic", [](const SoundManager&) { return SoundManager::ismutemusic; });
  t.getter("ismutesound", [](const SoundManager&) { return SoundManager::ismutesound; });
  t.method("EnableMusic", &SoundManager::EnableMusic);
  t.method("DisableMusic", &SoundManager::DisableMusic);
  t.method("EnableSounds", &SoundManager::EnableSounds);
  t.method("DisableSounds", &SoundManager::DisableSounds);
  t.method("PlayBgM", &SoundManager::PlayBgM);
  t.method("PlayBgOf", &SoundManager::PlayBgOf);
  t.method("StopBgM", &SoundManager::StopBgM);
  t.method("PlaySource1Clip", &SoundManager::PlaySource1Clip);
  t.method("PlaySource2Clip", &SoundManager::PlaySource2Clip);
  t.method("PlaySource3Clip", &SoundManager::PlaySource3Clip);
  t.method("PlaySource4Clip", &SoundManager::PlaySource4Clip);
  t.method("playButtonSound", &SoundManager::playButtonSound);
  t.method("setPitch", &SoundManager::setPitch);
  t.method("stopBikeSound", &SoundManager::stopBikeSound);
  t.method("StopSource2", &SoundManager::StopSource2);
  t.method("IsSource2Playing", &SoundManager::IsSource2Playing);
  // Looks obj up on each call, so it follows whichever manager woke last.
  t.instance([] { return SoundManager::obj.get(); });
}
