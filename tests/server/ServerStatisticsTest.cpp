// Statistics, leaderboards and their resets.
#include <chrono>

#include "server/ServerCalendar.h"
#include "tests/server/ServerFixture.h"

namespace wr::server::testing {
namespace {

// Fixture for the boards. EnterWithScore pays a tournament's fee and gets the score accepted, and
// the daily grant is raised because entering the monthly tournament costs more than the default
// allows.
class ServerStatistics : public ServerFixture {
 protected:
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.maxZoritGrantPerDay = 1000;  // enough for the monthly fee in one day
    return o;
  }
};

// The reset moments computed here independently of the server's calendar code.
int64_t NextMidnight(int64_t t) {
  // Integer division drops the time of day. A moment exactly at midnight gives the following
  // midnight, so the result is always later than t.
  return (t / 86400 + 1) * 86400;
}
int64_t NextMonday(int64_t t) {
  using namespace std::chrono;
  const sys_days today{days{t / 86400}};
  const unsigned iso = std::chrono::weekday(today).iso_encoding();  // Monday 1 .. Sunday 7
  // 8 - iso is the number of days to go: 7 on a Monday, 3 on a Friday and 1 on a Sunday. A Monday
  // never gives itself.
  return (today + days{8 - iso}).time_since_epoch().count() * 86400LL;
}
int64_t NextMonthStart(int64_t t) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{days{t / 86400}}};
  // Adding a month to a year_month carries into the year, so December 2026 becomes January 2027.
  const year_month next = year_month{ymd.year(), ymd.month()} + months{1};
  return sys_days{next / day{1}}.time_since_epoch().count() * 86400LL;
}

// Three players, two of them tied at 120, show the order, the positions on a page and the names.
// The third has no display name.
TEST_F(ServerStatistics, LeaderboardRanksHighestFirstWithNames) {
  const Player a = Login("device-a"), b = Login("device-b"), c = Login("device-c");
  Call("UpdateUserTitleDisplayName", {{"DisplayName", "Anna"}}, a.ticket);
  Call("UpdateUserTitleDisplayName", {{"DisplayName", "Carl"}}, c.ticket);
  auto post = [&](const Player& p, int value) {
    return Call("UpdatePlayerStatistics",
                {{"Statistics", {{{"StatisticName", "PlayerScore"}, {"Value", value}}}}}, p.ticket);
  };
  // Player a enters and posts before c, and the tie at 120 is decided by that order. Swapping the
  // two would swap the last places on the board.
  EnterWithScore(a, "PlayerScore", 120);
  EnterWithScore(b, "PlayerScore", 300);
  EnterWithScore(c, "PlayerScore", 120);
  ASSERT_EQ(post(a, 120).status, 200);
  ASSERT_EQ(post(b, 300).status, 200);
  ASSERT_EQ(post(c, 120).status, 200);
  // A lower value is accepted with status 200 and simply has no effect, so a client need not
  // compare first.
  ASSERT_EQ(post(b, 10).status, 200);  // lower values do not replace the best one

  Reply board = Call("GetLeaderboard",
                     {{"StatisticName", "PlayerScore"},
                      {"StartPosition", 0},
                      {"MaxResultsCount", 50},
                      {"ProfileConstraints", {{"ShowDisplayName", true}}}},
                     a.ticket);
  ASSERT_EQ(board.status, 200) << board.body.dump();
  const json& list = board.body["data"]["Leaderboard"];
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]["PlayFabId"], b.id);
  // A player without a name has no such field at all, which differs from an empty name.
  EXPECT_FALSE(list[0].contains("DisplayName"));
  EXPECT_EQ(list[0]["StatValue"], 300);
  EXPECT_EQ(list[1]["DisplayName"], "Anna");  // equal values: the one reached first ranks higher
  EXPECT_EQ(list[1]["Profile"]["DisplayName"], "Anna");
  EXPECT_EQ(list[2]["DisplayName"], "Carl");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i]["Position"], i);

  Reply page =
      Call("GetLeaderboard", {{"StatisticName", "PlayerScore"}, {"StartPosition", 1}, {"MaxResultsCount", 1}},
           a.ticket);
  ASSERT_EQ(page.body["data"]["Leaderboard"].size(), 1u);
  EXPECT_EQ(page.body["data"]["Leaderboard"][0]["PlayFabId"], a.id);
  // Positions count from the top of the whole board and not from the start of the page.
  EXPECT_EQ(page.body["data"]["Leaderboard"][0]["Position"], 1);

  // With room for one row, the answer is the asking player's own: c is third, at position 2.
  Reply around = Call("GetLeaderboardAroundPlayer",
                      {{"StatisticName", "PlayerScore"}, {"MaxResultsCount", 1}}, c.ticket);
  ASSERT_EQ(around.body["data"]["Leaderboard"].size(), 1u);
  EXPECT_EQ(around.body["data"]["Leaderboard"][0]["Position"], 2);
  EXPECT_EQ(around.body["data"]["Leaderboard"][0]["StatValue"], 120);

  struct Bad {
    json statistics;
    std::string error;
  };
  // Player a entered only "PlayerScore", yet the "Daily" cases name the bad value or the duplicate
  // and not a missing enrolment, so the request's form is checked first.
  for (const Bad& bad : std::vector<Bad>{
           {{{{"StatisticName", "Coins"}, {"Value", 1}}}, "StatisticNotFound"},
           {{{{"StatisticName", "Daily"}, {"Value", -1}}}, "InvalidParams"},
           {{{{"StatisticName", "Daily"}, {"Value", 2000000}}}, "InvalidParams"},
           {{{{"StatisticName", "Daily"}, {"Value", 1}}, {{"StatisticName", "Daily"}, {"Value", 2}}},
            "DuplicateStatisticName"},
           {json::array(), "InvalidParams"},
       }) {
    SCOPED_TRACE(bad.statistics.dump());
    EXPECT_EQ(ErrorOf(Call("UpdatePlayerStatistics", {{"Statistics", bad.statistics}}, a.ticket)), bad.error);
  }
}

// For each board the clock is moved past its reset, the old and new periods are compared, and the
// clock is moved back.
TEST_F(ServerStatistics, EachStatisticResetsOnItsScheduleAndTellsWhen) {
  const Player player = Login("device-1");
  // Nothing is posted in this test, so the 75 found below comes from entering with that score.
  for (const char* board : {"Daily", "PlayerScore", "Monthly"}) EnterWithScore(player, board, 75);
  const int64_t now = ServerNow();
  struct Case {
    const char* name;
    int64_t nextReset;
  };
  for (const Case& c : {Case{"Daily", NextMidnight(now)}, Case{"PlayerScore", NextMonday(now)},
                        Case{"Monthly", NextMonthStart(now)}}) {
    SCOPED_TRACE(c.name);
    Reply around = Call("GetLeaderboardAroundPlayer", {{"StatisticName", c.name}, {"MaxResultsCount", 1}},
                        player.ticket);
    ASSERT_EQ(around.status, 200);
    const json& data = around.body["data"];
    EXPECT_EQ(data["NextReset"], ServerCalendar::IsoUtc(c.nextReset));
    EXPECT_EQ(data["Leaderboard"][0]["StatValue"], 75);
    const int64_t version = data["Version"];

    // Move the clock just past this statistic's reset: its board starts empty under a new version, and
    // the old period stays readable.
    const int64_t shift = c.nextReset + 1 - ServerNow();
    server_->ShiftClock(shift);
    Reply after = Call("GetLeaderboardAroundPlayer", {{"StatisticName", c.name}, {"MaxResultsCount", 1}},
                       player.ticket);
    EXPECT_EQ(after.body["data"]["Version"], version + 1);
    // Around a player there is a row even without a score in the period, with value 0 at position
    // 0. The plain board below lists only those who have one and is empty.
    ASSERT_EQ(after.body["data"]["Leaderboard"].size(), 1u);
    EXPECT_EQ(after.body["data"]["Leaderboard"][0]["StatValue"], 0);
    EXPECT_EQ(after.body["data"]["Leaderboard"][0]["Position"], 0);
    Reply top = Call("GetLeaderboard", {{"StatisticName", c.name}, {"StartPosition", 0}}, player.ticket);
    EXPECT_TRUE(top.body["data"]["Leaderboard"].empty());
    Reply old = Call(
        "GetLeaderboard",
        {{"StatisticName", c.name}, {"StartPosition", 0}, {"UseSpecificVersion", true}, {"Version", version}},
        player.ticket);
    ASSERT_EQ(old.body["data"]["Leaderboard"].size(), 1u);
    EXPECT_EQ(old.body["data"]["Leaderboard"][0]["StatValue"], 75);
    // A finished period has no reset ahead of it, so the field is left out.
    EXPECT_FALSE(old.body["data"].contains("NextReset"));
    // Without going back, the next board would be read at a later date than the one its expected
    // reset was computed from, possibly in a period without the 75.
    server_->ShiftClock(-shift);
  }
}

TEST(ServerCalendarTable, PeriodsAndTexts) {
  // 2026-12-18 is a Friday.
  const int64_t friday = ServerCalendar::DaysFromCivil(2026, 12, 18) * 86400 + 3661;
  EXPECT_EQ(ServerCalendar::IsoUtc(friday), "2026-12-18T01:01:01Z");
  EXPECT_EQ(ServerCalendar::IsoUtc(ServerCalendar::NextPeriodStart(ResetPeriod::Week, friday)),
            "2026-12-21T00:00:00Z");
  EXPECT_EQ(ServerCalendar::IsoUtc(ServerCalendar::NextPeriodStart(ResetPeriod::Month, friday)),
            "2027-01-01T00:00:00Z");
  EXPECT_EQ(ServerCalendar::IsoUtc(ServerCalendar::NextPeriodStart(ResetPeriod::Day, friday)),
            "2026-12-19T00:00:00Z");
  const int64_t monday = ServerCalendar::DaysFromCivil(2026, 12, 21) * 86400;
  // The week changes exactly at Monday 00:00 UTC: that second belongs to the next period, and the
  // one before it still to Friday's.
  EXPECT_EQ(ServerCalendar::PeriodIndex(ResetPeriod::Week, monday),
            ServerCalendar::PeriodIndex(ResetPeriod::Week, friday) + 1);
  EXPECT_EQ(ServerCalendar::PeriodIndex(ResetPeriod::Week, monday - 1),
            ServerCalendar::PeriodIndex(ResetPeriod::Week, friday));
  // This function takes milliseconds, unlike IsoUtc, and prints six decimals: 25 ms becomes
  // .025000.
  EXPECT_EQ(ServerCalendar::IsoUtcWithOffset(friday * 1000 + 25), "2026-12-18T01:01:01.025000+00:00");
  EXPECT_EQ(ServerCalendar::ToCivil(friday).weekday, 5);
  // ISO weeks belong to the year that holds their Thursday. 1 January 2027 is a Friday, its
  // Thursday is 31 December 2026, and so it is still in week 53; week 1 starts on Monday the 4th.
  EXPECT_EQ(ServerCalendar::IsoWeekNumber(ServerCalendar::DaysFromCivil(2027, 1, 1) * 86400), 53);
  EXPECT_EQ(ServerCalendar::IsoWeekNumber(ServerCalendar::DaysFromCivil(2027, 1, 4) * 86400), 1);
}

}  // namespace
}  // namespace wr::server::testing
