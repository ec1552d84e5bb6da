/*
 * Turns WAV bytes into interleaved 16-bit samples and back. Read loads a whole file and hands it
 * to Parse, which walks the chunks until the first data chunk, widening 8-bit input on the way.
 * Write saves what Encode builds, which is 16-bit whatever the source was. No state is kept
 * between calls.
 */
#include "platform/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace wr {
namespace {

// Assembled byte by byte, so the result depends on neither the host's byte order nor the pointer's
// alignment. The caller must have checked that four bytes are there.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

// On failure, out may already hold the channels and rate of a format chunk that was read before
// the error.
bool WavFile::Parse(const std::vector<uint8_t>& b, WavData& out, std::string& error) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  bool haveFormat = false;
  int bits = 0;
  size_t pos = 12;
  // Keeps pos + 8 within the buffer, so the subtraction in the size check below cannot wrap
  // around.
  while (pos + 8 <= b.size()) {
    uint32_t size = U32(b.data() + pos + 4);
    const uint8_t* body = b.data() + pos + 8;
    if (size > b.size() - pos - 8) {
      error = "chunk runs past the end of the file";
      return false;
    }
    if (std::memcmp(b.data() + pos, "fmt ", 4) == 0) {
      if (size < 16) {
        error = "format chunk too short";
        return false;
      }
      if (U16(body) != 1) {
        error = "only PCM is supported";
        return false;
      }
      out.channels = U16(body + 2);
      out.sampleRate = static_cast<int>(U32(body + 4));
      bits = U16(body + 14);
      if (out.channels < 1 || out.channels > 2 || out.sampleRate < 1000 || out.sampleRate > 192000 ||
          (bits != 8 && bits != 16)) {
        error = "unsupported format (" + std::to_string(out.channels) + " channels, " +
                std::to_string(out.sampleRate) + " Hz, " + std::to_string(bits) + " bits)";
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
      if (!haveFormat) {
        error = "data before format";
        return false;
      }
      out.samples.clear();
      if (bits == 16) {
        // Halving drops an odd last byte: 7 bytes give 3 samples.
        out.samples.resize(size / 2);
        for (size_t i = 0; i < out.samples.size(); ++i)
          out.samples[i] = static_cast<int16_t>(U16(body + 2 * i));
      } else {
        // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        out.samples.resize(size);
        for (size_t i = 0; i < size; ++i)
          out.samples[i] = static_cast<int16_t>((static_cast<int>(body[i]) - 128) << 8);
      }
      // Drops an incomplete last frame: 7 stereo samples become 6.
      out.samples.resize(out.samples.size() - out.samples.size() % static_cast<size_t>(out.channels));
      return true;
    }
    // Chunks start on even offsets, so a 5-byte body is followed by one pad byte and pos moves by
    // 14.
    pos += 8 + size + (size & 1);
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return false;
}

bool WavFile::Read(const std::filesystem::path& file, WavData& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!Parse(bytes, out, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  return true;
}

std::vector<uint8_t> WavFile::Encode(const WavData& d) {
  std::vector<uint8_t> b;
  const uint32_t dataBytes = static_cast<uint32_t>(d.samples.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte header: 100 samples make 200 data bytes, a size field
  // of 236 and a file of 244 bytes.
  Put32(b, 36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, static_cast<uint16_t>(d.channels));
  Put32(b, static_cast<uint32_t>(d.sampleRate));
  Put32(b, static_cast<uint32_t>(d.sampleRate * d.channels * 2));
  Put16(b, static_cast<uint16_t>(d.channels * 2));
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, dataBytes);
  for (int16_t s : d.samples) Put16(b, static_cast<uint16_t>(s));
  return b;
}

bool WavFile::Write(const std::filesystem::path& file, const WavData& d, std::string& error) {
  std::vector<uint8_t> bytes = Encode(d);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out ||
      !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace wr
