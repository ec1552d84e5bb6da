// The menu panels' server rules: the referral bound per code owner, the share reward once per account
// and link, the fortune wheel's server-side draw and daily allowance, and the tournament statistics a
// client may post.
#include <map>
#include <string>
#include <vector>

#include "server/CloudScripts.h"
#include "tests/server/ServerFixture.h"

namespace wr::server::testing {
namespace {

// Fixture with daily limits small enough to be reached inside one test. A referral reward is 50,
// so the bound of 120 pays an owner 50, 50 and 20. Point grants stop at 150 a day, which is what
// ends the wheel's spins.
class ServerMenuPanels : public ServerFixture {
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.maxReferralRewardPerReferrerPerDay = 120;  // two full rewards and a part of the third
    o.maxPointGrantPerDay = 150;                 // room for the wheel's largest prize (100) once
    o.wheelSeed = 42;
    return o;
  }

 protected:
  // Answers the balance as text, since the server sends it as a JSON string; comparisons are
  // therefore with "50" and not 50. A number in "data" would make the conversion throw.
  std::string Points(const Player& p) { return Result(p, "getPoints")["data"].get<std::string>(); }
};

// The code is an altered copy of the owner's id, so both the refusal for the owner and the rewards
// for friends show that blanks and case are removed before the id is looked up.
TEST_F(ServerMenuPanels, ReferralCodesIgnoreBlanksAndCaseAndTheOwnerEarnsUpToTheDaysBound) {
  const Player owner = Login("owner");
  std::string spaced;
  for (size_t i = 0; i < owner.id.size(); ++i) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    spaced += static_cast<char>(std::tolower(static_cast<unsigned char>(owner.id[i])));
    // Blanks land inside the code after every fourth character, so trimming only the ends would
    // not be enough.
    if (i % 4 == 3) spaced += " \t";
  }
  const json own = Result(owner, "RedeemReferral", {{"referralCode", spaced}});
  EXPECT_FALSE(own["success"].get<bool>());
  EXPECT_EQ(own["data"], "You cannot redeem your own referral code.");

  std::vector<Player> friends;
  // Four friends, though the bound is used up by the third: the owner gets nothing for the fourth,
  // while that friend still gets the full 50.
  for (int i = 0; i < 4; ++i) {
    friends.push_back(Login("friend-" + std::to_string(i)));
    const json ok = Result(friends.back(), "RedeemReferral", {{"referralCode", spaced}});
    ASSERT_TRUE(ok["success"].get<bool>()) << ok.dump();
    EXPECT_EQ(Points(friends.back()), "50") << "every redeemer is rewarded in full";
  }
  EXPECT_EQ(Points(owner), "120") << "50 + 50 + 20, then nothing more today";

  // 86400 seconds from any moment falls on the next server day. The late friend uses the plain id,
  // and the owner goes from 120 to 120 + 50 = 170.
  server_->ShiftClock(86400);
  const Player late = Login("friend-late");
  ASSERT_TRUE(Result(late, "RedeemReferral", {{"referralCode", owner.id}})["success"].get<bool>());
  EXPECT_EQ(Points(owner), "170") << "a new server day opens a new bound";
}

TEST_F(ServerMenuPanels, ALinkVisitPaysOncePerAccountWhateverTheDevice) {
  const Player phone = Login("phone-1");
  // The links come from the server's own options, so the test follows the configured list; it
  // needs at least two of them.
  const std::string link = server_->options().shareRewardUrls.front();
  const json first = Result(phone, "grantShareReward", {{"url", link}});
  EXPECT_TRUE(first["success"].get<bool>());
  EXPECT_EQ(first["data"], "10");
  EXPECT_EQ(Points(phone), "10");

  // The same account from a second session (another device with the same account).
  const Player again = Login("phone-1");
  EXPECT_EQ(again.id, phone.id);
  const json repeat = Result(again, "grantShareReward", {{"url", link}});
  EXPECT_FALSE(repeat["success"].get<bool>());
  EXPECT_EQ(repeat["data"], "Already Granted");
  EXPECT_EQ(Points(phone), "10");

  // Another reward link pays separately; a link the title does not reward pays nothing.
  EXPECT_TRUE(Result(phone, "grantShareReward", {{"url", server_->options().shareRewardUrls[1]}})["success"]);
  // An unknown link is an ordinary answer with success false, whereas a call without "url" fails
  // as an API error. Clients meet the two in different places.
  const json other = Result(phone, "grantShareReward", {{"url", "https://example.com/anything"}});
  EXPECT_FALSE(other["success"].get<bool>());
  EXPECT_EQ(Points(phone), "20");
  EXPECT_EQ(ErrorOf(Cloud(phone, "grantShareReward", json::object())), "InvalidParams");
}

// The order of calls matters: each spin gives up the unclaimed one before it. The later spins also
// need the first prize to be 50 or less, or the day would have no room left for a prize of 100, so
// another seed or other prizes can make this test fail.
TEST_F(ServerMenuPanels, TheWheelPaysTheClaimedSpinOnceAndAnUnclaimedOneNever) {
  const Player player = Login("spinner");
  const auto& pieces = server_->options().wheelPieces;
  // Spins once, compares the answer with the server's own table of pieces and returns the spin's
  // id with the amount a claim should pay.
  auto spin = [&] {
    const json r = Result(player, "spinFortuneWheel");
    EXPECT_TRUE(r["success"].get<bool>()) << r.dump();
    const int index = std::stoi(r["data"].get<std::string>());
    EXPECT_TRUE(index >= 0 && index < 8) << index;
    const WheelPiece& piece = pieces[static_cast<size_t>(index)];
    EXPECT_EQ(r["rewardCategory"], "Money");
    EXPECT_EQ(r["rewardAmount"], piece.amount) << "the piece's own amount, as the wheel shows it";
    return std::pair{r["spinId"].get<int64_t>(), piece.amount};
  };
  auto claim = [&](int64_t id) { return Result(player, "claimFortuneWheel", {{"spinId", id}}); };

  const auto [first, firstAmount] = spin();
  EXPECT_EQ(Points(player), "0") << "a spin pays nothing by itself";
  const json paid = claim(first);
  EXPECT_TRUE(paid["success"].get<bool>()) << paid.dump();
  EXPECT_EQ(paid["data"], std::to_string(firstAmount));
  EXPECT_EQ(Points(player), std::to_string(firstAmount));
  const json again = claim(first);
  EXPECT_FALSE(again["success"].get<bool>());
  EXPECT_EQ(again["data"], "This prize has been claimed already");
  EXPECT_EQ(Points(player), std::to_string(firstAmount));

  // A spin left unclaimed (the wheel closed) is given up by the next one.
  const auto [forfeited, unused] = spin();
  // This spin is what gives up the one above; without it that prize could still be claimed.
  const auto [latest, latestAmount] = spin();
  EXPECT_EQ(claim(forfeited)["data"], "This prize was given up by a later spin");
  EXPECT_EQ(Points(player), std::to_string(firstAmount));
  EXPECT_EQ(claim(latest)["data"], std::to_string(latestAmount));
  // Nobody else's spin, and no spin that does not exist.
  EXPECT_EQ(Result(Login("other"), "claimFortuneWheel", {{"spinId", latest}})["data"],
            "There is no such spin");
  // An id well past the newest one stands for a spin that was never made.
  EXPECT_EQ(claim(latest + 100)["data"], "There is no such spin");
  // The id has to be a JSON integer; the text "1" is refused before any spin is looked up.
  EXPECT_EQ(ErrorOf(Cloud(player, "claimFortuneWheel", {{"spinId", "1"}})), "InvalidParams");

  // Two entries for three spins: only the claims that paid are booked, and neither the spins nor
  // the refused claims leave a trace.
  const json ledger = Result(player, "getLedger")["data"]["entries"];
  ASSERT_EQ(ledger.size(), 2u);
  for (const json& e : ledger) EXPECT_EQ(e["function"], "claimFortuneWheel");
  (void)unused;
}

TEST_F(ServerMenuPanels, TheWheelSpinsUntilTheDaysGrantsHaveNoRoomForItsLargestPrize) {
  const Player player = Login("spinner");
  int64_t points = 0;
  // 150 a day, largest prize 100: spins go on while the day's prizes stay at 50 or below.
  for (;;) {
    const json r = Result(player, "spinFortuneWheel");
    if (!r["success"].get<bool>()) {
      EXPECT_EQ(r["data"], "The wheel has given today's prizes. Come back tomorrow!");
      break;
    }
    // Each spin is claimed at once, since the day's total grows by claims and the next spin would
    // give up an unclaimed prize.
    points +=
        std::stoll(Result(player, "claimFortuneWheel", {{"spinId", r["spinId"]}})["data"].get<std::string>());
    // Also ends the loop should the server never refuse a spin. The highest total is 50 + 100 =
    // 150.
    ASSERT_LE(points, 150);
  }
  // A refusal is right only when less than 100 of the 150 is left, that is, with more than 50
  // paid.
  EXPECT_GT(points, 50);
  EXPECT_EQ(Points(player), std::to_string(points));
  server_->ShiftClock(86400);
  EXPECT_TRUE(Result(player, "spinFortuneWheel")["success"].get<bool>()) << "a new day, new prizes";
}

TEST(WheelChances, EachPieceTakesItsShareOfTheDrawsByTheWheelsRule) {
  // The last number is the weight. The weights add up to 100, and the pieces cover the draws 0-9,
  // 10-29, none, 30-59 and 60-99.
  const std::vector<WheelPiece> pieces = {
      {"Money", 1, 10}, {"Money", 1, 20}, {"Money", 1, 0}, {"Money", 1, 30}, {"Money", 1, 40}};
  struct Case {
    uint64_t draw;
    int piece;
  };
  // The draws sit on both edges of each range. Draw 30 skips the piece of weight 0, and draws from
  // 100 on wrap around: 130 counts as 30 and gives piece 3.
  for (const Case& c : std::vector<Case>{
           {0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 3}, {59, 3}, {60, 4}, {99, 4}, {100, 0}, {130, 3}})
    EXPECT_EQ(CloudScripts::PickWheelPiece(pieces, c.draw), c.piece) << c.draw;
  // With no weight at all there is nothing to draw from, and the answer is -1 instead of an index.
  EXPECT_EQ(CloudScripts::PickWheelPiece({{"Money", 1, 0}}, 5), -1);

  // Over one full cycle of draws, controlled results give each piece of the built-in wheel exactly its
  // chance's number of wins; uncontrolled ones give each piece the same number.
  const auto& wheel = TitleServerOptions{}.wheelPieces;
  // The uncontrolled cycle below is written as 8, so it holds only for a wheel of this size.
  ASSERT_EQ(wheel.size(), 8u);
  uint64_t total = 0;
  for (const WheelPiece& p : wheel) {
    EXPECT_EQ(p.category, "Money");
    EXPECT_GT(p.amount, 0);
    total += static_cast<uint64_t>(p.weight);
  }
  for (const bool controlled : {true, false}) {
    SCOPED_TRACE(controlled);
    const uint64_t cycle = controlled ? total : 8;
    std::map<int, int> won;
    // Three whole cycles show that the pattern repeats: a controlled piece wins three times its
    // weight, an uncontrolled one three times.
    for (uint64_t d = 0; d < cycle * 3; ++d) ++won[CloudScripts::DrawWheelPiece(wheel, controlled, d)];
    for (size_t i = 0; i < wheel.size(); ++i)
      EXPECT_EQ(won[static_cast<int>(i)], 3 * (controlled ? wheel[i].weight : 1)) << i;
  }
}

TEST_F(ServerMenuPanels, ATournamentStatisticIsPostedOnlyWhenEnrolledAndNeverAboveTheAcceptedScore) {
  const Player player = Login("competitor");
  // Returns the whole reply, because the first check reads the status and the error envelope and
  // the later ones only the error's name.
  auto post = [&](const char* name, int value) {
    return Call("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", name}, {"Value", value}}}}},
                player.ticket);
  };
  Reply unenrolled = post("Daily", 5);
  EXPECT_EQ(unenrolled.status, 400);
  EXPECT_EQ(unenrolled.body["error"], "NotAuthorized");
  EXPECT_EQ(unenrolled.body["errorCode"], 1089);
  EXPECT_EQ(unenrolled.body["code"], 400);
  EXPECT_EQ(unenrolled.body["status"], "BadRequest");

  // Gives the player exactly the 10 that the tournament fee below takes; the payment is what
  // enrols the player in "Daily".
  ASSERT_TRUE(Result(player, "addZorit",
                     {{"score", 10},
                      {"type", "test"},
                      {"timestamp", ServerNow()},
                      {"isTournamentFee", false}})["success"]
                  .get<bool>());
  ASSERT_TRUE(Result(player, "subtractZoritForTournament",
                     {{"amount", 10}, {"isTournamentFee", true}, {"leaderBoard", "Daily"}})["success"]
                  .get<bool>());
  EXPECT_EQ(ErrorOf(post("Daily", 5)), "InvalidParams") << "no score accepted yet";
  ASSERT_EQ(Control("score", {{"playerId", player.id}, {"score", 40}}).status, 200);
  // The accepted score is itself allowed and one more is not: 41 fails and 40 passes.
  EXPECT_EQ(ErrorOf(post("Daily", 41)), "InvalidParams");
  EXPECT_EQ(ErrorOf(post("Daily", 40)), "");
  EXPECT_EQ(ErrorOf(post("Monthly", 40)), "NotAuthorized") << "enrolment is per tournament";
  EXPECT_EQ(ErrorOf(post("PlayerScore", 40)), "NotAuthorized");

  // "Last accepted", not "best": a lower score lowers the bound.
  ASSERT_EQ(Control("score", {{"playerId", player.id}, {"score", 12}}).status, 200);
  // 13 was within the earlier bound of 40, so the refusal comes from the newer score of 12.
  EXPECT_EQ(ErrorOf(post("Daily", 13)), "InvalidParams");

  // A new day is a new tournament period.
  server_->ShiftClock(86400);
  // A value of 1 is under the accepted score, so NotAuthorized shows that the enrolment ended with
  // the day.
  EXPECT_EQ(ErrorOf(post("Daily", 1)), "NotAuthorized");
}

}  // namespace
}  // namespace wr::server::testing
