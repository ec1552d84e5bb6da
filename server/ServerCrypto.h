#pragma once
// Random identifiers, hashes and the Base64url form used by the title server's tickets, codes and PKCE.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wr::server::ServerCrypto {
// `count` bytes from the operating system's secure random source (OpenSSL RAND_bytes).
std::vector<uint8_t> RandomBytes(size_t count);
// Upper-case hex of `count` random bytes (player ids: 8 bytes, 16 characters).
std::string RandomHex(size_t count);
// Base64url without "=" padding of `count` random bytes (32 bytes give 43 characters).
std::string RandomToken(size_t count);
// SHA-256 of the bytes of `text`.
std::vector<uint8_t> Sha256(std::string_view text);
// Lower-case hex of SHA-256: how tickets, codes and custom ids are stored.
std::string Sha256Hex(std::string_view text);
// RFC 4648 section 5 without padding.
std::string Base64Url(const std::vector<uint8_t>& bytes);
// PKCE S256: Base64url(SHA-256(verifier)).
std::string PkceChallenge(std::string_view verifier);
// Compares without an early exit, so that the time taken tells nothing about the secret.
bool ConstantTimeEquals(std::string_view a, std::string_view b);
}  // namespace wr::server::ServerCrypto
