#include "platform/crypto/Sha256.h"

#include <openssl/sha.h>

#include "platform/crypto/Base64.h"

namespace wr::crypto {

Sha256Digest Sha256(std::span<const uint8_t> data) {
  Sha256Digest digest{};
  // One-shot SHA256 cannot fail for in-memory input; it returns the output pointer.
  ::SHA256(data.data(), data.size(), digest.data());
  return digest;
}

Sha256Digest Sha256(std::string_view text) {
  return Sha256(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Sha256Hex(std::string_view text) {
  return HexEncode(Sha256(text));
}

}  // namespace wr::crypto
