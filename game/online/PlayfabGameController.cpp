#include "game/online/PlayfabGameController.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "game/online/InfoRequestCodec.h"
#include "game/online/LoginResultListener.h"
#include "game/online/RegisteredCall.h"
#include "game/online/ResponseData.h"
#include "game/online/ResponseDataWithdraw.h"
#include "game/online/ResponseGetZorit.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SingleInstance.h"
#include "platform/net/Json.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

int ClampToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// A decimal 32-bit integer written as text ("50", "-3"); nothing else, no blanks, no overflow.
std::optional<int> ParseDecimalInt32(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (begin == end || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The shortest decimal form of a float, so that 0.1f is sent as 0.1 rather than 0.10000000149011612.
double ShortestDouble(float f) {
  if (!std::isfinite(f)) return f;
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  double d = f;
  if (ec == std::errc()) std::from_chars(buffer, end, d);
  return d;
}

std::string FloatText(float f) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle

void PlayfabGameController::Awake() {
  // A copy placed again by a reloaded scene goes away at the end of the frame. It shows no panel and
  // counts no tutorial: the player would never see what it shows.
  if (!wr::KeepSingleInstance(Instance, this)) return;
  if (!EarnSatBool) {
    SetActive(EarnSatPanel, true);
    EarnSatBool = true;
  }
  const int tutorialShown = PlayerPrefs::GetInt(kTutorialKey, 0);
  if (tutorialShown <= 1) {
    PlayerPrefs::SetInt(kTutorialKey, tutorialShown + 1);
    SetActive(TutorialPanel, true);
  }
}

void PlayfabGameController::Start() {
  if (!isLive()) return;  // the copy must not sign in a second time before it is gone
  ReferralCode = nullptr;
  for (const auto& c : gameObject()->components()) {
    if (dynamic_cast<LoginResultListener*>(c.get())) {
      ReferralCode = c.get();
      break;
    }
  }
  SetActive(loding_canva, true);
  backend::PlayFabClient& client = backend::PlayFab();
  if (client.titleId().empty()) client.SetTitleId(titleId);
  Login();
}

void PlayfabGameController::Update() {
  if (!isLive()) return;
  if (Text* t = RedeemSatsTxt.get()) t->text = std::to_string(Totalsats) + " sats";
}

// ---------------------------------------------------------------------------------------------
// Account

void PlayfabGameController::Login() {
  const std::string deviceId = device::Services().UniqueDeviceId();
  // The device id is the account's only credential.
  Log::RegisterSecret(deviceId);
  backend::LoginWithCustomIDRequest request{
      .CustomId = deviceId, .CreateAccount = true, .InfoRequestParameters = info};
  Ref<PlayfabGameController> self = this;
  backend::PlayFab().LoginWithCustomID(
      request,
      [self](const backend::LoginResult& result) {
        if (PlayfabGameController* c = self.get()) c->OnLoginSuccess(result);
      },
      [self](const backend::PlayFabError& error) {
        // No retry and no message: the overlay stays and later calls fail with their own handlers.
        if (self) Log::Warning("Failed to log in to PlayFab. Error: " + error.GenerateErrorReport());
      });
}

void PlayfabGameController::OnLoginSuccess(const backend::LoginResult& result) {
  Log::Info("Successfully logged in to PlayFab.");
  {
    const auto* currencies =
        result.InfoResultPayload ? &result.InfoResultPayload->UserVirtualCurrency : nullptr;
    const auto read = [currencies](const char* code, int& field) {
      if (currencies) {
        if (auto it = currencies->find(code); it != currencies->end()) {
          field = it->second;
          return;
        }
      }
      Log::Warning(std::string("The login returned no \"") + code +
                   "\" balance; the title must define it and the info request must ask for it");
    };
    read("PT", Totalsats);
    read("SR", satsRedeemed);
  }
  if (auto* listener = dynamic_cast<LoginResultListener*>(ReferralCode.get()))
    listener->OnLoginCallback(result);
  GetPlayerProfile();
  SetActive(loding_canva, false);
  if (WannaUseLeaderboard && !CallRegisteredInstance("MyLeaderboardManager", "GetPlayerLeaderboardData"))
    Log::Warning("WannaUseLeaderboard is set but there is no tournament screen manager");
  Invoke("loginPexlaServer", 1.0f);
}

void PlayfabGameController::GetPlayerProfile() {
  Ref<PlayfabGameController> self = this;
  backend::PlayFab().GetAccountInfo(
      {},
      [self](const backend::GetAccountInfoResult& result) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        std::optional<std::string> name;
        if (result.AccountInfo && result.AccountInfo->TitleInfo)
          name = result.AccountInfo->TitleInfo->DisplayName;
        Log::Info("Player display name: " + name.value_or(""));
        if (!name || name->empty()) SetActive(c->UserNamePanel, true);
      },
      [self](const backend::PlayFabError& error) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        SetActive(c->UserNamePanel, true);
        Log::Warning("Failed to get player profile: " + error.GenerateErrorReport());
      });
}

void PlayfabGameController::SetName() {
  if (InputField* field = UserNameField.get()) SetPlayerDisplayName(field->text());
}

void PlayfabGameController::SetPlayerDisplayName(std::string displayName) {
  Ref<PlayfabGameController> self = this;
  backend::PlayFab().UpdateUserTitleDisplayName(
      {.DisplayName = std::move(displayName)},
      [self](const backend::UpdateUserTitleDisplayNameResult&) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        Log::Info("Display name updated successfully");
        SetActive(c->UserNamePanel, false);
        SetActive(c->ReferralPanel, true);
      },
      [self](const backend::PlayFabError& error) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        // Taken or invalid, the player reads the same notice and may try again.
        if (Text* notice = c->UserNoticeText.get()) notice->text = "*Name is already exist.";
        Log::Warning("Failed to set display name: " + error.GenerateErrorReport());
      });
}

void PlayfabGameController::loginPexlaServer() {
  Log::Info("loginPexlaServer");
  ExecuteFunction(
      "createUser", std::nullopt, false, [](PlayfabGameController& c, const json&) { c.GetZorit(); },
      [](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("Failed to execute cloud script createUser. Error: " + error.GenerateErrorReport());
      });
}

// ---------------------------------------------------------------------------------------------
// Cloud scripts

void PlayfabGameController::ExecuteFunction(const std::string& function,
                                            std::optional<ordered_json> parameters, bool generateEvent,
                                            AnswerHandler onAnswer, FailureHandler onFailure) {
  backend::ExecuteCloudScriptRequest request{.FunctionName = function,
                                             .FunctionParameter = std::move(parameters)};
  if (generateEvent) request.GeneratePlayStreamEvent = true;
  auto fail = [function, onFailure](PlayfabGameController& c, const backend::PlayFabError& error) {
    if (onFailure) {
      onFailure(c, error);
    } else {
      Log::Warning("Cloud script " + function + " failed: " + error.GenerateErrorReport());
    }
  };
  Ref<PlayfabGameController> self = this;
  backend::PlayFab().ExecuteCloudScript(
      request,
      [self, onAnswer, fail](const backend::ExecuteCloudScriptResult& result) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        if (result.Error) {
          // The script threw: nothing it was asked to do can be taken as done.
          backend::PlayFabError error;
          error.ApiEndpoint = "/Client/ExecuteCloudScript";
          error.Error = backend::PlayFabErrorCode::JavascriptException;
          error.ErrorName = result.Error->Error;
          error.ErrorMessage = result.Error->Message;
          return fail(*c, error);
        }
        if (onAnswer) onAnswer(*c, result.FunctionResult);
      },
      [self, fail](const backend::PlayFabError& error) {
        if (PlayfabGameController* c = self.get()) fail(*c, error);
      });
}

// ---------------------------------------------------------------------------------------------
// Points

void PlayfabGameController::AddPoint(int amount) {
  ExecuteFunction("addPoint", ordered_json{{"amount", amount}}, false,
                  [amount](PlayfabGameController& c, const json&) {
                    Log::Info("work");
                    c.Totalsats = ClampToInt(int64_t{c.Totalsats} + amount);
                    c.GetPoint();
                  });
}

void PlayfabGameController::SubtractPoint(int amount) {
  ExecuteFunction("subtractPoint", ordered_json{{"amount", amount}}, false,
                  [amount](PlayfabGameController& c, const json&) {
                    Log::Info("Points Subtracted");
                    c.Totalsats = ClampToInt(int64_t{c.Totalsats} - amount);
                    c.GetPoint();
                  });
}

namespace {
void BalanceReadFailed(PlayfabGameController&, const backend::PlayFabError& error) {
  Log::Warning("Failed to execute cloud script. Error: " + error.GenerateErrorReport());
}
}  // namespace

void PlayfabGameController::GetPoint() {
  ExecuteFunction(
      "getPoints", std::nullopt, true, [](PlayfabGameController& c, const json& r) { c.OnBalanceAnswer(r); },
      BalanceReadFailed);
}

void PlayfabGameController::GetsatRedeemed() {
  ExecuteFunction(
      "getsatRedeemed", std::nullopt, true,
      [](PlayfabGameController& c, const json& r) { c.OnBalanceAnswer(r); }, BalanceReadFailed);
}

void PlayfabGameController::OnBalanceAnswer(const json& functionResult) {
  Log::Info("Successfully executed cloud script.");
  const ResponseData answer = ResponseData::FromJson(functionResult);
  int* target = nullptr;
  if (answer.type == "getPoints") target = &Totalsats;
  if (answer.type == "getsatRedeemed") target = &satsRedeemed;
  if (target) {
    const std::optional<int> value = ParseDecimalInt32(answer.data);
    if (!value) {
      Log::Warning("The " + answer.type + " answer holds no whole number (\"" + answer.data +
                   "\"); the balance stays as it was");
      return;
    }
    *target = *value;
  }
  Log::Info("type " + answer.type + " Success: " + (answer.success ? "True" : "False") +
            " Data: " + answer.data);
}

void PlayfabGameController::CheckHighScore(int score) {
  ExecuteFunction("UpdateHighScore", ordered_json{{"amount", score}}, false,
                  [score](PlayfabGameController& c, const json&) {
                    Log::Info("Updated");
                    c.PostScoreToLeaderboard(score);
                  });
}

void PlayfabGameController::PostScoreToLeaderboard(int score) {
  backend::UpdatePlayerStatisticsRequest request;
  request.Statistics.push_back({.StatisticName = "PlayerScore", .Value = score});
  Ref<PlayfabGameController> self = this;
  backend::PlayFab().UpdatePlayerStatistics(
      request,
      [self](const backend::UpdatePlayerStatisticsResult&) {
        if (self) Log::Info("Score posted to leaderboard: PlayerScore");
      },
      [self](const backend::PlayFabError& error) {
        if (self) Log::Error("Failed to post score to leaderboard: " + error.GenerateErrorReport());
      });
}

void PlayfabGameController::AddCoinsToGame(int coins) {
  const int total = ClampToInt(int64_t{PlayerPrefs::GetInt(kTotalCoinsKey, 0)} + coins);
  PlayerPrefs::SetInt(kTotalCoinsKey, total);
  if (PerUnit <= 0) {
    Log::Error("PerUnit is " + std::to_string(PerUnit) +
               "; coins are converted only with a positive PerUnit");
    return;
  }
  const int converted = total / PerUnit;  // truncates toward zero
  Log::Info(std::to_string(converted));
  Log::Info(std::to_string(converted));
  const int64_t difference = int64_t{Totalsats} - converted;
  AddPoint(ClampToInt(difference < 0 ? -difference : difference));
}

// ---------------------------------------------------------------------------------------------
// Zorit

void PlayfabGameController::GetZorit() {
  Log::Info("GET ZORIT");
  ExecuteFunction("getZorit", std::nullopt, false,
                  [](PlayfabGameController& c, const json& r) { c.OnZoritAnswer(r); });
}

void PlayfabGameController::OnZoritAnswer(const json& functionResult) {
  bool hasBalance = false;
  const ResponseGetZorit answer = ResponseGetZorit::FromJson(functionResult, &hasBalance);
  if (!hasBalance) {
    // Taking the record's default of 0 would show (and store) a balance the title never sent.
    Log::Warning("The getZorit answer holds no balance; the Zorit balance stays as it was");
    return;
  }
  Log::Info("Zorit balance: " + FloatText(answer.data));
  PlayerPrefs::SetFloat(kZoritKey, answer.data);
  if (PlayfabGameController* c = Instance.get()) c->GetPoint();
  TotalZorit = answer.data;
}

void PlayfabGameController::AddZorit(int score, std::string type, bool isTrounament) {
  const int64_t now = UnixSeconds(std::chrono::system_clock::now());
  Log::Info("ADD ZORIT");
  ExecuteFunction(
      "addZorit", AddZoritParameters(score, type, isTrounament, now), false,
      [](PlayfabGameController& c, const json& result) {
        Log::Info("Zorit Added " + net::DumpJson(result));
        c.GetZorit();
      },
      [](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Error("Error calling cloud script: " + error.ErrorMessage);
      });
}

void PlayfabGameController::WithdrawZorit(std::string /*email*/, std::string address, float amountInZorit) {
  const int64_t now = UnixSeconds(std::chrono::system_clock::now());
  ExecuteFunction(
      "withdrawZorit", WithdrawZoritParameters(address, amountInZorit, now), false,
      [](PlayfabGameController& c, const json& result) {
        const ResponseDataWithdraw answer = ResponseDataWithdraw::FromJson(result);
        if (!answer.success) {
          ShowNotice(answer.data, 1);
          return;
        }
        c.GetZorit();
        ShowNotice("Withdraw Success", 1);
        Log::Info("addZorit: " + answer.data);
      },
      [](PlayfabGameController&, const backend::PlayFabError& error) {
        ShowNotice("Withdraw Failed", 1);
        Log::Error("Error calling cloud script: " + error.ErrorMessage);
      });
}

ordered_json PlayfabGameController::AddZoritParameters(int score, const std::string& type,
                                                       bool isTournamentFee, int64_t timestamp) {
  return ordered_json{
      {"score", score}, {"type", type}, {"timestamp", timestamp}, {"isTournamentFee", isTournamentFee}};
}

ordered_json PlayfabGameController::WithdrawZoritParameters(const std::string& address, float amountInZorit,
                                                            int64_t timestamp) {
  return ordered_json{{"address", address},
                      {"amountInZorit", ShortestDouble(std::fabs(amountInZorit))},
                      {"symbol", "ZORIT"},
                      {"market", "ethereum"},
                      {"timestamp", timestamp}};
}

int64_t PlayfabGameController::UnixSeconds(std::chrono::system_clock::time_point time) {
  return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

backend::GetPlayerCombinedInfoRequestParams PlayfabGameController::DefaultInfoRequest() {
  return {.GetPlayerProfile = true, .GetUserAccountInfo = true, .GetUserVirtualCurrency = true};
}

void PlayfabGameController::ShowNotice(const std::string& message, int popupType) {
  if (!CallRegisteredInstance("Toast", "ShowAndroidToastMessage", json::array({message, popupType})))
    Log::Warning("No notice service to show: " + message);
}

// ---------------------------------------------------------------------------------------------
// Panels

void PlayfabGameController::OpenWithdrawPanel() {
  OnStartReset();
}

void PlayfabGameController::OnStartReset() {
  SetActive(parentPanel, true);
  SetActive(withdrawPanel, true);
  SetActive(messagePanel, false);
  SetActive(installPanel, false);
}

void PlayfabGameController::OpenSharePanel() {
  SetActive(SharePanel, true);
}

void PlayfabGameController::OpenLuckyWheelPanel() {
  SetActive(LuckyWheelPanel, true);
}

void PlayfabGameController::OpenLeaderboardPanel() {
  SetActive(LeaderboardPanel, true);
}

void PlayfabGameController::CloseEarnSatPanel() {
  SetActive(EarnSatPanel, false);
}

void PlayfabGameController::CloseTutorialPanel() {
  SetActive(TutorialPanel, false);
}

void PlayfabGameController::CloseReferralPanel() {
  SetActive(ReferralPanel, false);
}

// ---------------------------------------------------------------------------------------------
// Registration

WR_COMPONENT(PlayfabGameController, t) {
  t.field("titleId", &PlayfabGameController::titleId);
  t.field("info", &PlayfabGameController::info);
  t.field("WannaUseLeaderboard", &PlayfabGameController::WannaUseLeaderboard);
  t.field("PerUnit", &PlayfabGameController::PerUnit);
  t.field("loding_canva", &PlayfabGameController::loding_canva);
  t.field("EarnSatPanel", &PlayfabGameController::EarnSatPanel);
  t.field("TutorialPanel", &PlayfabGameController::TutorialPanel);
  t.field("UserNamePanel", &PlayfabGameController::UserNamePanel);
  t.field("UserNameField", &PlayfabGameController::UserNameField);
  t.field("UserNoticeText", &PlayfabGameController::UserNoticeText);
  t.field("ReferralPanel", &PlayfabGameController::ReferralPanel);
  t.field("RedeemSatsTxt", &PlayfabGameController::RedeemSatsTxt);
  t.field("SharePanel", &PlayfabGameController::SharePanel);
  t.field("LuckyWheelPanel", &PlayfabGameController::LuckyWheelPanel);
  t.field("LeaderboardPanel", &PlayfabGameController::LeaderboardPanel);
  t.field("ReferPanel", &PlayfabGameController::ReferPanel);
  t.field("FollowAndWinPanel", &PlayfabGameController::FollowAndWinPanel);
  t.field("parentPanel", &PlayfabGameController::parentPanel);
  t.field("withdrawPanel", &PlayfabGameController::withdrawPanel);
  t.field("messagePanel", &PlayfabGameController::messagePanel);
  t.field("installPanel", &PlayfabGameController::installPanel);
  t.field("Totalsats", &PlayfabGameController::Totalsats);
  t.field("satsRedeemed", &PlayfabGameController::satsRedeemed);
  t.field("TotalZorit", &PlayfabGameController::TotalZorit);

  t.method("Login", &PlayfabGameController::Login);
  t.method("GetPlayerProfile", &PlayfabGameController::GetPlayerProfile);
  t.method("SetName", &PlayfabGameController::SetName);
  t.method("SetPlayerDisplayName", &PlayfabGameController::SetPlayerDisplayName);
  t.method("loginPexlaServer", &PlayfabGameController::loginPexlaServer);
  t.method("AddPoint", &PlayfabGameController::AddPoint);
  t.method("SubtractPoint", &PlayfabGameController::SubtractPoint);
  t.method("GetPoint", &PlayfabGameController::GetPoint);
  t.method("GetsatRedeemed", &PlayfabGameController::GetsatRedeemed);
  t.method("CheckHighScore", &PlayfabGameController::CheckHighScore);
  t.method("PostScoreToLeaderboard", &PlayfabGameController::PostScoreToLeaderboard);
  t.method("AddCoinsToGame", &PlayfabGameController::AddCoinsToGame);
  t.method("GetZorit", &PlayfabGameController::GetZorit);
  t.method("AddZorit", &PlayfabGameController::AddZorit);
  t.method("WithdrawZorit", &PlayfabGameController::WithdrawZorit);
  t.method("OpenWithdrawPanel", &PlayfabGameController::OpenWithdrawPanel);
  t.method("OnStartReset", &PlayfabGameController::OnStartReset);
  t.method("OpenSharePanel", &PlayfabGameController::OpenSharePanel);
  t.method("OpenLuckyWheelPanel", &PlayfabGameController::OpenLuckyWheelPanel);
  t.method("OpenLeaderboardPanel", &PlayfabGameController::OpenLeaderboardPanel);
  t.method("CloseEarnSatPanel", &PlayfabGameController::CloseEarnSatPanel);
  t.method("CloseTutorialPanel", &PlayfabGameController::CloseTutorialPanel);
  t.method("CloseReferralPanel", &PlayfabGameController::CloseReferralPanel);
  t.getter("EarnSatBool", [](const PlayfabGameController&) { return PlayfabGameController::EarnSatBool; });
  t.instance([] { return PlayfabGameController::Instance.get(); });
}
