// The boolean-array preference codec: any stored text reads as an array or as {} with an error line,
// and whatever it reads as is stored and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Prefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wr::Log::SetConsole(false);
  wr::PlayerPrefs::OpenInMemory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  wr::PlayerPrefs::SetString("fuzz", text);
  const std::vector<bool> values = wr::PlayerPrefsX::GetBoolArray("fuzz");
  if (!wr::PlayerPrefsX::SetBoolArray("again", values)) __builtin_trap();
  if (wr::PlayerPrefsX::GetBoolArray("again") != values) __builtin_trap();
  if (wr::PlayerPrefsX::EncodeBoolArray(values) != wr::PlayerPrefs::GetString("again")) __builtin_trap();
  return 0;
}
