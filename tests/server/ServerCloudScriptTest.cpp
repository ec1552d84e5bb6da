// The cloud-script functions: main paths, amount checks, grant bounds, tournaments and referrals.
#include <thread>

#include "tests/server/ServerFixture.h"

namespace wr::server::testing {
namespace {

using ServerCloudScript = ServerFixture;

// A valid address for the withdrawals. It lets a case fail for its amount or balance alone,
// because a text such as "not-an-address" is refused with "Invalid address".
constexpr const char* kAddress = "0x52908400098527886E0F7030069857D2E4169EE7";

// One new player's calls in order, each with the answer record it must get.
TEST_F(ServerCloudScript, EachFunctionAnswersItsRecord) {
  const Player player = Login("device-1");
  // Needed only for its id, which serves as the referral code near the end of the steps. An id
  // that belongs to no player is answered with "Invalid referral code."
  const Player friendPlayer = Login("device-2");
  const int64_t now = ServerNow();
  struct Step {
    std::string function;
    json parameter;
    std::string type;
    bool success;
    json data;  // null: not compared
  };
  // The steps share one player, so each expected value depends on the steps before it. Points go
  // 0, +30 = 30, -10 = 20, then +50 from the referral = 70, and the refused withdraw in between
  // takes nothing. Zorit goes 0, +3, -1.5 = 1.5, which is why withdrawing 2.0 is refused. The high
  // score stays at 500 when 200 is sent. Inserting or moving a step changes the later numbers.
  const std::vector<Step> steps = {
      {"createUser", nullptr, "createUser", true, "created"},
      {"createUser", nullptr, "createUser", true, "exists"},
      {"getPoints", nullptr, "getPoints", true, "0"},
      {"addPoint", {{"amount", 30}}, "addPoint", true, "30"},
      {"subtractPoint", {{"amount", 10}}, "subtractPoint", true, "20"},
      {"getPoints", nullptr, "getPoints", true, "20"},
      {"getsatRedeemed", nullptr, "getsatRedeemed", true, "0"},
      {"hasDayPassed", nullptr, "hasDayPassed", false, nullptr},
      {"setsatRedeemed", nullptr, "setsatRedeemed", false, nullptr},
      {"UpdateHighScore", {{"amount", 500}}, "UpdateHighScore", true, "500"},
      {"UpdateHighScore", {{"amount", 200}}, "UpdateHighScore", true, "500"},
      {"getZorit", nullptr, "getZorit", true, 0.0},
      {"addZorit",
       {{"score", 3}, {"type", "Add 1 Zorit"}, {"timestamp", now}, {"isTournamentFee", false}},
       "addZorit",
       true,
       "3.00"},
      {"withdrawZorit",
       {{"address", kAddress},
        {"amountInZorit", 1.5},
        {"symbol", "ZORIT"},
        {"market", "ethereum"},
        {"timestamp", now}},
       "withdrawZorit",
       true,
       nullptr},
      {"getZorit", nullptr, "getZorit", true, 1.5},
      {"withdrawZorit",
       {{"address", "not-an-address"},
        {"amountInZorit", 1.0},
        {"symbol", "ZORIT"},
        {"market", "ethereum"},
        {"timestamp", now}},
       "withdrawZorit",
       false,
       "Invalid address"},
      {"withdrawZorit",
       {{"address", kAddress},
        {"amountInZorit", 2.0},
        {"symbol", "ZORIT"},
        {"market", "ethereum"},
        {"timestamp", now}},
       "withdrawZorit",
       false,
       "Insufficient Zorit balance"},
      {"withdraw", {{"amount", 20}}, "withdraw", false, "please login with ZEBEDEE"},
      {"isEnrolledInTournament", {{"leaderBoard", "Daily"}}, "isEnrolledInTournament", false, nullptr},
      {"RedeemReferral", {{"referralCode", friendPlayer.id}}, "RedeemReferral", true, nullptr},
      {"getPoints", nullptr, "getPoints", true, "70"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.function + " " + step.parameter.dump());
    const json result = Result(player, step.function, step.parameter);
    EXPECT_EQ(result.value("type", ""), step.type);
    // The fallback is the opposite of what is expected, so an answer without a "success" field
    // fails the check instead of passing by accident.
    EXPECT_EQ(result.value("success", !step.success), step.success);
    if (!step.data.is_null()) {
      // Types count as well as values: points and the answer to addZorit are strings ("20",
      // "3.00"), while getZorit answers a number. In json equality the string "20" is not equal to
      // the number 20.
      EXPECT_EQ(result["data"], step.data);
    }
  }
  // getUserData is exercised with real codes in ServerPkce; an unknown code is an API-level refusal.
  EXPECT_EQ(ErrorOf(Cloud(player, "getUserData",
                          {{"client_id", "wrigglo3d-local"},
                           {"code_verifier", std::string(43, 'a')},
                           {"grant_type", "authorization_code"},
                           {"redirect_uri", "wrigglo3d://zbd-login"},
                           {"code", "x"}})),
            "NotAuthorized");
  EXPECT_EQ(ErrorOf(Cloud(player, "noSuchFunction")), "CloudScriptNotFound");
}

TEST_F(ServerCloudScript, RefusesBadAmountsAndChangesNothing) {
  const Player player = Login("device-1");
  // Five points put the subtractPoint cases on both sides of a rule: 6 is a valid amount that the
  // balance can't cover (InsufficientFunds), while -1 is refused as a parameter (InvalidParams).
  GrantPoints(player, 5);
  const int64_t now = ServerNow();
  // Both arguments are json rather than numbers so that a case can pass a wrongly typed value,
  // such as the string "now" for the timestamp.
  auto zorit = [&](json score, json timestamp) {
    return json{{"score", score}, {"type", "t"}, {"timestamp", timestamp}, {"isTournamentFee", false}};
  };
  struct Case {
    std::string function;
    json parameter;
    std::string error;
  };
  // Each case breaks one rule. For addPoint, 101 is one above the 100 that is accepted elsewhere,
  // 2147483648 is one more than a signed 32-bit integer holds, and the string, fraction, boolean,
  // missing key and array cover wrong types and shapes. An addZorit score of -1 is different:
  // negative scores are allowed as bookings, so it gets past the parameter check and fails on the
  // empty balance with InsufficientFunds.
  const std::vector<Case> cases = {
      {"addPoint", {{"amount", -5}}, "InvalidParams"},
      {"addPoint", {{"amount", 0}}, "InvalidParams"},
      {"addPoint", {{"amount", 101}}, "InvalidParams"},
      {"addPoint", {{"amount", 2147483648LL}}, "InvalidParams"},
      {"addPoint", {{"amount", "10"}}, "InvalidParams"},
      {"addPoint", {{"amount", 10.5}}, "InvalidParams"},
      {"addPoint", {{"amount", true}}, "InvalidParams"},
      {"addPoint", json::object(), "InvalidParams"},
      {"addPoint", json::array({10}), "InvalidParams"},
      {"subtractPoint", {{"amount", -1}}, "InvalidParams"},
      {"subtractPoint", {{"amount", 6}}, "InsufficientFunds"},
      {"withdraw", {{"amount", -1}}, "InvalidParams"},
      {"UpdateHighScore", {{"amount", -1}}, "InvalidParams"},
      {"UpdateHighScore", {{"amount", 1000001}}, "InvalidParams"},
      {"addZorit", zorit(11, now), "InvalidParams"},
      {"addZorit", zorit(0, now), "InvalidParams"},
      {"addZorit", zorit(-1, now), "InsufficientFunds"},
      {"addZorit", zorit(1, "now"), "InvalidParams"},
      {"addZorit",
       {{"score", 1}, {"type", "t"}, {"timestamp", now}, {"isTournamentFee", true}},
       "InvalidParams"},
      {"withdrawZorit",
       {{"address", kAddress},
        {"amountInZorit", -2.5},
        {"symbol", "ZORIT"},
        {"market", "ethereum"},
        {"timestamp", now}},
       "InvalidParams"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function + " " + c.parameter.dump());
    Reply r = Cloud(player, c.function, c.parameter);
    // A refusing script is a successful call whose answer carries the error, like the real service.
    EXPECT_EQ(r.status, 200);
    // A null result and an absent one both pass here, since operator[] on a non-const json object
    // inserts null for a missing key.
    EXPECT_TRUE(r.body["data"]["FunctionResult"].is_null());
    EXPECT_EQ(ErrorOf(r), c.error);
  }
  // Checked once after all the cases, so a refusal that still booked something would show up here
  // as a balance other than 5 points or 0 Zorit.
  EXPECT_EQ(Result(player, "getPoints")["data"], "5");
  EXPECT_EQ(Result(player, "getZorit")["data"], 0.0);
}

TEST_F(ServerCloudScript, APhoneClockHoursOffStillGetsItsGrant) {
  const Player player = Login("device-1");
  const int64_t now = ServerNow();
  // Offsets of -18000, +93600 and -420 seconds from the server's clock: hours behind, more than a
  // day ahead, and a few minutes behind.
  for (int64_t phone : {now - 5 * 3600, now + 26 * 3600, now - 7 * 60}) {
    Reply r = Cloud(player, "addZorit",
                    {{"score", 1}, {"type", "t"}, {"timestamp", phone}, {"isTournamentFee", false}});
    EXPECT_EQ(ErrorOf(r), "") << phone - now;
  }
  // Three grants of 1 each. The sum shows that each call was really booked and not just answered
  // without an error.
  EXPECT_EQ(Result(player, "getZorit")["data"], 3.0);
}

TEST_F(ServerCloudScript, AThrownScriptUndoesItsWritesAndAPlainApiErrorKeepsItsEnvelope) {
  const Player player = Login("device-1");
  GrantPoints(player, 5);
  // One more than the balance of 5, so the script itself refuses. The HTTP status and the outer
  // code both stay 200, and the failure is found only under data.Error.
  Reply refused = Cloud(player, "subtractPoint", {{"amount", 6}});
  ASSERT_EQ(refused.status, 200);
  EXPECT_EQ(refused.body["code"], 200);
  // The outer error name is the generic one for a thrown script. ErrorOf returns the specific
  // reason instead, and for an API-level failure it returns the envelope's own error, so tests can
  // use it for both kinds.
  EXPECT_EQ(refused.body["data"]["Error"]["Error"], "JavascriptException");
  EXPECT_EQ(ErrorOf(refused), "InsufficientFunds");

  // An unknown function never becomes a script error: the call itself fails with 400 and the name
  // stands at the top level of the body. The call without a ticket below fails the same way with
  // 401.
  Reply unknown = Cloud(player, "noSuchFunction");
  EXPECT_EQ(unknown.status, 400);
  EXPECT_EQ(unknown.body["error"], "CloudScriptNotFound");
  Reply anonymous = Call("ExecuteCloudScript", {{"FunctionName", "getPoints"}});
  EXPECT_EQ(anonymous.status, 401);
  EXPECT_EQ(anonymous.body["error"], "NotAuthenticated");
  EXPECT_EQ(Result(player, "getPoints")["data"], "5");
}

TEST_F(ServerCloudScript, CallWithAnIdIsAppliedOnceAndRepeatsGetTheFirstAnswer) {
  const Player player = Login("device-1");
  const Player other = Login("device-2");
  const int64_t now = ServerNow();
  // The callId travels inside the function's parameter, next to its ordinary fields.
  const json add = {{"score", 1}, {"type", "t"}, {"timestamp", now}, {"callId", "c-1"}};
  const json first = Result(player, "addZorit", add);
  EXPECT_EQ(first["data"], "1.00");
  // A resend of the same call (what curl does after a kept-alive connection died) changes nothing.
  EXPECT_EQ(Result(player, "addZorit", add), first);
  // A second booking would have made this 2.0. Comparing the two answers alone wouldn't prove
  // that, because the balance is what a repeat must leave alone.
  EXPECT_EQ(Result(player, "getZorit")["data"], 1.0);
  // Another id is another call; the same id from another player is that player's own call.
  json again = add;
  again["callId"] = "c-2";
  EXPECT_EQ(Result(player, "addZorit", again)["data"], "2.00");
  // The same "c-1" starts from this player's own zero balance and gives "1.00", so ids are kept
  // apart per player.
  EXPECT_EQ(Result(other, "addZorit", add)["data"], "1.00");

  GrantPoints(player, 10);
  // Must come before the withdrawal: a player without a linked account is answered "please login
  // with ZEBEDEE" and no points are taken.
  LinkPaymentAccount(player);
  Result(player, "setsatRedeemed");
  const json withdraw = {{"amount", 4}, {"callId", "w-1"}};
  const json paid = Result(player, "withdraw", withdraw);
  EXPECT_EQ(paid["success"], true) << paid;
  EXPECT_EQ(Result(player, "withdraw", withdraw), paid);
  // 10 - 4 = 6. If the repeated withdrawal had been applied again, 2 would be left.
  EXPECT_EQ(Result(player, "getPoints")["data"], "6");

  // An id is bound to its call: reused for other parameters or another function it is refused.
  struct Case {
    const char* function;
    json parameter;
  };
  // The amounts would be acceptable by themselves (4 to add, 5 out of a balance of 6), so
  // InvalidParams can only come from the id. The first two reuse "w-1" with another amount or
  // another function. The rest are malformed ids: a number, an empty string, one with a space, and
  // one of 65 characters.
  const Case refused[] = {
      {"withdraw", {{"amount", 5}, {"callId", "w-1"}}},
      {"addPoint", {{"amount", 4}, {"callId", "w-1"}}},
      {"addPoint", {{"amount", 4}, {"callId", 7}}},
      {"addPoint", {{"amount", 4}, {"callId", ""}}},
      {"addPoint", {{"amount", 4}, {"callId", "x y"}}},
      {"addPoint", {{"amount", 4}, {"callId", std::string(65, 'a')}}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.parameter.dump());
    EXPECT_EQ(ErrorOf(Cloud(player, c.function, c.parameter)), "InvalidParams");
  }
  EXPECT_EQ(Result(player, "getPoints")["data"], "6");
  // A call that was refused recorded nothing, so the id can still be used once it is sound.
  const json bad = {{"amount", 0}, {"callId", "p-1"}};
  EXPECT_EQ(ErrorOf(Cloud(player, "addPoint", bad)), "InvalidParams");
  // 6 + 3 = 9. The amount differs from the refused call's, which would be an error had "p-1" been
  // bound to that call.
  EXPECT_EQ(Result(player, "addPoint", {{"amount", 3}, {"callId", "p-1"}})["data"], "9");
}

// Daily limits low enough to be reached in a few calls: 150 points is more than one largest grant
// of 100 but less than two, and 12 Zorit relates in the same way to the largest score of 10.
class ServerGrantBounds : public ServerFixture {
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.maxPointGrantPerDay = 150;
    o.maxZoritGrantPerDay = 12;
    return o;
  }
};

TEST_F(ServerGrantBounds, PositiveGrantsAreBoundedPerServerDay) {
  const Player player = Login("device-1");
  auto addPoint = [&](int amount) { return Cloud(player, "addPoint", {{"amount", amount}}); };
  EXPECT_EQ(ErrorOf(addPoint(100)), "");
  // 100 + 60 would pass 150, so the whole grant is refused rather than cut down to fit. It uses up
  // no room either: the 50 that follows still fits and lands exactly on the limit, after which
  // even 1 is too much.
  EXPECT_EQ(ErrorOf(addPoint(60)), "OverLimit");
  EXPECT_EQ(ErrorOf(addPoint(50)), "");
  EXPECT_EQ(ErrorOf(addPoint(1)), "OverLimit");
  // Spending does not give grant room back.
  EXPECT_EQ(ErrorOf(Cloud(player, "subtractPoint", {{"amount", 100}})), "");
  // The balance is down to 50 here, so the limit is measured on what was granted during the day
  // and not on what the player holds.
  EXPECT_EQ(ErrorOf(addPoint(1)), "OverLimit");

  // Takes ServerNow() on each call instead of once, so the timestamp is fresh after the clock is
  // shifted below.
  auto addZorit = [&](int score) {
    return Cloud(player, "addZorit",
                 {{"score", score}, {"type", "t"}, {"timestamp", ServerNow()}, {"isTournamentFee", false}});
  };
  EXPECT_EQ(ErrorOf(addZorit(10)), "");
  // 10 + 3 = 13 is above 12. The later 2 fits because the day's total is still 10: neither this
  // refusal nor the booking of -4 added to it.
  EXPECT_EQ(ErrorOf(addZorit(3)), "OverLimit");
  EXPECT_EQ(ErrorOf(addZorit(-4)), "");  // a booking of a withdrawal is not a grant
  EXPECT_EQ(ErrorOf(addZorit(2)), "");

  // One day in seconds, which starts a new day with full room for both currencies.
  server_->ShiftClock(86400);
  EXPECT_EQ(ErrorOf(addPoint(100)), "");
  EXPECT_EQ(ErrorOf(addZorit(10)), "");
  // Only the room is renewed, not the balances. Points: 100 + 50 - 100 + 100 = 150. Zorit: 10 - 4
  // + 2 + 10 = 18.
  EXPECT_EQ(Result(player, "getPoints")["data"], "150");
  EXPECT_EQ(Result(player, "getZorit")["data"], 18.0);
}

// A daily limit of 1000 Zorit keeps the grant bound out of the way of the 30 Zorit the test hands
// out before it pays any fees.
class ServerTournament : public ServerFixture {
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.maxZoritGrantPerDay = 1000;
    return o;
  }
};

TEST_F(ServerTournament, EnrolmentTakesExactlyTheFeeOfItsTournament) {
  const Player player = Login("device-1");
  // Three calls, because addZorit refuses a score above 10. The player starts with 30 Zorit.
  for (int i = 0; i < 3; ++i) {
    Result(player, "addZorit",
           {{"score", 10}, {"type", "t"}, {"timestamp", ServerNow()}, {"isTournamentFee", false}});
  }
  auto pay = [&](const char* board, json amount) {
    return Cloud(player, "subtractZoritForTournament",
                 {{"amount", amount}, {"isTournamentFee", true}, {"leaderBoard", board}});
  };
  struct Case {
    const char* board;
    int amount;
    bool success;
    std::string data;
  };
  // The order matters, since the balance runs 30, 20, 10. Daily at 500 costs more than the player
  // has but is answered with the fee, so the fee is compared before the balance. The second Daily
  // payment is refused without a charge, which leaves 20 for PlayerScore. Monthly with the right
  // fee then fails on the remaining 10.
  const std::vector<Case> cases = {
      {"Daily", 9, false, "The entry fee for Daily is 10 Zorit"},
      {"Daily", 500, false, "The entry fee for Daily is 10 Zorit"},
      {"Monthly", 10, false, "The entry fee for Monthly is 500 Zorit"},
      {"Daily", 10, true, "Enrolled in Daily"},
      {"Daily", 10, false, "Already enrolled in Daily"},
      {"PlayerScore", 10, true, "Enrolled in PlayerScore"},
      {"Monthly", 500, false, "Not enough Zorit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.board) + " " + std::to_string(c.amount));
    Reply r = pay(c.board, c.amount);
    ASSERT_EQ(r.status, 200);
    // These refusals are ordinary results with success false and a message for the player. An
    // unknown board, a non-integer amount or a false isTournamentFee is an InvalidParams error
    // instead, as checked after the loop.
    EXPECT_EQ(r.body["data"]["FunctionResult"]["success"], c.success);
    EXPECT_EQ(r.body["data"]["FunctionResult"]["data"], c.data);
  }
  EXPECT_EQ(ErrorOf(pay("Weekly", 10)), "InvalidParams");
  EXPECT_EQ(ErrorOf(pay("Daily", "10")), "InvalidParams");
  EXPECT_EQ(ErrorOf(Cloud(player, "subtractZoritForTournament",
                          {{"amount", 10}, {"isTournamentFee", false}, {"leaderBoard", "Monthly"}})),
            "InvalidParams");
  // 30 minus the two fees of 10 that were accepted; none of the refused payments took anything.
  EXPECT_EQ(Result(player, "getZorit")["data"], 10.0);

  auto enrolled = [&](const char* board) {
    // Here "success" is the answer itself: false means not enrolled, not that the call failed. A
    // bad board name is reported as an error instead.
    return Result(player, "isEnrolledInTournament", {{"leaderBoard", board}})["success"].get<bool>();
  };
  EXPECT_TRUE(enrolled("Daily"));
  EXPECT_TRUE(enrolled("PlayerScore"));
  EXPECT_FALSE(enrolled("Monthly"));
  EXPECT_EQ(ErrorOf(Cloud(player, "isEnrolledInTournament", {{"leaderBoard", ""}})), "InvalidParams");
  // Enrolment holds for the statistic's period only.
  server_->ShiftClock(86400);
  EXPECT_FALSE(enrolled("Daily"));
}

using ServerReferral = ServerFixture;

TEST_F(ServerReferral, RedeemedOncePerPlayerNeverOwnCodeAndBothRewarded) {
  const Player alice = Login("device-a");
  const Player bob = Login("device-b");
  const Player carol = Login("device-c");
  auto redeem = [&](const Player& p, const std::string& code) {
    return Result(p, "RedeemReferral", {{"referralCode", code}});
  };
  auto points = [&](const Player& p) { return Result(p, "getPoints")["data"].get<std::string>(); };

  struct Refusal {
    std::string code;
    std::string message;
  };
  // Run before the valid redemption on purpose: bob can still redeem afterwards, so a refused
  // attempt doesn't use up his single chance.
  for (const Refusal& r : std::vector<Refusal>{{bob.id, "You cannot redeem your own referral code."},
                                               {"", "Please enter a referral code."},
                                               {"0000000000000000", "Invalid referral code."}}) {
    const json answer = redeem(bob, r.code);
    EXPECT_FALSE(answer["success"].get<bool>()) << r.code;
    EXPECT_EQ(answer["data"], r.message);
    EXPECT_EQ(answer["errorDetails"], r.message);
  }

  // Stands for a code typed by hand, in lower case and with stray spaces around it. It must still
  // find alice, so the lookup has to ignore both.
  std::string typed = alice.id;
  // The cast to unsigned char is required because std::tolower is undefined for negative values,
  // which a plain char can hold.
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const json ok = redeem(bob, "  " + typed + " ");
  EXPECT_TRUE(ok["success"].get<bool>()) << ok.dump();
  EXPECT_EQ(ok["type"], "RedeemReferral");
  EXPECT_EQ(points(bob), "50");
  EXPECT_EQ(points(alice), "50");

  Reply inventory = Call("GetUserInventory", json::object(), bob.ticket);
  // An assertion that stops the test, since the next line reads element 0.
  ASSERT_EQ(inventory.body["data"]["Inventory"].size(), 1u);
  EXPECT_EQ(inventory.body["data"]["Inventory"][0]["ItemId"], "referralBadge");
  // The same balance that getPoints gives as the string "50" is a number here.
  EXPECT_EQ(inventory.body["data"]["VirtualCurrency"]["PT"], 50);

  const json second = redeem(bob, carol.id);
  EXPECT_FALSE(second["success"].get<bool>());
  EXPECT_EQ(second["data"], "You have already redeemed a referral code.");
  // The refused second redemption rewards neither side: carol still has 0 and bob keeps his 50.
  EXPECT_EQ(points(carol), "0");
  EXPECT_EQ(points(bob), "50");

  // Bob's own code still works for others.
  EXPECT_TRUE(redeem(carol, bob.id)["success"].get<bool>());
  // 50 for redeeming alice's code plus 50 for carol redeeming his. The limit of one applies to
  // redeeming, so a player who has redeemed can still earn as the owner of a code.
  EXPECT_EQ(points(bob), "100");
  EXPECT_EQ(points(carol), "50");
}

}  // namespace
}  // namespace wr::server::testing
