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

class ServerMenuPanels : public ServerFixture {
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.maxReferralRewardPerReferrerPerDay = 120;  // two full rewards and a part of the third
    o.wheelSpinsPerDay = 3;
    o.wheelSeed = 42;
    return o;
  }

 protected:
  std::string Points(const Player& p) { return Result(p, "getPoints")["data"].get<std::string>(); }
};

TEST_F(ServerMenuPanels, ReferralCodesIgnoreBlanksAndCaseAndTheOwnerEarnsUpToTheDaysBound) {
  const Player owner = Login("owner");
  std::string spaced;
  for (size_t i = 0; i < owner.id.size(); ++i) {
    spaced += static_cast<char>(std::tolower(static_cast<unsigned char>(owner.id[i])));
    if (i % 4 == 3) spaced += " \t";
  }
  const json own = Result(owner, "RedeemReferral", {{"referralCode", spaced}});
  EXPECT_FALSE(own["success"].get<bool>());
  EXPECT_EQ(own["data"], "You cannot redeem your own referral code.");

  std::vector<Player> friends;
  for (int i = 0; i < 4; ++i) {
    friends.push_back(Login("friend-" + std::to_string(i)));
    const json ok = Result(friends.back(), "RedeemReferral", {{"referralCode", spaced}});
    ASSERT_TRUE(ok["success"].get<bool>()) << ok.dump();
    EXPECT_EQ(Points(friends.back()), "50") << "every redeemer is rewarded in full";
  }
  EXPECT_EQ(Points(owner), "120") << "50 + 50 + 20, then nothing more today";

  server_->ShiftClock(86400);
  const Player late = Login("friend-late");
  ASSERT_TRUE(Result(late, "RedeemReferral", {{"referralCode", owner.id}})["success"].get<bool>());
  EXPECT_EQ(Points(owner), "170") << "a new server day opens a new bound";
}

TEST_F(ServerMenuPanels, ALinkVisitPaysOncePerAccountWhateverTheDevice) {
  const Player phone = Login("phone-1");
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
  const json other = Result(phone, "grantShareReward", {{"url", "https://example.com/anything"}});
  EXPECT_FALSE(other["success"].get<bool>());
  EXPECT_EQ(Points(phone), "20");
  EXPECT_EQ(ErrorOf(Cloud(phone, "grantShareReward", json::object())), "InvalidParams");
}

TEST_F(ServerMenuPanels, TheWheelDrawsOnTheServerPaysMoneyAndStopsAtTheDaysAllowance) {
  const Player player = Login("spinner");
  const auto& pieces = server_->options().wheelPieces;
  int64_t expectedPoints = 0;
  std::vector<int> indices;
  for (int spin = 0; spin < 3; ++spin) {
    const json r = Result(player, "spinFortuneWheel");
    ASSERT_TRUE(r["success"].get<bool>()) << r.dump();
    const int index = std::stoi(r["data"].get<std::string>());
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 8);
    indices.push_back(index);
    const WheelPiece& piece = pieces[static_cast<size_t>(index)];
    EXPECT_EQ(r["rewardCategory"], piece.category);
    EXPECT_EQ(r["rewardAmount"], piece.amount);
    EXPECT_EQ(r["spinsLeft"], 2 - spin);
    if (piece.category == "Money") expectedPoints += piece.amount;
  }
  EXPECT_EQ(Points(player), std::to_string(expectedPoints));

  const json refused = Result(player, "spinFortuneWheel");
  EXPECT_FALSE(refused["success"].get<bool>());
  EXPECT_EQ(refused["data"], "No spins left today. Come back tomorrow!");
  EXPECT_EQ(Points(player), std::to_string(expectedPoints)) << "a refused spin pays nothing";

  server_->ShiftClock(86400);
  EXPECT_TRUE(Result(player, "spinFortuneWheel")["success"].get<bool>()) << "a new day, new spins";
}

TEST(WheelChances, EachPieceTakesARangeOfTheDrawAsWideAsItsWeight) {
  const std::vector<WheelPiece> pieces = {
      {"Money", 1, 10}, {"Gold", 1, 20}, {"Money", 1, 0}, {"Money", 1, 30}, {"Gem1", 1, 40}};
  struct Case {
    uint64_t draw;
    int piece;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 3}, {59, 3}, {60, 4}, {99, 4}, {100, 0}, {130, 3}})
    EXPECT_EQ(CloudScripts::PickWheelPiece(pieces, c.draw), c.piece) << c.draw;
  EXPECT_EQ(CloudScripts::PickWheelPiece({{"Money", 1, 0}}, 5), -1);

  // Over every draw of one full cycle each piece is won exactly its weight's number of times.
  const auto& defaults = TitleServerOptions{}.wheelPieces;
  ASSERT_EQ(defaults.size(), 8u);
  uint64_t total = 0;
  for (const WheelPiece& p : defaults) total += static_cast<uint64_t>(p.weight);
  std::map<int, int> won;
  for (uint64_t d = 0; d < total; ++d) ++won[CloudScripts::PickWheelPiece(defaults, d)];
  for (size_t i = 0; i < defaults.size(); ++i) EXPECT_EQ(won[static_cast<int>(i)], defaults[i].weight) << i;
}

TEST_F(ServerMenuPanels, ATournamentStatisticIsPostedOnlyWhenEnrolledAndNeverAboveTheAcceptedScore) {
  const Player player = Login("competitor");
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
  EXPECT_EQ(ErrorOf(post("Daily", 41)), "InvalidParams");
  EXPECT_EQ(ErrorOf(post("Daily", 40)), "");
  EXPECT_EQ(ErrorOf(post("Monthly", 40)), "NotAuthorized") << "enrolment is per tournament";
  EXPECT_EQ(ErrorOf(post("PlayerScore", 40)), "NotAuthorized");

  // "Last accepted", not "best": a lower score lowers the bound.
  ASSERT_EQ(Control("score", {{"playerId", player.id}, {"score", 12}}).status, 200);
  EXPECT_EQ(ErrorOf(post("Daily", 13)), "InvalidParams");

  // A new day is a new tournament period.
  server_->ShiftClock(86400);
  EXPECT_EQ(ErrorOf(post("Daily", 1)), "NotAuthorized");
}

}  // namespace
}  // namespace wr::server::testing
