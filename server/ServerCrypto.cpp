/*
 * Wraps OpenSSL's random source and SHA-256, and writes their bytes as hex or Base64url text. The
 * random texts are built on RandomBytes, and both hash forms go through Sha256Into, so a failure
 * in OpenSSL surfaces as an exception and never as a weak or empty value. The only shared state is
 * the digest method, which is looked up on first use and then kept.
 */
#include "server/ServerCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <iterator>
#include <stdexcept>

namespace wr::server::ServerCrypto {

std::vector<uint8_t> RandomBytes(size_t count) {
  std::vector<uint8_t> bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
    // Without a working secure source no ticket may be issued at all.
    throw std::runtime_error("secure random source failed");
  }
  return bytes;
}

std::string RandomHex(size_t count) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  // The high half of each byte is written first, so every byte gives exactly two characters, with
  // leading zeros kept.
  for (uint8_t b : RandomBytes(count)) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::string RandomToken(size_t count) {
  return Base64Url(RandomBytes(count));
}

namespace {
// The digest is looked up once: every call hashes a ticket, and OpenSSL 3 would otherwise look the
// algorithm up among its providers, under a process-wide lock, each time.
const EVP_MD* Sha256Method() {
#if OPENSSL_VERSION_NUMBER >= 0x30000000L
  // Initialised once, even when several threads arrive together, and kept for the life of the
  // process. If the fetch fails, the built-in method below is used instead.
  static EVP_MD* const method = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  if (method) return method;
#endif
  return EVP_sha256();
}

void Sha256Into(std::string_view text, uint8_t (&digest)[SHA256_DIGEST_LENGTH]) {
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, Sha256Method(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
}
}  // namespace

std::vector<uint8_t> Sha256(std::string_view text) {
  uint8_t digest[SHA256_DIGEST_LENGTH];
  Sha256Into(text, digest);
  return {std::begin(digest), std::end(digest)};
}

std::string Sha256Hex(std::string_view text) {
  static const char* kDigits = "0123456789abcdef";
  uint8_t digest[SHA256_DIGEST_LENGTH];
  Sha256Into(text, digest);
  std::string out(2 * SHA256_DIGEST_LENGTH, '0');
  for (size_t i = 0; i < SHA256_DIGEST_LENGTH; ++i) {
    out[2 * i] = kDigits[digest[i] >> 4];
    out[2 * i + 1] = kDigits[digest[i] & 15];
  }
  return out;
}

std::string Base64Url(const std::vector<uint8_t>& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // Three bytes make 24 bits, cut into four groups of 6 from the top.
    uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One leftover byte needs two characters and two need three, the missing low bits being zero. So
  // 32 bytes give ten full groups and two leftover bytes: 40 + 3 = 43 characters.
  size_t rest = bytes.size() - i;
  if (rest == 1) {
    uint32_t v = uint32_t{bytes[i]} << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
  } else if (rest == 2) {
    uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
  }
  return out;
}

std::string PkceChallenge(std::string_view verifier) {
  // Hashes to the raw 32 bytes, not to their hex text, as S256 requires.
  return Base64Url(Sha256(verifier));
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // Equal lengths also keep the index below within both texts.
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Gathers every differing bit, so the loop runs to the end wherever the first difference lies.
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace wr::server::ServerCrypto
