// The earnings page's reading of the ledger: what each entry is called, how its amount is written, and
// which answers it refuses to draw.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/online/EarningsPage.h"

namespace {

using nlohmann::json;

TEST(EarningsPage, NamesAndAmountsOfEntries) {
  struct Case {
    const char* function;
    const char* currency;
    int64_t amount;
    const char* what;
    const char* shown;
    const char* icon;
  };
  // ZR amounts are counted in hundredths and lose trailing zeros: 150 is written "+1.5", 5 is
  // "+0.05" and -1000 is "-10". PT amounts are written as they are. The level number in "verified
  // level 12" is carried over into the text.
  const Case cases[] = {
      {"spinFortuneWheel", "PT", 20, "Lucky wheel", "+20", "sats"},
      {"referralReward", "PT", 50, "Referral from a friend", "+50", "sats"},
      {"withdraw", "PT", -40, "Withdrawal to your payment account", "-40", "sats"},
      {"subtractZoritForTournament", "ZR", -1000, "Tournament fee", "-10", "gem"},
      {"verified level 12", "ZR", 100, "Level 12 verified", "+1", "gem"},
      {"addZorit", "ZR", 150, "Zorit reward", "+1.5", "gem"},
      {"addZorit", "ZR", 5, "Zorit reward", "+0.05", "gem"},
      {"someNewFunction", "PT", 3, "someNewFunction", "+3", "sats"},  // a new kind still shows
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EarningsPage::Describe(c.function, c.currency, c.amount), c.what) << c.function;
    EXPECT_EQ(EarningsPage::AmountText(c.currency, c.amount), c.shown) << c.function;
    EXPECT_EQ(EarningsPage::IconOf(c.currency), c.icon) << c.function;
  }
  // The argument is in seconds: 18720 is 5 hours and 12 minutes.
  EXPECT_EQ(EarningsPage::NextDayText(5 * 3600 + 12 * 60), "Next redemption day in 5 h 12 min");
  // Half a minute is written as 1 min, so a wait that is not over does not read as 0, and the
  // hours are left out when there are none.
  EXPECT_EQ(EarningsPage::NextDayText(30), "Next redemption day in 1 min");
}

TEST(EarningsPage, ReadsOnlyWellFormedAnswers) {
  const json entry = {{"id", 7},
                      {"currency", "PT"},
                      {"amount", 10},
                      {"balanceAfter", 10},
                      {"function", "grantShareReward"},
                      {"serverTime", 1800000000}};
  const json good = {{"type", "getLedger"},
                     {"success", true},
                     {"data", {{"entries", {entry}}, {"hasMore", true}, {"serverTime", 1800000100}}}};
  const auto read = EarningsPage::Parse(good);
  // The result is dereferenced below, so an empty one has to end the test here.
  ASSERT_TRUE(read);
  ASSERT_EQ(read->rows.size(), 1u);
  EXPECT_EQ(read->rows[0].function, "grantShareReward");
  EXPECT_TRUE(read->hasMore);
  EXPECT_EQ(read->serverTime, 1800000100);

  json wrongAmount = good;
  // A number sent as text spoils the whole answer; the entry is not merely skipped.
  wrongAmount["data"]["entries"][0]["amount"] = "10";
  json refused = good;
  refused["success"] = false;
  json tooMany = good;
  tooMany["data"]["entries"] = json::array();
  // The same valid entry 101 times: the length alone is what gets this answer refused, and the
  // list is not cut short instead.
  for (int i = 0; i < 101; ++i) tooMany["data"]["entries"].push_back(entry);
  for (const json& bad : {json(nullptr), json("text"), json::object(), wrongAmount, refused, tooMany})
    EXPECT_FALSE(EarningsPage::Parse(bad)) << bad.dump().substr(0, 200);
}

}  // namespace
