// PlayerPrefsX: boolean arrays kept as Base64 texts in the preference store.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/base/Prefs_local.h"

namespace wr::PlayerPrefsX {
namespace {

constexpr uint8_t kBoolArrayKind = 2;
constexpr size_t kHeaderBytes = 5;  // kind + int32 count

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts kAlphabet at compile time. Bytes outside the alphabet stay -1, and that includes '=', so
// padding in a wrong place is refused like any foreign character.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

// Packs three bytes into 24 bits and cuts them into four 6-bit digits. The array {true} has the
// bytes 2, 1, 0, 0, 0, 1: the first three give the digits 0, 32, 4, 0 ("AgEA"), the rest "AAAB".
std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t n = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
    for (int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(n >> shift) & 63]);
  }
  // One or two bytes are left over. They fill the top of the group, so one byte needs two digits
  // and two bytes need three; '=' fills the rest.
  if (size_t rest = bytes.size() - i; rest > 0) {
    uint32_t n = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

// Standard alphabet, padded to a multiple of four; anything else is not Base64.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Only the last group may be padded. An '=' in an earlier group is looked up as a digit and
    // fails there.
    const size_t digits = last ? 4 - padding : 4;
    uint32_t n = 0;
    for (size_t j = 0; j < 4; ++j) {
      int v = 0;
      if (j < digits) {
        v = kDecode[static_cast<uint8_t>(text[i + j])];
        if (v < 0) return std::nullopt;
      }
      // Padded places shift in zeros, which keeps the real bytes at the same positions as in a
      // full group.
      n = n << 6 | uint32_t(v);
    }
    out.push_back(uint8_t(n >> 16));
    if (digits > 2) out.push_back(uint8_t(n >> 8));
    if (digits > 3) out.push_back(uint8_t(n));
  }
  return out;
}

// Logs and yields the empty result in one step. The stored text is left as it is, so the next read
// logs again.
std::vector<bool> Corrupt(std::string_view key) {
  Log::Error("Corrupt preference file for " + std::string(key));
  return {};
}

}  // namespace

// Ten elements with 0 and 9 true become the bytes 2, 10, 0, 0, 0, 1, 2. The count is cut to 32
// bits here without a check; SetBoolArray checks the length before it calls.
std::string EncodeBoolArray(const std::vector<bool>& values) {
  const auto count = static_cast<uint32_t>(values.size());
  // Rounds up to whole bytes. Starting from zeros leaves false elements and the unused top bits of
  // the last byte clear.
  std::vector<uint8_t> bytes(kHeaderBytes + (values.size() + 7) / 8, 0);
  bytes[0] = kBoolArrayKind;
  for (int b = 0; b < 4; ++b) bytes[1 + b] = uint8_t(count >> (8 * b));
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i]) bytes[kHeaderBytes + i / 8] |= uint8_t(1u << (i % 8));
  }
  return EncodeBase64(bytes);
}

bool SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  // Refused before anything is stored, so the key keeps its earlier value.
  if (values.size() > size_t(std::numeric_limits<int32_t>::max())) {
    Log::Error("Boolean array " + std::string(key) + " is too long to store");
    return false;
  }
  // A false from here differs from the one above: the new value is already visible to readers and
  // has only not reached the file.
  return PlayerPrefs::detail::StoreString(key, EncodeBoolArray(values));
}

// The default and size matter only for a missing key. A stored array comes back with its own
// length, and a negative size counts as 0.
std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int size) {
  if (!PlayerPrefs::HasKey(key)) return std::vector<bool>(size > 0 ? size_t(size) : 0, defaultValue);

  // A key holding a number reads as the empty text, which is too short like any other bad value.
  std::optional<std::vector<uint8_t>> bytes = DecodeBase64(PlayerPrefs::GetString(key));
  if (!bytes || bytes->size() < kHeaderBytes) return Corrupt(key);
  if ((*bytes)[0] != kBoolArrayKind) {
    Log::Error(std::string(key) + " is not a boolean array");
    return {};
  }
  uint32_t count = 0;
  for (int b = 0; b < 4; ++b) count |= uint32_t((*bytes)[1 + b]) << (8 * b);
  // A count the stored bits cannot hold (or a negative one) is damage, not a reason to allocate it.
  const size_t available = (bytes->size() - kHeaderBytes) * 8;
  // The upper bound keeps the loop below inside the bytes: with one byte of bits, a count of 9
  // exceeds the 8 available. Smaller counts pass, since the last byte may be partly used.
  if (count > uint32_t(std::numeric_limits<int32_t>::max()) || count > available) return Corrupt(key);

  std::vector<bool> values(count);
  for (size_t i = 0; i < count; ++i) values[i] = ((*bytes)[kHeaderBytes + i / 8] >> (i % 8)) & 1;
  return values;
}

std::vector<bool> GetBoolArray(std::string_view key) {
  return GetBoolArray(key, false, 0);
}

}  // namespace wr::PlayerPrefsX
