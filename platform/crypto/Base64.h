#pragma once
// Byte-to-text encodings: lower-case hex, standard Base64 (RFC 4648 section 4, with "=" padding) and
// Base64url (section 5: "-" and "_" instead of "+" and "/", no padding), the form PKCE and tokens use.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wr::crypto {

std::string HexEncode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64UrlEncode(std::span<const uint8_t> bytes);
// Standard Base64 with "=" padding, strictly: a length that is not a multiple of four, a character outside
// the alphabet, whitespace or padding anywhere but at the end gives nothing.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace wr::crypto
