// Checks of what the browser build does its own way (the C++ library gaps filled in platform/base/Compat.h,
// hashing without OpenSSL), run under node from the wasm build. The expected values are the desktop's.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <system_error>

#include "platform/crypto/Sha256.h"

namespace {
int failures = 0;

void Expect(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  if (!ok) ++failures;
}

std::string Chars(float value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "<error>";
}
}  // namespace

int main() {
  // FIPS 180-4 examples, the empty text, and a text over several blocks with a tail past 55 bytes.
  const std::pair<std::string, const char*> hashes[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const auto& [text, digest] : hashes)
    Expect(wr::crypto::Sha256Hex(text) == digest, "SHA-256 of " + std::to_string(text.size()) + " bytes");

  // The shortest form that reads back, fixed or scientific as the desktop library writes it.
  const std::pair<float, const char*> floats[] = {{0.1f, "0.1"},        {1.5f, "1.5"},
                                                  {100000.0f, "1e+05"}, {123456789.0f, "123456792"},
                                                  {1e-7f, "1e-07"},     {3.14159274f, "3.1415927"},
                                                  {25.0f, "25"},        {-2.5f, "-2.5"},
                                                  {0.0f, "0"}};
  for (const auto& [value, text] : floats)
    Expect(Chars(value) == text, std::string("to_chars ") + text + " -> " + Chars(value));
  char small[3];
  Expect(std::to_chars(small, small + sizeof small, 0.125f).ec == std::errc::value_too_large,
         "to_chars: too small a buffer");

  for (const char* text : {"0.1", "-2.5e3", "42"}) {
    double value = 0;
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    Expect(ec == std::errc() && ptr == end && value == std::strtod(text, nullptr),
           std::string("from_chars ") + text);
  }
  for (const char* text : {"", " 1", "+1", "abc"}) {
    double value = 7;
    auto [ptr, ec] = std::from_chars(text, text + std::strlen(text), value);
    Expect(ec == std::errc::invalid_argument && ptr == text && value == 7,
           std::string("from_chars refuses '") + text + "'");
  }
  std::printf("%d failure(s)\n", failures);
  return failures == 0 ? 0 : 1;
}
