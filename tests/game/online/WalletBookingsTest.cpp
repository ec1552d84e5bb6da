// The store of wallet-app payments waiting for the title's booking.
#include <gtest/gtest.h>

#include <string>

#include "game/online/WalletBookings.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"

namespace {

using wr::PlayerPrefs::GetString;
using wr::PlayerPrefs::SetString;

// The cases mark the limits: up to 64 letters, digits, "-" and "_" are kept. The 65th character, a
// space, a slash or a dot leads to the hash.
TEST(WalletBookings, TheCallIdIsTheTransactionIdWhenTheTitleTakesItElseAStableHash) {
  struct Case {
    std::string id;
    bool kept;
  };
  for (const Case& c : {Case{"tx-1001", true}, Case{"A_b-9", true}, Case{std::string(64, 'x'), true},
                        Case{std::string(65, 'x'), false}, Case{"pay ment/7", false}, Case{"tx.1", false}}) {
    SCOPED_TRACE(c.id);
    const WalletBooking b{.transactionId = c.id, .amount = 9, .inSats = true, .timestamp = 0, .reason = ""};
    const std::string id = b.callId();
    if (c.kept) {
      EXPECT_EQ(id, c.id);
    } else {
      // The length is fixed whatever the input: 4 characters of prefix and 40 after it, well
      // within the 64 the title takes.
      EXPECT_EQ(id.size(), 44u);
      EXPECT_TRUE(id.starts_with("wtx-"));
      EXPECT_EQ(id, b.callId()) << "the same on every try";
    }
  }
  const WalletBooking zorit{.transactionId = "t", .amount = 3, .inSats = false, .timestamp = 0, .reason = ""};
  EXPECT_EQ(zorit.waitingText(), "Your withdrawal of 3 Zorit is waiting to be booked");
}

TEST(WalletBookings, KeptOldestFirstUpdatedByIdAndAnUnreadableStoreIsNeverWrittenOver) {
  // The store lives in the preferences, so an in-memory set keeps the test off the real ones.
  wr::PlayerPrefs::OpenInMemory();
  wr::Log::Capture log;
  const WalletBooking a{.transactionId = "a", .amount = 9, .inSats = true, .timestamp = 5, .reason = ""};
  const WalletBooking b{.transactionId = "b", .amount = 2, .inSats = false, .timestamp = 6, .reason = ""};
  ASSERT_TRUE(WalletBookings::Put(a));
  ASSERT_TRUE(WalletBookings::Put(b));
  WalletBooking refused = a;
  refused.reason = "Not enough points";
  // The id "a" is already stored, so this Put replaces that entry in its old place: the count
  // stays at 2 and the order stays a, b.
  ASSERT_TRUE(WalletBookings::Put(refused));
  auto all = WalletBookings::Load();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].transactionId, "a");
  EXPECT_EQ(all[0].reason, "Not enough points");
  EXPECT_EQ(all[1].timestamp, 6);
  EXPECT_FALSE(all[1].inSats);
  WalletBookings::Remove("a");
  ASSERT_EQ(WalletBookings::Load().size(), 1u);
  WalletBookings::Remove("b");
  // Removing the last booking deletes the key rather than leaving an empty list behind.
  EXPECT_FALSE(wr::PlayerPrefs::HasKey(WalletBookings::kKey));

  // The first entry counts with just an id and an amount; the number 17 and the entry without an
  // id are passed over.
  SetString(WalletBookings::kKey, "[{\"transactionId\": \"c\", \"amount\": 4}, 17, {\"amount\": 1}]");
  all = WalletBookings::Load();
  ASSERT_EQ(all.size(), 1u) << "what cannot be read is skipped, not dropped";
  EXPECT_EQ(all[0].amount, 4);
  SetString(WalletBookings::kKey, "not json");
  EXPECT_TRUE(WalletBookings::Load().empty());
  // Put reports failure here, because writing a new list would wipe out bookings that can no
  // longer be read. Remove leaves the text alone for the same reason.
  EXPECT_FALSE(WalletBookings::Put(a));
  EXPECT_EQ(GetString(WalletBookings::kKey, ""), "not json");
  WalletBookings::Remove("c");
  EXPECT_EQ(GetString(WalletBookings::kKey, ""), "not json");
}

}  // namespace
