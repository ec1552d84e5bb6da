/*
 * Plays voices through SDL_mixer. Start has ChunkFor convert the clip to the output format at the
 * wanted pitch, plays the cached result on a free channel and hands out a new voice id. voices_
 * leads from an id to its channel and channelVoice_ from a channel to its latest id; Channel
 * accepts a voice only while the two agree. Stop, SetVolume and SetPitch all go through it, so a
 * stale id can't touch the sound that took over its channel.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

namespace wr {
namespace {
// The number of voices that can sound at once; with all of them busy, Start returns -1.
constexpr int kChannels = 48;
}

bool SdlAudioBackend::SoundOutputPresent(const std::string& devSnd, const std::string& runtimeDir) {
  namespace fs = std::filesystem;
  // With an error code, a missing directory ends the search with false instead of throwing.
  std::error_code ec;
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (!runtimeDir.empty())
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (fs::exists(fs::path(runtimeDir) / socket, ec)) return true;
  for (fs::directory_iterator it(devSnd, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // ALSA names playback devices like pcmC0D0p and capture devices like pcmC0D0c, so the last
    // letter decides.
    if (name.rfind("pcmC", 0) == 0 && !name.empty() && name.back() == 'p') return true;
  }
  return false;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
  std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A driver chosen in the environment is left alone. Otherwise SDL's dummy driver lets Open
    // succeed on a machine without sound.
    if ((!driver || !*driver) && !SoundOutputPresent("/dev/snd", runtime ? runtime : "")) {
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
      Log::Info("No sound device found: sound plays silently");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = std::string("no audio: ") + SDL_GetError();
      return nullptr;
    }
    // Only the side that started the audio subsystem may shut it down; if it was already running,
    // it is left running.
    b->startedAudio_ = true;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = std::string("no audio device: ") + Mix_GetError();
    if (b->startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The destructor of b still runs on this return and would otherwise quit the subsystem a
    // second time.
    b->startedAudio_ = false;
    return nullptr;
  }
  // The device may open with other values than those asked for, and ChunkFor must convert to the
  // real ones.
  Mix_QuerySpec(&b->frequency_, &b->format_, &b->channels_);
  Mix_AllocateChannels(kChannels);
  b->channelVoice_.assign(kChannels, -1);
  return b;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Playback halts first, because the channels read from the buffers freed below.
  Mix_HaltChannel(-1);
  for (auto& [key, c] : chunks_)
    if (c->chunk) Mix_FreeChunk(c->chunk);
  chunks_.clear();
  Mix_CloseAudio();
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
  // Pitch is rounded to hundredths to limit the converted copies: 1.004 and 1 share the key 100.
  int p = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 3.0f) * 100));
  auto key = std::make_pair(clip.get(), p);
  if (auto it = chunks_.find(key); it != chunks_.end()) {
    // A new clip can be allocated at the address of a dead one and match its key; the expired weak
    // reference reveals this, and the old copy is replaced.
    if (!it->second->clip.expired()) return it->second->chunk;
    if (it->second->chunk) Mix_FreeChunk(it->second->chunk);
    chunks_.erase(it);
  }
  // Declaring the source rate as rate x pitch makes the converter resample to the new pitch.
  SDL_AudioCVT cvt;
  // A 22050 Hz clip at pitch 1.5 is declared as 33075 Hz, so it comes out shorter and higher.
  int srcRate = std::max(1000, clip->frequency() * p / 100);
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), srcRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0)
    return nullptr;
  auto conv = std::make_unique<Converted>();
  conv->clip = clip;
  const size_t srcBytes = clip->samples().size() * sizeof(int16_t);
  cvt.len = static_cast<int>(srcBytes);
  // SDL converts in place, so the buffer must hold the largest intermediate size, len times
  // len_mult.
  conv->bytes.resize(srcBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)) + 16);
  std::memcpy(conv->bytes.data(), clip->samples().data(), srcBytes);
  cvt.buf = conv->bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  const Uint32 outLen = cvt.needed ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(srcBytes);
  // The chunk points into conv->bytes without copying them, so the entry must stay in chunks_ as
  // long as the chunk is in use.
  conv->chunk = Mix_QuickLoad_RAW(conv->bytes.data(), outLen);
  Mix_Chunk* chunk = conv->chunk;
  chunks_[key] = std::move(conv);
  return chunk;
}

int SdlAudioBackend::Channel(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  int ch = it->second.channel;
  // The channel may have finished and been given to another voice since.
  return ch >= 0 && ch < kChannels && channelVoice_[static_cast<size_t>(ch)] == voice ? ch : -1;
}

int SdlAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pitch) {
  if (!clip || clip->samples().empty()) return -1;
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (!chunk) return -1;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return -1;
  Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  int id = nextVoice_++;
  channelVoice_[static_cast<size_t>(ch)] = id;
  voices_[id] = Voice{ch, clip, loop, volume, pitch};
  // Forget voices whose channels moved on.
  std::erase_if(voices_, [this](const auto& kv) {
    // Leaves at most one entry per channel, so the map can't grow with each sound played.
    return channelVoice_[static_cast<size_t>(kv.second.channel)] != kv.first;
  });
  return id;
}

void SdlAudioBackend::Stop(int voice) {
  if (int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
  voices_.erase(voice);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  if (int ch = Channel(voice); ch >= 0) {
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    voices_[voice].volume = volume;
  }
}

void SdlAudioBackend::SetPitch(int voice, float pitch) {
  int ch = Channel(voice);
  if (ch < 0) return;
  Voice& v = voices_[voice];
  // Changing pitch means swapping the chunk, which starts again from its beginning. That is
  // accepted for loops; a voice that plays once keeps the pitch it started with. Differences under
  // half a hundredth are not worth a restart.
  if (std::fabs(v.pitch - pitch) < 0.005f || !v.loop) {
    v.pitch = pitch;
    return;
  }
  v.pitch = pitch;
  // Playing on the same channel replaces the old sound, so the voice id stays valid.
  if (Mix_Chunk* chunk = ChunkFor(v.clip, pitch)) Mix_PlayChannel(ch, chunk, -1);
}

}  // namespace wr
