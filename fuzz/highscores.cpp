// The high-score file reader: any bytes decode to a list or to an error, never a crash; whatever decodes
// is written back in its own dialect and reads back the same, byte for byte on a second round.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/HighscoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using wr::nrbf::HighscoreFile;
  std::string error;
  auto decoded = HighscoreFile::Decode(std::span<const uint8_t>(data, size), error);
  if (!decoded) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const std::vector<uint8_t> written = HighscoreFile::Encode(*decoded);
  auto again = HighscoreFile::Decode(written, error);
  if (!again || again->scores != decoded->scores || !(again->dialect == decoded->dialect)) __builtin_trap();
  if (HighscoreFile::Encode(*again) != written) __builtin_trap();
  return 0;
}
