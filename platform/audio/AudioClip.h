#pragma once
// A sound: 16-bit samples with a channel count and a rate. Clips are loaded once by name from
// assets/sounds/<name>.wav and shared.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Reflection.h"

namespace wr {

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);

  // The clip of that name (from assets/sounds/<name>.wav, ".wav" optional), loaded on first use; null with a
  // warning when the file is missing or bad.
  static std::shared_ptr<AudioClip> Load(std::string_view name);

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int frameCount() const { return static_cast<int>(samples_.size()) / channels_; }
  float length() const { return static_cast<float>(frameCount()) / static_cast<float>(frequency_); }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int channels_, frequency_;
};

// Scene data: a clip name ("click"), or null.
template <>
struct CodecOf<std::shared_ptr<AudioClip>> {
  static const ValueCodec& get();
};

}  // namespace wr
