/*
 * Checks hashing, text encodings, PKCE and random output. Where a result is fixed by its input it
 * is compared with known vectors; where it is random, only its length, alphabet and distinctness
 * can be tested. The PKCE checks build on the others, since a verifier is URL-style Base64 text
 * and its challenge comes from the SHA-256 of that text. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Pkce.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"

namespace wr::crypto {
namespace {

// Converts each char to an unsigned byte, so '\xfb' becomes 251 even where char is signed. The
// braces pick the iterator-pair constructor, and empty text gives an empty vector.
std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(CryptoSha256, KnownVectors) {
  struct Case {
    std::string input;
    std::string hex;
  };
  // The 56-byte input is a padding edge: with the marker byte and the 8-byte length it needs 65
  // bytes, one more than a block. A million bytes is exactly 15625 blocks, so there the padding
  // fills a block of its own.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      // One million 'a' crosses many blocks.
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sha256Hex(c.input), c.hex) << "input of length " << c.input.size();
    // The same input goes through the byte overload, which must agree with the text one. The
    // temporary vector lives until the end of the full expression, so the span stays valid during
    // the call.
    EXPECT_EQ(HexEncode(Sha256(std::span<const uint8_t>(Bytes(c.input)))), c.hex);
  }
}

TEST(CryptoBase64, Rfc4648VectorsInBothAlphabets) {
  struct Case {
    std::string input, standard, url;
  };
  // "f" is 0x66, bits 011001 10, padded to the digits 25 and 32, which are Z and g. The last row
  // splits into 62, 63, 62, 63, the only digits that differ between the alphabets.
  const Case cases[] = {
      {"", "", ""},
      {"f", "Zg==", "Zg"},
      {"fo", "Zm8=", "Zm8"},
      {"foo", "Zm9v", "Zm9v"},
      {"foob", "Zm9vYg==", "Zm9vYg"},
      {"fooba", "Zm9vYmE=", "Zm9vYmE"},
      {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
      // Bytes that hit the two characters where the alphabets differ.
      {"\xfb\xff\xbf", "+/+/", "-_-_"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Encode(Bytes(c.input)), c.standard);
    EXPECT_EQ(Base64UrlEncode(Bytes(c.input)), c.url);
  }
  // Bytes below 0x10 must keep their leading zero digit.
  const std::vector<uint8_t> raw = {0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(HexEncode(raw), "000fa0ff");
}

// Decoding gives back what was encoded and nothing for text that is not strict standard Base64.
TEST(CryptoBase64, DecodesStrictStandardBase64Only) {
  for (const char* input : {"", "f", "fo", "foo", "foob", "fooba", "foobar", "\xfb\xff\xbf"}) {
    const std::optional<std::vector<uint8_t>> back = Base64Decode(Base64Encode(Bytes(input)));
    // Tests that a value is present, not that it has content: empty text decodes to an empty
    // vector, which is a success.
    ASSERT_TRUE(back) << input;
    EXPECT_EQ(*back, Bytes(input));
  }
  // These cover missing padding, a lone digit that cannot fill a byte, data after padding, the URL
  // alphabet and white space. "Zm9\n" is four characters long, so a length check alone would let
  // it through.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zg=a", "Zg==Zm8=", "-_-_", "Zm9v Yg==", "Zm9\n"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(CryptoPkce, Rfc7636AppendixB) {
  const std::vector<uint8_t> octets = {116, 24,  223, 180, 151, 153, 224, 37,  79,  250, 96,
                                       125, 216, 173, 187, 186, 22,  212, 37,  77,  105, 214,
                                       191, 240, 91,  88,  5,   88,  83,  132, 141, 121};
  // 32 octets are 256 bits, which take 43 six-bit digits without padding; the {43} patterns below
  // follow from this.
  const std::string verifier = Base64UrlEncode(octets);
  EXPECT_EQ(verifier, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
  const std::vector<uint8_t> expectedHash = {19, 211, 30,  150, 26,  26,  216, 236, 47,  22,  177,
                                             12, 76,  152, 46,  8,   118, 168, 120, 173, 109, 241,
                                             68, 86,  110, 225, 137, 74,  203, 112, 249, 195};
  // The hash runs over the 43 characters of the verifier, not over the 32 octets behind it.
  const Sha256Digest hash = Sha256(verifier);
  EXPECT_TRUE(std::equal(hash.begin(), hash.end(), expectedHash.begin(), expectedHash.end()));
  EXPECT_EQ(PkceChallengeS256(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(CryptoPkce, GeneratedPairFollowsTheVerifierGrammar) {
  const std::regex grammar("[A-Za-z0-9_-]{43}");
  const PkcePair a = GeneratePkce();
  const PkcePair b = GeneratePkce();
  EXPECT_TRUE(std::regex_match(a.verifier, grammar)) << a.verifier;
  EXPECT_EQ(a.challenge, PkceChallengeS256(a.verifier));
  EXPECT_NE(a.verifier, b.verifier);
}

TEST(CryptoSecureRandom, ShapesAndFreshness) {
  EXPECT_EQ(SecureRandomBytes(0).size(), 0u);
  EXPECT_EQ(SecureRandomBytes(100).size(), 100u);
  EXPECT_TRUE(std::regex_match(SecureRandomHex(16), std::regex("[0-9a-f]{32}")));
  EXPECT_TRUE(std::regex_match(SecureRandomBase64Url(32), std::regex("[A-Za-z0-9_-]{43}")));
  // The fixed 4 is the version digit, and [89ab] is a digit whose top two bits are 10, the
  // variant.
  const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    const std::string id = SecureRandomUuid();
    EXPECT_TRUE(std::regex_match(id, uuid)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 64u);
  // 8192 bytes in which some byte value never shows up would mean a broken source (p < 1e-11).
  std::vector<int> counts(256);
  // Each value is expected 8192 / 256 = 32 times on average.
  for (uint8_t b : SecureRandomBytes(8192)) ++counts[b];
  EXPECT_EQ(std::count(counts.begin(), counts.end(), 0), 0);
}

}  // namespace
}  // namespace wr::crypto
