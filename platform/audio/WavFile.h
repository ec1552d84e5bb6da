#pragma once
// RIFF/WAVE reading and writing: PCM 8- and 16-bit, any rate, mono or stereo. Reading checks every size
// field, so a short or malformed file gives an error, never a read past the end.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wr {

struct WavData {
  int channels = 1;
  int sampleRate = 22050;
  std::vector<int16_t> samples;  // interleaved
};

class WavFile {
 public:
  static bool Parse(const std::vector<uint8_t>& bytes, WavData& out, std::string& error);
  static bool Read(const std::filesystem::path& file, WavData& out, std::string& error);
  // 16-bit PCM.
  static std::vector<uint8_t> Encode(const WavData& data);
  static bool Write(const std::filesystem::path& file, const WavData& data, std::string& error);
};

}  // namespace wr
