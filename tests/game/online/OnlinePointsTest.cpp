// Points: grants, the balance answers, coins to points, and failed calls.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/backend/PlayFabClient.h"
#include "platform/base/Prefs.h"
#include "tests/game/online/OnlineFixture.h"

namespace wr::online_test {
namespace {

using nlohmann::json;
using OnlinePoints = OnlineTest;

// A grant changes the shown balance twice: first when addPoint succeeds, then when the getPoints
// read that follows it answers. Both must agree, or the player would see the number jump.
TEST_F(OnlinePoints, AddPointShowsTheNewBalanceAtOnceAndKeepsItAfterTheRead) {
  PlayfabGameController* c = StartAndSettle();
  c->AddPoint(40);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(c->Totalsats, 40);

  calls_.Clear();
  c->AddPoint(10);
  ASSERT_TRUE(RunUntilAnswered("addPoint"));
  EXPECT_EQ(c->Totalsats, 50) << "shown as soon as the grant succeeds";
  // No read has answered yet, so the 50 (40 + 10) can come only from handling the grant itself.
  EXPECT_EQ(calls_.Answered("getPoints"), 0);
  ASSERT_TRUE(RunUntilAnswered("getPoints"));
  EXPECT_EQ(c->Totalsats, 50);

  c->SubtractPoint(15);
  ASSERT_TRUE(RunUntilAnswered("subtractPoint"));
  // A subtraction follows the same path: 50 - 15 = 35 at once, and the later read confirms it.
  EXPECT_EQ(c->Totalsats, 35);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->Totalsats, 35);
}

// The answers go straight into the handler without a request. The type picks the field: getPoints
// writes Totalsats, getsatRedeemed writes satsRedeemed, and other types write neither but still
// log the closing line.
TEST_F(OnlinePoints, TheBalanceHandlerGoesByTheAnswersType) {
  PlayfabGameController* c = StartAndSettle();
  struct Case {
    const char* answer;
    int totalsats;
    int satsRedeemed;
    const char* line;  // the closing line of the handler, or null when it must be skipped
  };
  // Each row starts from 9 and 3, so those numbers mean "unchanged". A balance must be a string
  // that is a whole number from end to end: "-12" passes, while "abc", "12 " with its trailing
  // space, 99999999999, which overflows a 32-bit int, and a bare 50 do not. An empty object or
  // null is no error; it just has no type and no success.
  const Case cases[] = {
      {R"({"type": "getPoints", "success": true, "data": "50"})", 50, 3,
       "type getPoints Success: True Data: 50"},
      {R"({"type": "getsatRedeemed", "success": true, "data": "7"})", 9, 7,
       "type getsatRedeemed Success: True Data: 7"},
      {R"({"type": "getPoints", "success": true, "data": "-12"})", -12, 3,
       "type getPoints Success: True Data: -12"},
      {R"({"type": "getZorit", "success": true, "data": "8"})", 9, 3, "type getZorit Success: True Data: 8"},
      {R"({})", 9, 3, "type  Success: False Data: "},
      {R"(null)", 9, 3, "type  Success: False Data: "},
      {R"({"type": "getPoints", "success": true, "data": "abc"})", 9, 3, nullptr},
      {R"({"type": "getPoints", "success": true, "data": "12 "})", 9, 3, nullptr},
      {R"({"type": "getPoints", "success": true, "data": "99999999999"})", 9, 3, nullptr},
      {R"({"type": "getPoints", "success": true, "data": 50})", 9, 3, nullptr},
      {R"({"type": "getsatRedeemed", "success": true})", 9, 3, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answer);
    // The handler writes these fields directly, so without the reset a row would inherit the
    // result of the one before.
    c->Totalsats = 9;
    c->satsRedeemed = 3;
    log_.Clear();
    c->OnBalanceAnswer(json::parse(k.answer));
    EXPECT_EQ(c->Totalsats, k.totalsats);
    EXPECT_EQ(c->satsRedeemed, k.satsRedeemed);
    EXPECT_TRUE(log_.Contains("Successfully executed cloud script."));
    if (k.line) {
      EXPECT_TRUE(log_.Contains(k.line));
    } else {
      // Each closing line starts with "type ", so its absence shows that the handler stopped
      // before the end, after the opening message had been logged.
      EXPECT_FALSE(log_.Contains("type ")) << "the closing line is skipped";
      EXPECT_TRUE(log_.Contains("the balance stays as it was"));
    }
  }

  // The title's own answer to the redeemed-sats read.
  c->satsRedeemed = 5;
  calls_.Clear();
  c->GetsatRedeemed();
  ASSERT_TRUE(RunUntilAnswered("getsatRedeemed"));
  // The 5 set above differs from the rows' 3 and from the expected 0, so the 0 must have come from
  // the title.
  EXPECT_EQ(c->satsRedeemed, 0);
}

// With 100 coins to a point, 250 coins convert to 2. The grant is the distance between that and
// the present points: from 0 it is 2, ending at 2; from 5 it is 3, ending at 8. A PerUnit of 0
// skips conversion and grant, but the coins are still stored.
TEST_F(OnlinePoints, CoinsToPointsRequestsTheDifferenceToTheConvertedCoins) {
  struct Case {
    int startingPoints;
    int perUnit;
    int expectedPoints;  // after the grant and the read-back
  };
  for (const Case& k : {Case{0, 100, 2}, Case{5, 100, 8}, Case{5, 0, 5}}) {
    SCOPED_TRACE("points " + std::to_string(k.startingPoints) + ", PerUnit " + std::to_string(k.perUnit));
    // Each row needs a new player and empty preferences; otherwise the points and the stored 250
    // coins of the row before would carry over.
    NewDevice();
    PlayerPrefs::DeleteAll();
    PlayfabGameController* c = StartAndSettle();
    if (k.startingPoints > 0) c->AddPoint(k.startingPoints);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(c->Totalsats, k.startingPoints);
    c->PerUnit = k.perUnit;
    log_.Clear();
    calls_.Clear();

    c->AddCoinsToGame(250);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PlayerPrefs::GetInt(PlayfabGameController::kTotalCoinsKey), 250);
    EXPECT_EQ(c->Totalsats, k.expectedPoints);
    int convertedLines = 0;
    // The comparison takes the whole line, so a longer message that contains a 2 is not counted.
    // The bool adds 0 or 1.
    for (const LogLine& line : log_.lines()) convertedLines += line.text == "2";
    EXPECT_EQ(convertedLines, k.perUnit > 0 ? 2 : 0) << "the converted coins are logged twice";
    EXPECT_EQ(calls_.Succeeded("addPoint"), k.perUnit > 0 ? 1 : 0);
  }
}

// The known balances of 20 points and 2 Zorit serve all rows, so one failure that changed a
// balance would also upset the rows after it.
TEST_F(OnlinePoints, FailedCallsLeaveTheBalancesAsTheyWere) {
  PlayfabGameController* c = StartAndSettle();
  c->AddPoint(20);
  c->AddZorit(2, "Add 2 Zorit", false);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(c->Totalsats, 20);
  ASSERT_EQ(c->TotalZorit, 2.0f);

  struct Case {
    const char* api;  // the function called
    bool titleDown;   // the title is down, rather than failing its next call of `api`
    std::function<void(PlayfabGameController&)> call;
    const char* logged;  // the warning that names the failure
  };
  // Each call has its own warning text, so the rows pin which handler reported the failure.
  // addPoint appears twice because a title that answers with an error and one that cannot be
  // reached fail in different ways.
  const Case cases[] = {
      {"addPoint", false, [](PlayfabGameController& p) { p.AddPoint(10); }, "Cloud script addPoint failed: "},
      {"subtractPoint", false, [](PlayfabGameController& p) { p.SubtractPoint(5); },
       "Cloud script subtractPoint failed: "},
      {"getPoints", false, [](PlayfabGameController& p) { p.GetPoint(); },
       "Failed to execute cloud script. Error: "},
      {"getZorit", false, [](PlayfabGameController& p) { p.GetZorit(); }, "Cloud script getZorit failed: "},
      {"addZorit", false, [](PlayfabGameController& p) { p.AddZorit(1, "Add 1 Zorit", false); },
       "Error calling cloud script: "},
      {"addPoint", true, [](PlayfabGameController& p) { p.AddPoint(10); }, "Cloud script addPoint failed: "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.titleDown ? "server down" : k.api);
    log_.Clear();
    calls_.Clear();
    if (k.titleDown) {
      TakeTitleDown();
    } else {
      ASSERT_TRUE(server_->FailNextCalls(k.api, 1));
    }
    k.call(*c);
    // The false lets a failed answer end the wait; without it the wait would hold out for a
    // success that cannot come.
    ASSERT_TRUE(RunUntilAnswered(k.api, false));
    ASSERT_TRUE(Settle());
    // This runs in each row, also when the title was not taken down, so it has to do nothing in
    // that case.
    BringTitleBack();
    EXPECT_TRUE(log_.Contains(k.logged));
    EXPECT_EQ(c->Totalsats, 20);
    EXPECT_EQ(c->TotalZorit, 2.0f);
    // The queue holds a single failure, so a silent retry would get through and show up here as a
    // success.
    EXPECT_EQ(calls_.Succeeded("addPoint"), 0);
    EXPECT_EQ(calls_.Succeeded("addZorit"), 0);
  }
}

// The same score of 120 is posted in three situations: not enrolled, enrolled without a verified
// score, and enrolled with one. The statistic refuses the first two and accepts the third.
TEST_F(OnlinePoints, TheHighScoreGoesToTheTitleButABoardTakesOnlyAVerifiedScore) {
  PlayfabGameController* c = StartAndSettle();
  // Unenrolled, the title keeps the score but refuses the client's own post to the tournament statistic.
  c->CheckHighScore(120);
  ASSERT_TRUE(RunUntilAnswered("UpdatePlayerStatistics", false));
  calls_.Clear();
  c->AddZorit(10, "Add 10 Zorit", false);
  ASSERT_TRUE(Settle());
  c->tournamentType = TournamentType::WEEKLY;
  c->subtractZoritForTournament(10);
  ASSERT_TRUE(Settle());
  // Enrolled, the client's word is still not a score: nothing was verified yet.
  c->CheckHighScore(120);
  ASSERT_TRUE(RunUntilAnswered("UpdatePlayerStatistics", false));
  // The high score and the statistic are separate calls: the first succeeds even though the title
  // refuses the second.
  EXPECT_EQ(calls_.Succeeded("UpdateHighScore"), 1);
  calls_.Clear();
  // Once the title verified 120, the client may post up to it.
  ASSERT_EQ(server_->BookVerifiedScore(backend::PlayFab().playFabId(), 120), 1);
  c->CheckHighScore(120);
  // This wait has no false argument, so unlike the earlier ones it requires the post to succeed.
  ASSERT_TRUE(RunUntilAnswered("UpdatePlayerStatistics"));

  c->PostScoreToLeaderboard(-1);  // out of the statistic's range
  ASSERT_TRUE(RunUntilAnswered("UpdatePlayerStatistics", false));
}

}  // namespace
}  // namespace wr::online_test
