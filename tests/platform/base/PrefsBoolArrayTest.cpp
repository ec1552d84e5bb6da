/*
 * Pins down how an array of booleans is stored as Base64 text in the preferences, and what reading
 * it back gives. The bytes are a kind, a four-byte count and then the flags, eight to a byte. A
 * missing key silently gives the default that the caller asked for, while a value that cannot be
 * decoded logs an error and gives an empty array. The fixture works in memory, and one test
 * switches to a file to show that arrays survive a reopen.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "tests/support/TempDir.h"

namespace wr {
namespace {

class BaseBoolArray : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(BaseBoolArray, EncodingIsTheDocumentedByteLayout) {
  // kind 2, count 3 little-endian, bits 101 -> 02 03 00 00 00 05
  EXPECT_EQ(PlayerPrefsX::EncodeBoolArray({true, false, true}), "AgMAAAAF");
  // nine set bits spill into a second byte: 02 09 00 00 00 ff 01
  EXPECT_EQ(PlayerPrefsX::EncodeBoolArray(std::vector<bool>(9, true)), "AgkAAAD/AQ==");
  // the header alone: 02 00 00 00 00
  EXPECT_EQ(PlayerPrefsX::EncodeBoolArray({}), "AgAAAAA=");
  // element 8 lands in byte 6, bit 0; a count above 255 uses the second count byte
  std::vector<bool> wide(300, false);
  // The flags start at byte 5, so element 8 belongs to byte 5 + 8 / 8 = 6. The count 300 is
  // 0x012c, stored as 2c 01. Twelve Base64 characters cover nine bytes: the header of five and the
  // first four bytes of flags.
  wide[8] = true;
  // 02 2c 01 00 00 | 00 01 00 ...
  EXPECT_EQ(PlayerPrefsX::EncodeBoolArray(wide).substr(0, 12), "AiwBAAAAAQAA");
}

TEST_F(BaseBoolArray, RoundTripsThroughAReopenedStore) {
  test::TempDir dir;
  PlayerPrefs::Open(dir / "prefs.db");
  std::vector<std::vector<bool>> arrays;
  // The sizes sit around the byte limits: nothing, one flag, a full byte, one flag more, and two
  // bytes plus one.
  for (int n : {0, 1, 8, 9, 17}) {
    std::vector<bool> values(static_cast<size_t>(n));
    // Sets every third flag, starting at a place that depends on n: elements 0, 3 and 6 for n = 9,
    // but 1, 4 and 7 for n = 8.
    for (int i = 0; i < n; ++i) values[size_t(i)] = (i * 7 + n) % 3 == 0;
    arrays.push_back(values);
    EXPECT_TRUE(PlayerPrefsX::SetBoolArray("arr" + std::to_string(n), values));
  }
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir / "prefs.db");
  for (const std::vector<bool>& values : arrays) {
    const std::string key = "arr" + std::to_string(values.size());
    EXPECT_EQ(PlayerPrefsX::GetBoolArray(key), values) << key;
    // The size argument only shapes the missing-key default; a stored array comes back as stored.
    EXPECT_EQ(PlayerPrefsX::GetBoolArray(key, true, 9), values) << key;
  }
  // The array has no kind of its own in the store, so plain string calls can reach the same key.
  EXPECT_EQ(PlayerPrefs::KindOf("arr9"), PlayerPrefs::Kind::String);
}

TEST_F(BaseBoolArray, MissingKeyGivesTheRequestedDefault) {
  Log::Capture capture;
  EXPECT_EQ(PlayerPrefsX::GetBoolArray("vehicleBought", false, 9), std::vector<bool>(9, false));
  EXPECT_EQ(PlayerPrefsX::GetBoolArray("vehicleBought", true, 3), std::vector<bool>(3, true));
  // A negative size counts as zero. Converted to an unsigned size it would ask for a huge array.
  EXPECT_EQ(PlayerPrefsX::GetBoolArray("vehicleBought", true, -1), std::vector<bool>{});
  EXPECT_EQ(PlayerPrefsX::GetBoolArray("vehicleBought"), std::vector<bool>{});
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(BaseBoolArray, BadValuesLogAndGiveAnEmptyArray) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: store the integer 5 instead of a text
    const char* line;
  };
  // The header alone takes five bytes, so four cannot be valid. A count of 17 needs three bytes of
  // flags where only one follows.
  const Case cases[] = {
      {"empty text", "", "Corrupt preference file for vehicleBought"},
      {"four bytes", "AgMAAA==", "Corrupt preference file for vehicleBought"},
      {"not Base64", "@@not base64@@", "Corrupt preference file for vehicleBought"},
      {"unpadded", "AgMAAAAFAQ", "Corrupt preference file for vehicleBought"},
      {"integer kind", nullptr, "Corrupt preference file for vehicleBought"},
      {"count past the bits", "AhEAAAAF", "Corrupt preference file for vehicleBought"},  // 17, one byte
      {"negative count", "Av////8F", "Corrupt preference file for vehicleBought"},
      {"another array kind", "AQMAAAAF", "vehicleBought is not a boolean array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) {
      PlayerPrefs::SetString("vehicleBought", c.stored);
    } else {
      PlayerPrefs::SetInt("vehicleBought", 5);
    }
    Log::Capture capture;
    // Asks for nine true values, so an empty result proves that the default is not used for a
    // damaged value.
    EXPECT_EQ(PlayerPrefsX::GetBoolArray("vehicleBought", true, 9), std::vector<bool>{});
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, c.line);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
  }
}

}  // namespace
}  // namespace wr
