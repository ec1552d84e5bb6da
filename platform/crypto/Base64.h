#pragma once
// Byte-to-text encodings: lower-case hex, standard Base64 (RFC 4648 section 4, with "=" padding) and
// Base64url (section 5: "-" and "_" instead of "+" and "/", no padding), the form PKCE and tokens use.
#include <cstdint>
#include <span>
#include <string>

namespace wr::crypto {

std::string HexEncode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64UrlEncode(std::span<const uint8_t> bytes);

}  // namespace wr::crypto
