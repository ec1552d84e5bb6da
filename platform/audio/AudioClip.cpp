/*
 * Turns sound names into shared clips. Code and scene data both end in AudioClip::Load, which
 * drops the extension, looks in a process-wide cache and reads the WAV file on a miss. Failures
 * are not cached, so a missing sound goes back to the disk and warns at each request. The codec
 * saves a clip as its name alone.
 */
#include "platform/audio/AudioClip.h"

#include "platform/engine/ReflectionCodecs.h"

#include <map>

#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace wr {

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
  static bool Read(const Json& j, std::shared_ptr<AudioClip>& out, LoadContext& ctx, std::string& err);
  static Json Write(const std::shared_ptr<AudioClip>& c) { return c ? Json(c->name()) : Json(); }
  static void Remap(std::shared_ptr<AudioClip>&, const CloneMap&) {}
};

const ValueCodec& CodecOf<std::shared_ptr<AudioClip>>::get() {
  return CodecThroughFieldCodec<std::shared_ptr<AudioClip>>();
}

// frameCount() and length() divide by these two values, so neither may be zero: 0 channels become
// 1, a rate of 0 becomes 22050.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 22050 : frequency) {}

namespace {
std::string ClipName(std::string_view name) {
  std::string n(name);
  // "click.wav" and "click" must give the same cache key, or one file would be loaded twice.
  if (n.size() > 4 && n.ends_with(".wav")) n.resize(n.size() - 4);
  return n;
}
bool SafeName(const std::string& n) {
  return !n.empty() && n.find("..") == std::string::npos && n[0] != '/';
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  std::string n = ClipName(name);
  if (auto it = cache.find(n); it != cache.end()) return it->second;
  if (!SafeName(n)) {
    Log::Warning("Sound name '" + n + "' is not a name under assets/sounds");
    return nullptr;
  }
  WavData data;
  std::string error;
  if (!WavFile::Read(Paths::AssetsDir() / "sounds" / (n + ".wav"), data, error)) {
    Log::Warning("Sound '" + n + "': " + error);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(n, std::move(data.samples), data.channels, data.sampleRate);
  // The cache keeps a strong reference, so a clip loaded here lives until the program ends.
  cache.emplace(n, clip);
  return clip;
}

bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const Json& j, std::shared_ptr<AudioClip>& out,
                                                  LoadContext&, std::string& err) {
  // Null and "" both mean no clip, and reading them succeeds.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out = nullptr;
    return true;
  }
  if (!j.is_string()) {
    err = "expected a sound name";
    return false;
  }
  out = AudioClip::Load(j.get<std::string>());
  if (!out) err = "no sound '" + j.get<std::string>() + "' under assets/sounds";
  return out != nullptr;
}

}  // namespace wr
