#pragma once
// The cryptographically secure random source (OpenSSL's DRBG, seeded by the OS). Use it for PKCE
// verifiers, OAuth state values and device ids; wr::Random is for gameplay and is predictable.
// If the OS cannot deliver entropy the process stops with an error line: handing out guessable
// "secure" bytes would be worse than not running.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wr::crypto {

void SecureRandomFill(std::span<uint8_t> out);
std::vector<uint8_t> SecureRandomBytes(std::size_t count);

// `byteCount` random bytes written as Base64url without padding (32 bytes give 43 characters).
std::string SecureRandomBase64Url(std::size_t byteCount);
// `byteCount` random bytes written as lower-case hex (2 characters per byte).
std::string SecureRandomHex(std::size_t byteCount);
// A random (version 4) UUID in its 36-character form, lower case: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string SecureRandomUuid();

}  // namespace wr::crypto
