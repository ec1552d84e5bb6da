/*
 * Keeps the controller's points, redeemed sats and Zorit in step with the title's cloud functions.
 * A change is sent first, and after its success the balance is read back, so the title's figure
 * replaces any local estimate. The points and redeemed-sats reads share OnBalanceAnswer, which
 * picks the field by the type named in the answer, while Zorit goes through OnZoritAnswer and is
 * also stored in the preferences. Coins are collected in the preferences and converted to points
 * by PerUnit.
 */
#include "game/online/OnlineBalances.h"

#include <optional>
#include <utility>

#include "game/online/PlayfabGameController.h"
#include "game/online/PlayfabGameController_local.h"
#include "game/online/ResponseData.h"
#include "game/online/ResponseGetZorit.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/PhoneClock.h"
#include "platform/net/Json.h"

using namespace wr;
using nlohmann::json;
using nlohmann::ordered_json;
using online_local::ClampToInt;

namespace {
// Shared by both balance reads. It just logs, so a failed read leaves the last known figure in
// place.
void BalanceReadFailed(PlayfabGameController&, const backend::PlayFabError& error) {
  Log::Warning("Failed to execute cloud script. Error: " + error.GenerateErrorReport());
}
}  // namespace

void OnlineBalances::AddPoint(int amount) {
  c_.ExecuteFunction("addPoint", ordered_json{{"amount", amount}}, false,
                     [amount](PlayfabGameController& c, const json&) {
                       Log::Info("work");
                       // Summed in 64 bits so that two large ints cannot overflow before
                       // ClampToInt brings the result back to an int. The figure is provisional
                       // until the answer to GetPoint overwrites it.
                       c.Totalsats = ClampToInt(int64_t{c.Totalsats} + amount);
                       c.GetPoint();
                     });
}

void OnlineBalances::SubtractPoint(int amount) {
  c_.ExecuteFunction("subtractPoint", ordered_json{{"amount", amount}}, false,
                     [amount](PlayfabGameController& c, const json&) {
                       Log::Info("Points Subtracted");
                       // The same provisional update as in AddPoint, again computed in 64 bits
                       // before it is narrowed.
                       c.Totalsats = ClampToInt(int64_t{c.Totalsats} - amount);
                       c.GetPoint();
                     });
}

void OnlineBalances::GetPoint() {
  c_.ExecuteFunction(
      "getPoints", std::nullopt, true, [](PlayfabGameController& c, const json& r) { c.OnBalanceAnswer(r); },
      BalanceReadFailed);
}

void OnlineBalances::GetsatRedeemed() {
  c_.ExecuteFunction(
      "getsatRedeemed", std::nullopt, true,
      [](PlayfabGameController& c, const json& r) { c.OnBalanceAnswer(r); }, BalanceReadFailed);
}

// The answer's own type selects the field, not the call that was made. An answer of another type
// changes no balance and is just logged.
void OnlineBalances::OnBalanceAnswer(const json& functionResult) {
  Log::Info("Successfully executed cloud script.");
  const ResponseData answer = ResponseData::FromJson(functionResult);
  int* target = nullptr;
  if (answer.type == "getPoints") target = &c_.Totalsats;
  if (answer.type == "getsatRedeemed") target = &c_.satsRedeemed;
  if (target) {
    // Parsed before anything is written, so text such as "12.5" or an empty string leaves the old
    // balance untouched instead of setting it to 0.
    const std::optional<int> value = online_local::ParseDecimalInt32(answer.data);
    if (!value) {
      Log::Warning("The " + answer.type + " answer holds no whole number (\"" + answer.data +
                   "\"); the balance stays as it was");
      return;
    }
    *target = *value;
    // The withdraw bar and the amount still allowed today are derived from satsRedeemed, so they
    // are refreshed as soon as it changes.
    if (target == &c_.satsRedeemed) c_.OnOpenWithdrawPanel();
  }
  Log::Info("type " + answer.type + " Success: " + (answer.success ? "True" : "False") +
            " Data: " + answer.data);
}

// Compares nothing locally: the score goes to the title, and the PlayerScore statistic is posted
// after that call succeeds.
void OnlineBalances::CheckHighScore(int score) {
  c_.ExecuteFunction("UpdateHighScore", ordered_json{{"amount", score}}, false,
                     [score](PlayfabGameController& c, const json&) {
                       Log::Info("Updated");
                       c.PostScoreToLeaderboard(score);
                     });
}

// Sends the score as a PlayFab statistic. Neither callback changes state, so a failed post is
// logged and not repeated here.
void OnlineBalances::PostScoreToLeaderboard(int score) {
  backend::UpdatePlayerStatisticsRequest request;
  request.Statistics.push_back({.StatisticName = "PlayerScore", .Value = score});
  Ref<PlayfabGameController> self = &c_;
  backend::PlayFab().UpdatePlayerStatistics(
      request,
      [self](const backend::UpdatePlayerStatisticsResult&) {
        if (self) Log::Info("Score posted to leaderboard: PlayerScore");
      },
      [self](const backend::PlayFabError& error) {
        if (self) Log::Error("Failed to post score to leaderboard: " + error.GenerateErrorReport());
      });
}

void OnlineBalances::AddCoinsToGame(int coins) {
  // The new total is stored before PerUnit is checked, so the coins are kept even when they cannot
  // be converted. The addition is done in 64 bits to avoid an int overflow.
  const int total =
      ClampToInt(int64_t{PlayerPrefs::GetInt(PlayfabGameController::kTotalCoinsKey, 0)} + coins);
  PlayerPrefs::SetInt(PlayfabGameController::kTotalCoinsKey, total);
  // Guards the division below against zero, and keeps a negative rate from giving a negative
  // conversion.
  if (c_.PerUnit <= 0) {
    Log::Error("PerUnit is " + std::to_string(c_.PerUnit) +
               "; coins are converted only with a positive PerUnit");
    return;
  }
  // Converts the whole stored total, not just the new coins. With a total of 1250 and a PerUnit of
  // 100 this gives 12; the other 50 coins stay in the stored total, which is not reduced.
  const int converted = total / c_.PerUnit;  // truncates toward zero
  Log::Info(std::to_string(converted));
  Log::Info(std::to_string(converted));
  const int64_t difference = int64_t{c_.Totalsats} - converted;
  AddPoint(ClampToInt(difference < 0 ? -difference : difference));
}

void OnlineBalances::GetZorit() {
  Log::Info("GET ZORIT");
  c_.ExecuteFunction("getZorit", std::nullopt, false,
                     [](PlayfabGameController& c, const json& r) { c.OnZoritAnswer(r); });
}

// FromJson reports through hasBalance whether a figure was present, which separates a real balance
// of 0 from a missing one.
void OnlineBalances::OnZoritAnswer(const json& functionResult) {
  bool hasBalance = false;
  const ResponseGetZorit answer = ResponseGetZorit::FromJson(functionResult, &hasBalance);
  if (!hasBalance) {
    // Taking the record's default of 0 would show (and store) a balance the title never sent.
    Log::Warning("The getZorit answer holds no balance; the Zorit balance stays as it was");
    return;
  }
  Log::Info("Zorit balance: " + online_local::FloatText(answer.data));
  // The figure is kept in two places with different readers: the tournament screen compares the
  // entry fee with this stored value, while the wallet's amount check uses TotalZorit. Both have
  // to be updated together.
  PlayerPrefs::SetFloat(PlayfabGameController::kZoritKey, answer.data);
  if (PlayfabGameController* c = PlayfabGameController::Instance.get()) c->GetPoint();
  c_.TotalZorit = answer.data;
}

// Sends the score with the phone's current time in Unix seconds. Nothing is added locally: the
// success handler calls GetZorit, and the balance changes when that answer arrives.
void OnlineBalances::AddZorit(int score, std::string type, bool isTrounament) {
  const int64_t now = PlayfabGameController::UnixSeconds(device::PhoneClock::Now());
  Log::Info("ADD ZORIT");
  c_.ExecuteFunction(
      "addZorit", PlayfabGameController::AddZoritParameters(score, type, isTrounament, now), false,
      [](PlayfabGameController& c, const json& result) {
        Log::Info("Zorit Added " + net::DumpJson(result));
        c.GetZorit();
      },
      [](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Error("Error calling cloud script: " + error.ErrorMessage);
      });
}

// Builds the addZorit arguments from its parameters alone; the time is passed in, so equal inputs
// give equal JSON. ordered_json keeps the members in the order written here, where a plain json
// object would sort them by key.
ordered_json PlayfabGameController::AddZoritParameters(int score, const std::string& type,
                                                       bool isTournamentFee, int64_t timestamp) {
  return ordered_json{
      {"score", score}, {"type", type}, {"timestamp", timestamp}, {"isTournamentFee", isTournamentFee}};
}
