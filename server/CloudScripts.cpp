/*
 * Implements the cloud script functions a game client can run by name, from points and Zorit to
 * tournaments, referrals, the wheel and the ledger. Execute looks a name up in kFunctions and
 * calls a handler with the call context and the client's JSON parameter. A handler typically reads
 * its parameters, tests its rules, books through Ledger or PlayerRecords, writes a row that marks
 * the event, and wraps the outcome with Answer. Bad parameters throw ApiError, while many refusals
 * a player can meet in normal play return an answer with success false. State lives in the
 * database and days are counted from ctx.now, so withdraw works only after setsatRedeemed has
 * opened the day, and claimFortuneWheel needs the id that spinFortuneWheel returned.
 */
#include "server/CloudScripts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/backend/CloudFunctions.h"
#include "server/ApiError.h"
#include "server/Ledger.h"
#include "server/PlayerRecords.h"
#include "server/RequestParams.h"
#include "server/RunTickets.h"
#include "server/ServerCalendar.h"
#include "server/ServerCrypto.h"
#include "server/TitleStatistics.h"
#include "server/ZbdAuthority.h"

namespace wr::server::CloudScripts {

namespace {
using nlohmann::json;

// Held as 64 bits so that sums and differences with balances are worked out in 64 bits and cannot
// wrap at the very limit they are tested against.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
// RedeemReferral both tests for this item and grants it, so the two uses must keep the same id.
constexpr const char* kBadge = "referralBadge";

// Builds the common answer shape with an empty log list. The data may be text, a number or an
// object; handlers add further fields to value or lines to logs afterwards.
Result Answer(std::string_view type, bool success, json data) {
  return {{{"type", type}, {"success", success}, {"data", std::move(data)}}, {}};
}

// Formats cents with two decimals: 1234 gives "12.34" and -250 gives "-2.50". The remainder of a
// negative number is negative too, hence llabs.
std::string ZoritText(int64_t cents) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%lld.%02lld", static_cast<long long>(cents / 100),
                static_cast<long long>(std::llabs(cents % 100)));
  // Between -99 and -1 the whole part is 0 and carries no sign, so the minus is put in front by
  // hand: -50 becomes "-0.50".
  return cents < 0 && cents > -100 ? "-" + std::string(buffer) : std::string(buffer);
}

// The phone's time stamp is read but not trusted: a phone whose clock is off by minutes or hours must
// not lose a grant, and every day bound is judged by the server's own clock.
void ReadTimestamp(const RequestParams& p) {
  p.Int64("timestamp");
}

// What a player has been granted today under one kind of daily bound.
int64_t GrantedToday(const CallContext& ctx, const std::string& playerId, const char* kind) {
  // The day is part of the key, so a new day finds no row and starts from 0 without any reset job.
  SqlStatement q =
      ctx.db.Query("SELECT total FROM daily_grants WHERE player_id = ? AND day = ? AND kind = ?");
  q.Bind(playerId).Bind(ServerCalendar::DayIndex(ctx.now)).Bind(kind);
  return q.Step() ? q.Int(0) : 0;
}

// Adds to the day's total, creating the row on the first grant. With 30 stored, an amount of 20
// leaves 50, since excluded.total is the value the insert tried to write. The conflict clause
// needs a unique key over player_id, day and kind.
void AddGrantedToday(const CallContext& ctx, const std::string& playerId, const char* kind, int64_t amount) {
  SqlStatement q = ctx.db.Query(
      "INSERT INTO daily_grants(player_id, day, kind, total) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(player_id, day, kind) DO UPDATE SET total = total + excluded.total");
  q.Bind(playerId).Bind(ServerCalendar::DayIndex(ctx.now)).Bind(kind).Bind(amount).Run();
}

// Counts a client-requested grant against the day's bound of its kind ("PT" or "ZR").
void CountDailyGrant(const CallContext& ctx, const char* kind, int64_t amount, int64_t perDay) {
  // Reaching the bound exactly is allowed: with 80 granted of 100, another 20 passes and 21 is
  // refused. The throw comes before the total is touched, so a refused grant uses up none of the
  // day's room.
  if (GrantedToday(ctx, ctx.playerId, kind) + amount > perDay) {
    throw ApiError("OverLimit", "Daily grant limit of " + std::to_string(perDay) + " reached");
  }
  AddGrantedToday(ctx, ctx.playerId, kind, amount);
}

// The entry fee follows from how often the board resets and is in whole Zorit, not cents.
int32_t Fee(const CallContext& ctx, const StatisticDef& def) {
  switch (def.period) {
    case ResetPeriod::Day:
      return ctx.options.feeDaily;
    case ResetPeriod::Week:
      return ctx.options.feeWeekly;
    case ResetPeriod::Month:
      return ctx.options.feeMonthly;
  }
  // Reached only by a period value outside the three named ones; it gives the function a result on
  // every path.
  return ctx.options.feeWeekly;
}

// Turns the "leaderBoard" parameter into its definition. An unknown name throws, so callers can
// use the reference without a null test.
const StatisticDef& RequireTournament(const RequestParams& p) {
  const std::string name = p.String("leaderBoard", 64);
  const StatisticDef* def = TitleStatistics::Find(name);
  if (!def) throw ApiError::InvalidParam("leaderBoard", "is not a tournament");
  return *def;
}

// An enrolment is stored with the index of its period, so it lapses by itself when the next day,
// week or month begins. The insert in SubtractZoritForTournament must compute the index the same
// way, or a paid entry would not be found.
bool IsEnrolled(const CallContext& ctx, const StatisticDef& def) {
  SqlStatement q =
      ctx.db.Query("SELECT 1 FROM enrolments WHERE player_id = ? AND statistic = ? AND period = ?");
  q.Bind(ctx.playerId).Bind(def.name).Bind(ServerCalendar::PeriodIndex(def.period, ctx.now));
  return q.Step();
}

// --- Account and day ----------------------------------------------------------------------------

Result CreateUser(const CallContext& ctx, const json&) {
  SqlStatement q =
      ctx.db.Query("UPDATE players SET profile_created = 1 WHERE id = ? AND profile_created = 0");
  // The WHERE clause matches only while the flag is still 0, so the first call changes a row and
  // later calls change none. Changes() speaks of the latest write, so no other statement may come
  // between this one and the answer.
  q.Bind(ctx.playerId).Run();
  return Answer("createUser", true, ctx.db.Changes() > 0 ? "created" : "exists");
}

// Only reports whether the stored redemption day lies before today: a stored day of 100 on day 101
// answers true. It changes nothing; setsatRedeemed is what moves the day forward.
Result HasDayPassed(const CallContext& ctx, const json&) {
  if (PlayerRecords::RedemptionDay(ctx, ctx.playerId) < ServerCalendar::DayIndex(ctx.now)) {
    return Answer("hasDayPassed", true, "A new redemption day has begun.");
  }
  return Answer(
      "hasDayPassed", false,
      "The next redemption day begins at " + ServerCalendar::IsoUtc(ServerCalendar::NextDayStart(ctx.now)));
}

Result SetSatRedeemed(const CallContext& ctx, const json&) {
  const int64_t today = ServerCalendar::DayIndex(ctx.now);
  // Allows one reset a day. Without this test a player could clear SR after each withdrawal and
  // start again with a full daily cap.
  if (PlayerRecords::RedemptionDay(ctx, ctx.playerId) >= today) {
    return Answer("setsatRedeemed", false, "A day has not passed yet.");
  }
  // Booking the negated balance brings SR to zero through the ledger, so the reset leaves an entry
  // like any other movement: a balance of 420 is booked as -420.
  Ledger::Book(ctx, ctx.playerId, "SR", -ctx.db.Balance(ctx.playerId, "SR"), "setsatRedeemed");
  SqlStatement q = ctx.db.Query("UPDATE players SET redemption_day = ? WHERE id = ?");
  q.Bind(today).Bind(ctx.playerId).Run();
  return Answer("setsatRedeemed", true, "0");
}

// --- Points -------------------------------------------------------------------------------------

Result GetPoints(const CallContext& ctx, const json&) {
  // The balance goes out as decimal text, unlike getZorit, which answers with a JSON number.
  return Answer("getPoints", true, std::to_string(ctx.db.Balance(ctx.playerId, "PT")));
}

Result GetSatRedeemed(const CallContext& ctx, const json&) {
  // The SR balance keeps an earlier day's amount until setsatRedeemed clears it, so today's figure
  // is asked of PlayerRecords instead of being read from that balance.
  return Answer("getsatRedeemed", true, std::to_string(PlayerRecords::RedeemedToday(ctx, ctx.playerId)));
}

Result AddPoint(const CallContext& ctx, const json& parameter) {
  // Tested before the parameters are read, so with client grants turned off each call gets the
  // same refusal, whatever it sends.
  if (!ctx.options.allowClientGrants) {
    throw ApiError("NotAuthorized",
                   "addPoint is not available to game clients: points are granted by the title itself");
  }
  RequestParams p(parameter, "FunctionParameter");
  const int32_t amount = p.Int32("amount");
  if (amount < 1) throw ApiError::InvalidParam("amount", "must be positive");
  if (amount > ctx.options.maxPointGrantPerCall) {
    throw ApiError::InvalidParam("amount",
                                 "must be at most " + std::to_string(ctx.options.maxPointGrantPerCall));
  }
  // The answer is meant to fit a 32-bit client. Both this test and the sum use 64 bits, so a
  // balance near the limit is refused instead of wrapping.
  const int64_t balance = ctx.db.Balance(ctx.playerId, "PT");
  if (balance + amount > kInt32Max) throw ApiError("OverLimit", "The points balance cannot grow any further");
  // Comes after the other tests because it writes: it both checks the day's bound and counts the
  // amount. The wheel's prizes are counted under the same "PT" kind, so the two share one daily
  // total.
  CountDailyGrant(ctx, "PT", amount, ctx.options.maxPointGrantPerDay);
  return Answer("addPoint", true, std::to_string(Ledger::Book(ctx, ctx.playerId, "PT", amount, "addPoint")));
}

Result SubtractPoint(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const int32_t amount = p.Int32("amount");
  // Refusing zero and negative amounts keeps the negation below from turning a subtraction into a
  // grant, and also keeps it from overflowing on the smallest 32-bit value.
  if (amount < 1) throw ApiError::InvalidParam("amount", "must be positive");
  const int64_t balance = ctx.db.Balance(ctx.playerId, "PT");
  if (amount > balance) throw ApiError("InsufficientFunds", "Not enough points");
  return Answer("subtractPoint", true,
                std::to_string(Ledger::Book(ctx, ctx.playerId, "PT", -amount, "subtractPoint")));
}

Result UpdateHighScore(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const int32_t score = p.Int32("amount");
  if (score < 0 || score > ctx.options.maxScore) {
    throw ApiError::InvalidParam("amount", "must be between 0 and " + std::to_string(ctx.options.maxScore));
  }
  // The player's own best only: tournament boards take scores the title verified (BookVerifiedScore).
  {
    // MAX keeps the stored best when a lower score arrives, so calls may repeat or come out of
    // order.
    SqlStatement q = ctx.db.Query("UPDATE players SET high_score = MAX(high_score, ?) WHERE id = ?");
    q.Bind(static_cast<int64_t>(score)).Bind(ctx.playerId).Run();
  }
  // Reads the best back instead of echoing the request: with 500 stored and 300 sent, the answer
  // is "500".
  SqlStatement q = ctx.db.Query("SELECT high_score FROM players WHERE id = ?");
  q.Bind(ctx.playerId);
  return Answer("UpdateHighScore", true, q.Step() ? std::to_string(q.Int(0)) : "0");
}

// --- Withdrawal ---------------------------------------------------------------------------------

Result Withdraw(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const int32_t amount = p.Int32("amount");
  if (amount < 0) throw ApiError::InvalidParam("amount", "must not be negative");

  std::string gamertag;
  {
    SqlStatement q = ctx.db.Query("SELECT zbd_gamertag FROM players WHERE id = ?");
    q.Bind(ctx.playerId);
    // A null gamertag leaves the text empty, so an account without a link and one with an empty
    // name get the same refusal.
    if (q.Step() && !q.IsNull(0)) gamertag = q.Text(0);
  }
  if (gamertag.empty()) return Answer("withdraw", false, "please login with ZEBEDEE");

  // A new day must be opened with "setsatRedeemed" first; nothing is paid on this answer.
  if (PlayerRecords::RedemptionDay(ctx, ctx.playerId) < ServerCalendar::DayIndex(ctx.now)) {
    return Answer("hasDayPassed", true, "A new day has begun. Please withdraw again.");
  }
  const int64_t cap = ctx.options.dailyRedemptionCap;
  // What the day still allows: a cap of 500 with 420 redeemed leaves 80. The floor of 0 covers an
  // SR balance above the cap, which can occur when the cap option is lowered during a day.
  const int64_t remaining = std::max<int64_t>(0, cap - ctx.db.Balance(ctx.playerId, "SR"));
  // An amount of 0 moves nothing and only reports the day's state, with success true when the cap
  // is used up and false while something is left.
  if (amount == 0) {
    if (remaining == 0)
      return Answer("withdraw", true, "You have redeemed today's " + std::to_string(cap) + " sats.");
    return Answer("withdraw", false, "Nothing to withdraw.");
  }
  if (amount > remaining) {
    if (remaining == 0)
      return Answer("withdraw", false, "You have redeemed today's " + std::to_string(cap) + " sats.");
    return Answer("withdraw", false, "You can redeem " + std::to_string(remaining) + " more sats today.");
  }
  if (amount > ctx.db.Balance(ctx.playerId, "PT")) return Answer("withdraw", false, "NOT ENOUGH BALANCE!");

  Ledger::Book(ctx, ctx.playerId, "PT", -amount, "withdraw");
  // SR is the running total the cap is measured against, so it has to rise with each payout or the
  // next call would see the full cap again.
  Ledger::Book(ctx, ctx.playerId, "SR", amount, "withdraw");
  SqlStatement q =
      ctx.db.Query("INSERT INTO payouts(player_id, gamertag, amount, paid_at) VALUES(?, ?, ?, ?)");
  q.Bind(ctx.playerId).Bind(gamertag).Bind(static_cast<int64_t>(amount)).Bind(ctx.now).Run();
  return Answer("withdraw", true, "Paid " + std::to_string(amount) + " sats to " + gamertag + ".");
}

// --- Zorit --------------------------------------------------------------------------------------

Result GetZorit(const CallContext& ctx, const json&) {
  return Answer("getZorit", true, static_cast<double>(PlayerRecords::ZoritCents(ctx, ctx.playerId)) / 100.0);
}

Result AddZorit(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  // The score counts whole Zorit while balances are kept in cents, hence the factors of 100 below.
  // Widening to 64 bits first keeps both the negation and the product from overflowing over the
  // full 32-bit range.
  const int64_t score = p.Int32("score");
  p.OptionalString("type", 200);  // the client's note of what it books; the ledger names the function
  ReadTimestamp(p);
  if (p.OptionalBool("isTournamentFee").value_or(false)) {
    throw ApiError::InvalidParam("isTournamentFee",
                                 "tournament fees are paid with subtractZoritForTournament");
  }
  if (score == 0) throw ApiError::InvalidParam("score", "must not be 0");
  const int64_t balance = PlayerRecords::ZoritCents(ctx, ctx.playerId);
  if (score > 0) {
    // A level's or a bonus level's token point is booked by the title after the run's replay.
    if (!ctx.options.allowClientGrants) {
      throw ApiError("NotAuthorized",
                     "addZorit grants are not available to game clients: Zorit is booked by the title "
                     "after a verified run");
    }
    if (score > ctx.options.maxZoritGrantPerCall) {
      throw ApiError::InvalidParam("score",
                                   "must be at most " + std::to_string(ctx.options.maxZoritGrantPerCall));
    }
    // The day's "ZR" total is counted in whole Zorit, the unit of the option it is held against,
    // not in cents.
    CountDailyGrant(ctx, "ZR", score, ctx.options.maxZoritGrantPerDay);
  } else if (-score * 100 > balance) {
    throw ApiError("InsufficientFunds", "Not enough Zorit");
  }
  PlayerRecords::AddZoritCents(ctx, ctx.playerId, score * 100, "addZorit");
  return Answer("addZorit", true, ZoritText(balance + score * 100));
}

// Checks the form only: "0x" or "0X" followed by 40 hexadecimal digits, 42 characters in all, in
// any letter case.
bool IsEthereumAddress(const std::string& address) {
  if (address.size() != 42 || address[0] != '0' || (address[1] != 'x' && address[1] != 'X')) return false;
  for (size_t i = 2; i < address.size(); ++i) {
    // The cast is needed because isxdigit is undefined for negative values, which a plain char
    // holding a non-ASCII byte can have.
    if (!std::isxdigit(static_cast<unsigned char>(address[i]))) return false;
  }
  return true;
}

Result WithdrawZorit(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const std::string address = p.String("address", 128);
  const double amount = p.Number("amountInZorit");
  const std::string symbol = p.String("symbol", 16);
  const std::string market = p.String("market", 32);
  ReadTimestamp(p);
  // The upper bound also keeps the cents, at most 100 billion, well inside 64 bits for the
  // rounding below.
  if (amount <= 0 || amount > 1e9) throw ApiError::InvalidParam("amountInZorit", "must be positive");
  // Rounds to the nearest cent, since a product such as 12.34 * 100 need not be exact in a double.
  // An amount of 0.004 rounds to 0 cents and is caught by the next test.
  const int64_t cents = std::llround(amount * 100.0);
  if (cents < 1) throw ApiError::InvalidParam("amountInZorit", "must be at least 0.01");

  // From here on the request is well formed, so what cannot be served is answered with success
  // false instead of an exception. The balance is tested last, before anything is written.
  if (symbol != "ZORIT") return Answer("withdrawZorit", false, "Unsupported symbol");
  if (market != "ethereum") return Answer("withdrawZorit", false, "Unsupported market");
  if (!IsEthereumAddress(address)) return Answer("withdrawZorit", false, "Invalid address");
  if (cents > PlayerRecords::ZoritCents(ctx, ctx.playerId)) {
    return Answer("withdrawZorit", false, "Insufficient Zorit balance");
  }
  // The debit and the payout row use the same rounded cents, so the recorded payout matches what
  // left the balance.
  PlayerRecords::AddZoritCents(ctx, ctx.playerId, -cents, "withdrawZorit");
  SqlStatement q = ctx.db.Query(
      "INSERT INTO zorit_payouts(player_id, address, amount_cents, symbol, market, at) VALUES(?, ?, ?, ?, ?, "
      "?)");
  q.Bind(ctx.playerId).Bind(address).Bind(cents).Bind(symbol).Bind(market).Bind(ctx.now).Run();
  return Answer("withdrawZorit", true, "Sent " + ZoritText(cents) + " ZORIT to " + address);
}

// --- Tournaments --------------------------------------------------------------------------------

Result IsEnrolledInTournament(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const StatisticDef& def = RequireTournament(p);
  if (IsEnrolled(ctx, def)) {
    return Answer("isEnrolledInTournament", true,
                  std::string("Enrolled in ") + def.name + " until " +
                      ServerCalendar::IsoUtc(ServerCalendar::NextPeriodStart(def.period, ctx.now)));
  }
  return Answer("isEnrolledInTournament", false, std::string("Not enrolled in ") + def.name);
}

// Sells one entry to the current period of a tournament. The fee leaves the Zorit balance and the
// enrolment row makes IsEnrolled true until the period ends.
Result SubtractZoritForTournament(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const int32_t amount = p.Int32("amount");
  const bool isFee = p.Bool("isTournamentFee");
  const StatisticDef& def = RequireTournament(p);
  if (!isFee) throw ApiError::InvalidParam("isTournamentFee", "must be true");
  const int32_t fee = Fee(ctx, def);
  constexpr const char* kType = "subtractZoritForTournament";
  // The fee is set by the title's options; the client's amount only has to agree with it. A client
  // holding an outdated fee is told the current one and is charged nothing.
  if (amount != fee) {
    return Answer(kType, false,
                  std::string("The entry fee for ") + def.name + " is " + std::to_string(fee) + " Zorit");
  }
  // Tested before the debit, so a repeated request does not pay a second fee for the same period.
  if (IsEnrolled(ctx, def)) return Answer(kType, false, std::string("Already enrolled in ") + def.name);
  // The fee is widened before it is multiplied, so that its value in cents is computed in 64 bits.
  // A fee of 5 needs a balance of 500 cents.
  if (int64_t{fee} * 100 > PlayerRecords::ZoritCents(ctx, ctx.playerId))
    return Answer(kType, false, "Not enough Zorit");

  PlayerRecords::AddZoritCents(ctx, ctx.playerId, -int64_t{fee} * 100, kType);
  SqlStatement q = ctx.db.Query(
      "INSERT INTO enrolments(player_id, statistic, period, fee, enrolled_at) VALUES(?, ?, ?, ?, ?)");
  q.Bind(ctx.playerId)
      .Bind(def.name)
      .Bind(ServerCalendar::PeriodIndex(def.period, ctx.now))
      .Bind(fee)
      .Bind(ctx.now)
      .Run();
  return Answer(kType, true, std::string("Enrolled in ") + def.name);
}

// --- Referral -----------------------------------------------------------------------------------

Result Refuse(const std::string& message) {
  Result r = Answer("RedeemReferral", false, message);
  // A refusal carries its message twice, in data and in this extra field, which successful
  // referral answers do not have.
  r.value["errorDetails"] = message;
  return r;
}

// Adds server-side rewards, stopping at the largest balance a 32-bit client can show.
void Reward(const CallContext& ctx, const std::string& playerId, int64_t amount, std::string_view function) {
  const int64_t balance = ctx.db.Balance(playerId, "PT");
  // Cuts the reward to the room left below the limit: at a balance of 2147483600, a reward of 100
  // books 47. The inner min makes the room 0, not negative, when the balance is already above the
  // limit, so a reward never takes points away.
  Ledger::Book(ctx, playerId, "PT", std::min(amount, kInt32Max - std::min(balance, kInt32Max)), function);
}

// A typed or pasted code: blanks anywhere in it and letter case do not matter.
std::string NormalisedCode(const std::string& typed) {
  std::string code;
  for (char c : typed) {
    // Both character calls get an unsigned char because they are undefined for negative values. As
    // an example, " ab 1c" becomes "AB1C".
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return code;
}

// A referral code is the player id of the friend who gave it. The redeemer is paid once per
// account, the friend once per redeemer within a daily bound, and the badge and the referrals row
// then block another redemption.
Result RedeemReferral(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const std::string code = NormalisedCode(p.String("referralCode", 64));

  if (code.empty()) return Refuse("Please enter a referral code.");
  {
    SqlStatement q = ctx.db.Query("SELECT 1 FROM referrals WHERE redeemer_id = ?");
    q.Bind(ctx.playerId);
    // Either mark is enough to refuse: the referrals row or the badge.
    if (q.Step() || PlayerRecords::HasItem(ctx, ctx.playerId, kBadge)) {
      return Refuse("You have already redeemed a referral code.");
    }
  }
  // The player's own id goes through the same normalising as the typed code, so neither letter
  // case nor blanks get around the comparison.
  if (code == NormalisedCode(ctx.playerId)) return Refuse("You cannot redeem your own referral code.");
  if (!PlayerRecords::Exists(ctx, code)) return Refuse("Invalid referral code.");

  // The owner of a code earns at most the day's referral bound; the redeemer is rewarded in any case.
  const int64_t ownerEarned = GrantedToday(ctx, code, "RF");
  // Gives the friend the full reward or what the day still allows. With a bound of 100 and a
  // reward of 50, 20 earned gives 50, 80 earned gives 20 and 100 earned gives 0. The reward option
  // must not be negative, because std::clamp needs its lower bound not to exceed its upper one.
  const int64_t ownerReward = std::clamp<int64_t>(
      ctx.options.maxReferralRewardPerReferrerPerDay - ownerEarned, 0, ctx.options.referralRewardReferrer);
  Reward(ctx, ctx.playerId, ctx.options.referralRewardRedeemer, "RedeemReferral");
  if (ownerReward > 0) {
    Reward(ctx, code, ownerReward, "referralReward");
    // Counted under the friend's id and a kind of its own, so referral income does not use up the
    // "PT" room for the friend's wheel prizes.
    AddGrantedToday(ctx, code, "RF", ownerReward);
  }
  PlayerRecords::GrantItem(ctx, ctx.playerId, kBadge, "badge");
  SqlStatement q =
      ctx.db.Query("INSERT INTO referrals(redeemer_id, referrer_id, redeemed_at) VALUES(?, ?, ?)");
  q.Bind(ctx.playerId).Bind(code).Bind(ctx.now).Run();

  Result r = Answer("RedeemReferral", true,
                    "You received " + std::to_string(ctx.options.referralRewardRedeemer) + " sats!");
  r.logs.push_back("Referral redeemed: " + std::to_string(ctx.options.referralRewardRedeemer) +
                   " sats for you, " + std::to_string(ownerReward) + " sats for your friend");
  // The redeemer is told when the friend got less than the full reward, including nothing at all.
  if (ownerReward < ctx.options.referralRewardReferrer) {
    r.logs.push_back("Your friend has reached today's referral limit of " +
                     std::to_string(ctx.options.maxReferralRewardPerReferrerPerDay) + " sats");
  }
  return r;
}

// --- Share reward -------------------------------------------------------------------------------

// Pays the visit of one of the title's reward links, once per account and link.
Result GrantShareReward(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const std::string url = p.String("url", 2048);
  constexpr const char* kType = "grantShareReward";
  const auto& links = ctx.options.shareRewardUrls;
  // The link must match a configured one character for character; a different letter case or a
  // trailing slash makes it another link.
  if (std::find(links.begin(), links.end(), url) == links.end()) {
    return Answer(kType, false, "This link pays no reward");
  }
  {
    SqlStatement q = ctx.db.Query("SELECT 1 FROM share_rewards WHERE player_id = ? AND url = ?");
    q.Bind(ctx.playerId).Bind(url);
    if (q.Step()) return Answer(kType, false, "Already Granted");
  }
  Reward(ctx, ctx.playerId, ctx.options.shareReward, kType);
  // This row is what the "Already Granted" test finds on the next visit, so it must be written
  // whenever the reward is booked.
  SqlStatement q = ctx.db.Query("INSERT INTO share_rewards(player_id, url, granted_at) VALUES(?, ?, ?)");
  q.Bind(ctx.playerId).Bind(url).Bind(ctx.now).Run();
  return Answer(kType, true, std::to_string(ctx.options.shareReward));
}

// --- Fortune wheel ------------------------------------------------------------------------------

uint64_t SplitMix64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// 64 random bits for a spin. Seeded, they depend only on the seed and the number of the player's spin,
// so a test (or a replayed run) sees the same results for every new player.
uint64_t WheelBits(const CallContext& ctx, int64_t spinNumber) {
  // A seed of 0 means no seed, and the bits then come from the random source. The seed is mixed
  // before the spin number is combined with it, and mixed again after, so consecutive spins do not
  // give related results.
  if (ctx.options.wheelSeed != 0)
    return SplitMix64(SplitMix64(ctx.options.wheelSeed) ^ static_cast<uint64_t>(spinNumber));
  uint64_t bits = 0;
  // Joins the eight bytes with the first one ending up highest: 01 then 02 gives 0x0102 after two
  // steps.
  for (uint8_t b : ServerCrypto::RandomBytes(8)) bits = (bits << 8) | b;
  return bits;
}

}  // namespace

// Picks a piece with a chance in proportion to its weight, by walking the weights until the draw
// falls inside one. Weights 1, 3, 0 total 4; a draw of 6 leaves 2, passes piece 0 with 1 left, and
// lands in piece 1. Negative weights count as 0, and such pieces are never picked.
int PickWheelPiece(const std::vector<WheelPiece>& pieces, uint64_t draw) {
  uint64_t total = 0;
  for (const WheelPiece& piece : pieces) total += static_cast<uint64_t>(std::max(piece.weight, 0));
  // Without any positive weight there is nothing to pick, and the remainder below would divide by
  // zero.
  if (total == 0) return -1;
  uint64_t r = draw % total;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const uint64_t w = static_cast<uint64_t>(std::max(pieces[i].weight, 0));
    if (r < w) return static_cast<int>(i);
    r -= w;
  }
  // The remainder is smaller than the total, so the loop has always returned by now; the line only
  // completes the function.
  return -1;
}

// Chooses the piece index for a spin: every piece equally likely, whatever its weight, or by
// weight when controlResultReward is set. It returns -1 when there is no piece, or no positive
// weight in the weighted case.
int DrawWheelPiece(const std::vector<WheelPiece>& pieces, bool controlResultReward, uint64_t bits) {
  if (pieces.empty()) return -1;
  // The bounds are small: the bias of a remainder is far below one in a billion.
  if (!controlResultReward) return static_cast<int>(bits % pieces.size());
  uint64_t total = 0;
  for (const WheelPiece& piece : pieces) total += static_cast<uint64_t>(std::max(piece.weight, 0));
  // The remainder is already below the total, so the one taken again inside PickWheelPiece leaves
  // it unchanged.
  return total == 0 ? -1 : PickWheelPiece(pieces, bits % total);
}

namespace {

// The largest prize of the wheel, which the day's grant bound must still have room for.
int64_t LargestPrize(const std::vector<WheelPiece>& pieces) {
  int64_t largest = 0;
  for (const WheelPiece& p : pieces)
    if (p.category == "Money") largest = std::max<int64_t>(largest, p.amount);
  return largest;
}

// Draws at spin time by the wheel's own rule and records the spin; nothing is paid until the claim.
Result SpinFortuneWheel(const CallContext& ctx, const json&) {
  constexpr const char* kType = "spinFortuneWheel";
  const auto& pieces = ctx.options.wheelPieces;
  // Tests room for the largest prize before drawing, so the refusal does not depend on the
  // outcome. With a bound of 1000 and a top prize of 100, a spin is allowed up to 900 granted and
  // refused from 901.
  if (GrantedToday(ctx, ctx.playerId, "PT") + LargestPrize(pieces) > ctx.options.maxPointGrantPerDay)
    return Answer(kType, false, "The wheel has given today's prizes. Come back tomorrow!");
  int64_t spinsEver = 0;
  {
    SqlStatement q = ctx.db.Query("SELECT COUNT(*) FROM wheel_spins WHERE player_id = ?");
    q.Bind(ctx.playerId);
    if (q.Step()) spinsEver = q.Int(0);
  }
  // The count is taken before this spin is stored, so a player's first spin has number 0. In a
  // seeded run this number alone decides the result.
  const int index = DrawWheelPiece(pieces, ctx.options.wheelControlResultReward, WheelBits(ctx, spinsEver));
  if (index < 0) throw ApiError("UnknownError", "The wheel has no pieces to win");
  const WheelPiece& won = pieces[static_cast<size_t>(index)];
  // The stored amount is what a claim will pay, so it is 0 for other categories. The answer's
  // rewardAmount below shows the piece's own amount instead, and the two can differ.
  const int64_t prize = won.category == "Money" ? std::max(won.amount, 0) : 0;
  SqlStatement q = ctx.db.Query(
      "INSERT INTO wheel_spins(player_id, day, piece, category, amount, at, claimed) VALUES(?, ?, ?, ?, ?, "
      "?, 0)");
  q.Bind(ctx.playerId)
      .Bind(ServerCalendar::DayIndex(ctx.now))
      .Bind(static_cast<int64_t>(index))
      .Bind(won.category)
      .Bind(prize)
      .Bind(ctx.now)
      .Run();

  Result r = Answer(kType, true, std::to_string(index));
  r.value["rewardCategory"] = won.category;
  r.value["rewardAmount"] = won.amount;
  // The client has to send this id back to claim the prize. It must be read before any further
  // insert, which would replace it.
  r.value["spinId"] = ctx.db.LastInsertId();
  return r;
}

// Pays the spin the claim names, once. Only the player's latest spin can be claimed: spinning again (or
// closing the wheel, after which the game never claims) forfeits an unclaimed prize.
Result ClaimFortuneWheel(const CallContext& ctx, const json& parameter) {
  constexpr const char* kType = "claimFortuneWheel";
  RequestParams p(parameter, "FunctionParameter");
  const int64_t spinId = p.Int64("spinId");
  if (spinId < 1) throw ApiError::InvalidParam("spinId", "must be positive");
  int64_t amount = 0, latest = 0;
  bool claimed = false;
  {
    // Asking for the player id as well means another player's spin is reported as not existing.
    SqlStatement q = ctx.db.Query("SELECT amount, claimed FROM wheel_spins WHERE id = ? AND player_id = ?");
    q.Bind(spinId).Bind(ctx.playerId);
    if (!q.Step()) return Answer(kType, false, "There is no such spin");
    amount = q.Int(0);
    claimed = q.Int(1) != 0;
  }
  if (claimed) return Answer(kType, false, "This prize has been claimed already");
  {
    SqlStatement q = ctx.db.Query("SELECT MAX(id) FROM wheel_spins WHERE player_id = ?");
    q.Bind(ctx.playerId);
    if (q.Step()) latest = q.Int(0);
  }
  // Spin ids grow, so the player's highest id is the latest spin. After spins 7 and 9, only 9 can
  // still be claimed.
  if (latest != spinId) return Answer(kType, false, "This prize was given up by a later spin");
  {
    // The mark is set for prizes of 0 too, so a second claim of any spin gets the "claimed
    // already" answer.
    SqlStatement q = ctx.db.Query("UPDATE wheel_spins SET claimed = 1 WHERE id = ?");
    q.Bind(spinId).Run();
  }
  if (amount > 0) {
    Reward(ctx, ctx.playerId, amount, kType);
    // A prize counts towards the day on which it is claimed, not the day of the spin, and adds to
    // the total that addPoint and later spins are tested against.
    AddGrantedToday(ctx, ctx.playerId, "PT", amount);
  }
  return Answer(kType, true, std::to_string(amount));
}

// --- Payment-service link -----------------------------------------------------------------------

Result GetUserData(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  // C++ leaves the order in which these arguments are evaluated open, so when several parameters
  // are bad, the one named in the refusal may vary.
  ZbdAuthority::Identity identity = ZbdAuthority::Exchange(
      ctx, p.String("client_id", 256), p.String("code_verifier", 256), p.String("grant_type", 64),
      p.String("redirect_uri", 2048), p.String("code", 256));
  return Answer("getUserData", true, {{"email", identity.email}, {"gamertag", identity.gamertag}});
}

// --- Ledger -------------------------------------------------------------------------------------

// The caller's own ledger entries, newest first.
Result GetLedger(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const int32_t page = p.OptionalInt32("page").value_or(0);
  const int32_t pageSize = p.OptionalInt32("pageSize").value_or(20);
  // Together the two bounds keep page times pageSize at 100 million or less, which fits 32 bits,
  // and limit how much one call can read. Absent values mean page 0 with 20 entries.
  if (page < 0 || page > 1000000) throw ApiError::InvalidParam("page", "must be between 0 and 1000000");
  if (pageSize < 1 || pageSize > 100) throw ApiError::InvalidParam("pageSize", "must be between 1 and 100");
  const Ledger::Page found = Ledger::Entries(ctx.db, ctx.playerId, page, pageSize);
  json entries = json::array();
  for (const Ledger::Entry& e : found.entries) {
    entries.push_back({{"id", e.id},
                       {"currency", e.currency},
                       {"amount", e.amount},
                       {"balanceAfter", e.balanceAfter},
                       {"function", e.function},
                       {"serverTime", e.serverTime}});
  }
  // The title's clock comes along, so that the earnings page counts down to the next redemption day by it.
  return Answer("getLedger", true,
                {{"entries", std::move(entries)}, {"hasMore", found.hasMore}, {"serverTime", ctx.now}});
}

using Function = Result (*)(const CallContext&, const json&);
struct Entry {
  std::string_view name;
  Function function;
};
// Names are matched exactly, letter case included, so "getsatRedeemed" and "UpdateHighScore" must
// stay as clients send them. The run functions live in RunTickets but share the handler signature,
// so they are called like the rest.
constexpr std::array kFunctions{
    Entry{"createUser", &CreateUser},
    Entry{"hasDayPassed", &HasDayPassed},
    Entry{"getPoints", &GetPoints},
    Entry{"getsatRedeemed", &GetSatRedeemed},
    Entry{"addPoint", &AddPoint},
    Entry{"subtractPoint", &SubtractPoint},
    Entry{"UpdateHighScore", &UpdateHighScore},
    Entry{"withdraw", &Withdraw},
    Entry{"setsatRedeemed", &SetSatRedeemed},
    Entry{"getZorit", &GetZorit},
    Entry{"addZorit", &AddZorit},
    Entry{"withdrawZorit", &WithdrawZorit},
    Entry{"isEnrolledInTournament", &IsEnrolledInTournament},
    Entry{"subtractZoritForTournament", &SubtractZoritForTournament},
    Entry{"RedeemReferral", &RedeemReferral},
    Entry{"grantShareReward", &GrantShareReward},
    Entry{"spinFortuneWheel", &SpinFortuneWheel},
    Entry{"claimFortuneWheel", &ClaimFortuneWheel},
    Entry{"getUserData", &GetUserData},
    Entry{"getLedger", &GetLedger},
    Entry{"startRun", &RunTickets::StartRun},
    Entry{"submitRun", &RunTickets::SubmitRun},
    Entry{"getRunResult", &RunTickets::GetRunResult},
};

// Returns null for a name without an entry; if a name stood in the table twice, the first entry
// would win.
Function HandlerOf(std::string_view name) {
  for (const Entry& e : kFunctions) {
    if (e.name == name) return e.function;
  }
  return nullptr;
}
}  // namespace

bool IsKnown(std::string_view name) {
  // A function is served only when the shared backend list knows its name and this table has a
  // handler. A new function therefore needs an entry in both places, or Execute refuses it.
  return backend::FindCloudFunction(name) != nullptr && HandlerOf(name) != nullptr;
}

// Lists the handler table alone, without asking the backend list, so a name given here is not
// necessarily one IsKnown accepts. The views point at string literals and stay valid after the
// call.
std::vector<std::string_view> HandlerNames() {
  std::vector<std::string_view> names;
  for (const Entry& e : kFunctions) names.push_back(e.name);
  return names;
}

Result Execute(std::string_view name, const CallContext& ctx, const json& parameter) {
  // An ApiError thrown by a handler passes straight through to the caller, and a handler may
  // already have written by then, so undoing those writes is left to the caller's transaction.
  if (Function f = IsKnown(name) ? HandlerOf(name) : nullptr) return f(ctx, parameter);
  throw ApiError("CloudScriptNotFound", "No cloud script function named " + std::string(name));
}

}  // namespace wr::server::CloudScripts
