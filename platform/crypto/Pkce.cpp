/*
 * Makes a PKCE pair by drawing the verifier first and then hashing its text, not the random bytes
 * behind it, into the challenge.
 */
#include "platform/crypto/Pkce.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"

namespace wr::crypto {

PkcePair GeneratePkce() {
  PkcePair pair;
  pair.verifier = SecureRandomBase64Url(32);
  pair.challenge = PkceChallengeS256(pair.verifier);
  return pair;
}

std::string PkceChallengeS256(std::string_view verifier) {
  return Base64UrlEncode(Sha256(verifier));
}

}  // namespace wr::crypto
