#pragma once
// SHA-256 (FIPS 180-4) over bytes or the bytes of a text.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wr::crypto {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::span<const uint8_t> data);
// Hashes the text's bytes as they are (UTF-8 for the game's texts).
Sha256Digest Sha256(std::string_view text);

// Lower-case hex of the digest (64 characters).
std::string Sha256Hex(std::string_view text);

}  // namespace wr::crypto
