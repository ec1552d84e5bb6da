/*
 * Fills buffers from the platform's secure random generator and writes such bytes as Base64url,
 * hex or UUID text. The other functions draw through SecureRandomFill(), which either fills the
 * whole buffer or ends the process, so callers have no error to check.
 */
#include "platform/crypto/SecureRandom.h"

#if defined(__EMSCRIPTEN__)
#include <unistd.h>  // getentropy: the browser's crypto.getRandomValues
#else
#include <openssl/err.h>
#include <openssl/rand.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/base/Log.h"
#include "platform/crypto/Base64.h"

namespace wr::crypto {

void SecureRandomFill(std::span<uint8_t> out) {
#if defined(__EMSCRIPTEN__)
  while (!out.empty()) {
    // getentropy refuses requests above 256 bytes, so larger buffers are filled in pieces.
    const std::size_t chunk = std::min<std::size_t>(out.size(), 256);
    if (getentropy(out.data(), chunk) != 0) {
      Log::Error("Secure random source failed: getentropy");
      std::abort();
    }
    out = out.subspan(chunk);
  }
#else
  while (!out.empty()) {
    // RAND_bytes takes its length as an int; the cap keeps the cast below from overflowing on a
    // huge buffer.
    const std::size_t chunk = std::min<std::size_t>(out.size(), std::numeric_limits<int>::max());
    if (RAND_bytes(out.data(), static_cast<int>(chunk)) != 1) {
      char reason[256] = "unknown reason";
      ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
      Log::Error(std::string("Secure random source failed: ") + reason);
      std::abort();
    }
    out = out.subspan(chunk);
  }
#endif
}

std::vector<uint8_t> SecureRandomBytes(std::size_t count) {
  std::vector<uint8_t> bytes(count);
  SecureRandomFill(bytes);
  return bytes;
}

std::string SecureRandomBase64Url(std::size_t byteCount) {
  return Base64UrlEncode(SecureRandomBytes(byteCount));
}

std::string SecureRandomHex(std::size_t byteCount) {
  return HexEncode(SecureRandomBytes(byteCount));
}

std::string SecureRandomUuid() {
  std::vector<uint8_t> b = SecureRandomBytes(16);
  // Keeps the low four random bits and sets the high ones: 0xAB becomes 0x4B.
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
  // Fixes the top two bits to 10, so the 17th hex digit is 8, 9, a or b: 0xFF becomes 0xBF.
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  const std::string hex = HexEncode(b);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

}  // namespace wr::crypto
