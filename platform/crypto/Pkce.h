#pragma once
// PKCE (RFC 7636) with the S256 method: the verifier is Base64url of 32 secure random bytes
// (43 characters), the challenge is Base64url(SHA-256(ASCII(verifier))), both without padding.
#include <string>
#include <string_view>

namespace wr::crypto {

struct PkcePair {
  std::string verifier{};
  std::string challenge{};
};

PkcePair GeneratePkce();
std::string PkceChallengeS256(std::string_view verifier);

}  // namespace wr::crypto
