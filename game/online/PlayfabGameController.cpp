#include "game/online/PlayfabGameController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "game/online/InfoRequestCodec.h"
#include "game/online/LoginResultListener.h"
#include "game/online/MainScriptZoritWallet.h"
#include "game/online/MyLeaderboardManager.h"
#include "game/online/ResponseData.h"
#include "game/online/ResponseDataWithdraw.h"
#include "game/online/ResponseGetZorit.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/Toast.h"
#include "game/online/ZBDLoginController.h"
#include "game/online/mithdraw.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/PhoneClock.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SingleInstance.h"
#include "platform/net/Json.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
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
  CheckHasDayPassed();
  if (WannaUseLeaderboard) {
    if (MyLeaderboardManager* leaderboards = MyLeaderboardManager::instance.get())
      leaderboards->GetPlayerLeaderboardData();
    else
      Log::Warning("WannaUseLeaderboard is set but there is no tournament screen manager");
  }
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
        if (!name || name->empty()) {
          SetActive(c->UserNamePanel, true);
        } else {
          PlayerPrefs::SetString(kDisplayNameKey, *name);
        }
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
      [self](const backend::UpdateUserTitleDisplayNameResult& result) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        Log::Info("Display name updated successfully");
        if (!result.DisplayName.empty()) PlayerPrefs::SetString(kDisplayNameKey, result.DisplayName);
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
    if (target == &satsRedeemed) OnOpenWithdrawPanel();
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
  const int64_t now = UnixSeconds(device::PhoneClock::Now());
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
  const int64_t now = UnixSeconds(device::PhoneClock::Now());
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
  if (Toast* toast = Toast::Instance().get()) {
    toast->ShowAndroidToastMessage(message, popupType);
  } else {
    Log::Warning("No notice service to show: " + message);
  }
}

// ---------------------------------------------------------------------------------------------
// Withdrawal

void PlayfabGameController::CheckHasDayPassed() {
  ExecuteFunction(
      "hasDayPassed", std::nullopt, false,
      [](PlayfabGameController& c, const json& r) {
        const ResponseData answer = ResponseData::FromJson(r);
        if (answer.type != "hasDayPassed") return;
        if (answer.success) {
          Log::Info("A day has passed!");
          c.satsRedeemed = 0;
          c.OnOpenWithdrawPanel();
        } else {
          Log::Info("A day has not passed yet. " + answer.data);
        }
      },
      [](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Error("Cloud Script execution failed: " + error.GenerateErrorReport());
      });
}

void PlayfabGameController::OnOpenWithdrawPanel() {
  totalSatoshiRedeemed = std::max(0, satsRedeemed);
  const int cap = satsRedeemedValue > 0 ? satsRedeemedValue : 200;
  if (Slider* bar = FillSlider.get())
    bar->set_value(static_cast<float>(totalSatoshiRedeemed) / static_cast<float>(cap));
  if (Text* label = FillText.get())
    label->text = std::to_string(totalSatoshiRedeemed) + "/" + std::to_string(cap);
}

int PlayfabGameController::WithdrawAmount(int points, int redeemedToday, int cap) {
  const int64_t left = std::max<int64_t>(0, int64_t{cap} - std::max(0, redeemedToday));
  return static_cast<int>(std::clamp<int64_t>(int64_t{points} < left ? points : left, 0, left));
}

void PlayfabGameController::Withdraw(int /*amount*/) {
  ZBDLoginController* zbd = ZBDLoginController::instance.get();
  if (!zbd) {
    Log::Error("There is no payment-service login in this game");
    return;
  }
  if (!zbd->LoggedIn) {
    zbd->LoginViaBrowser();
    return;
  }
  if (Totalsats < 1) {
    if (Text* t = ErrorMsg.get()) t->text = "NOT ENOUGH BALANCE!";
    SetActive(NoticeMsg, true);
    return;
  }
  const int amount = WithdrawAmount(Totalsats, totalSatoshiRedeemed, satsRedeemedValue);
  satoshiToDetuct = amount;
  Log::Info("Withdraw amount: " + std::to_string(amount));
  ExecuteFunction(
      "withdraw", ordered_json{{"amount", amount}}, false,
      [](PlayfabGameController& c, const json& r) { c.OnWithdrawAnswer(r); },
      [](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("Failed to execute cloud script. Error: " + error.GenerateErrorReport());
      });
}

void PlayfabGameController::WithdrawAll() {
  Withdraw(0);
}

void PlayfabGameController::OnWithdrawAnswer(const json& functionResult) {
  const ResponseData answer = ResponseData::FromJson(functionResult);
  if (answer.data == "please login with ZEBEDEE") {
    if (ZBDLoginController* zbd = ZBDLoginController::instance.get()) zbd->LoginViaBrowser();
  } else if (answer.success && answer.type == "withdraw") {
    // The bar still shows the count before this payment: reaching the cap here starts the wait.
    if (totalSatoshiRedeemed >= satsRedeemedValue) {
      if (TimeCashOutMnager* timer = TimeCashOutMnager::instance.get()) {
        timer->rewardClicked();
      } else {
        Log::Warning("There is no cash-out timer on this screen");
      }
    }
    PaymentSuccessful();
  } else if (answer.success && answer.type == "hasDayPassed") {
    Log::Info("A day has passed!");
    satsRedeemed = 0;
    OnOpenWithdrawPanel();
    ExecuteFunction("setsatRedeemed", std::nullopt, false, [](PlayfabGameController& c, const json&) {
      Log::Info("Sat Update");
      c.GetsatRedeemed();
    });
  } else if (!answer.success && answer.type == "hasDayPassed") {
    Log::Info("A day has not passed yet.");
  }
  if (Text* t = ErrorMsg.get()) t->text = answer.data;
  SetActive(NoticeMsg, true);
  GetPoint();
}

void PlayfabGameController::PaymentSuccessful() {
  if (Text* t = ErrorMsg.get()) t->text = "WITHDRAW SUCCESSFUL!";
  SetActive(NoticeMsg, true);
  // The bar moves with the server's count (GetsatRedeemed's answer), so a payment counts once however
  // often the button was pressed.
  GetsatRedeemed();
}

void PlayfabGameController::OpenWalletApponStore() {
  const std::string url = mithdraw::StorePageUrl(MainScriptZoritWallet::kWalletPackage);
  if (!device::Services().OpenURL(url)) Log::Warning("The store page could not be opened: " + url);
}

void PlayfabGameController::AmountValidate() {
  const std::string typed = withdrawalAmountInput ? withdrawalAmountInput->text() : std::string();
  const bool zorit = dropDownCurrencyText && dropDownCurrencyText->text == "ZRT";
  char* end = nullptr;
  const float x = typed.empty() ? 0.f : std::strtof(typed.c_str(), &end);
  if (typed.empty() || end != typed.c_str() + typed.size() || !std::isfinite(x) || x <= 0 ||
      std::trunc(x) < 1) {
    ShowErrorMessage("Invalid Amount");
    return;
  }
  const float balance = zorit ? TotalZorit : static_cast<float>(Totalsats);
  if (balance < x) {
    ShowErrorMessage("Insufficient Balance");
    return;
  }
  mithdraw* launcher = withdrawalObject.get();
  MainScriptZoritWallet* wallet = launcher ? launcher->mainScriptZoritWallet.get() : nullptr;
  if (!wallet) {
    Log::Error("The withdraw screen has no wallet launcher");
    return;
  }
  wallet->SetPending(std::trunc(x), !zorit);
  launcher->CheckWalletApp();
}

void PlayfabGameController::ShowErrorMessage(std::string message) {
  if (Text* t = errorMessage.get()) {
    t->text = std::move(message);
    t->gameObject()->SetActive(true);
  }
  CancelInvoke("DisableErrorMessage");
  Invoke("DisableErrorMessage", 1.5f);
}

void PlayfabGameController::DisableErrorMessage() {
  if (Text* t = errorMessage.get()) t->gameObject()->SetActive(false);
}

void PlayfabGameController::OpenWalletScreen() {
  mithdraw* launcher = withdrawalObject.get();
  MainScriptZoritWallet* wallet = launcher ? launcher->mainScriptZoritWallet.get() : nullptr;
  if (!wallet) {
    Log::Error("The withdraw screen has no wallet screen");
    return;
  }
  wallet->gameObject()->SetActive(true);
  wallet->OnStartReset();
}

void PlayfabGameController::CloseWithdrawPanel() {
  SetActive(NoticeMsg, false);
  SetActive(parentPanel, false);
}

void PlayfabGameController::CloseNotice() {
  SetActive(NoticeMsg, false);
}

// ---------------------------------------------------------------------------------------------
// Tournaments

void PlayfabGameController::ShowTournament(std::string value) {
  const std::optional<TournamentType> type = Tournaments::FromOpener(value);
  if (!type) {
    Log::Error("ShowTournament: unknown tournament \"" + value + "\" (daily, weekly or monthly)");
    return;
  }
  tournamentType = *type;
  if (MyLeaderboardManager* m = MyLeaderboardManager::instance.get()) {
    m->GetPlayer();
  } else {
    EnrolledInTournament();
  }
}

void PlayfabGameController::EnrolledInTournament() {
  const TournamentType asked = tournamentType;
  const int request = ++enrolmentRequest_;
  ExecuteFunction(
      "isEnrolledInTournament", ordered_json{{"leaderBoard", std::string(Tournaments::StatisticName(asked))}},
      true,
      [asked, request](PlayfabGameController& c, const json& r) { c.OnEnrolmentAnswer(r, asked, request); },
      [](PlayfabGameController&, const backend::PlayFabError&) {});
}

void PlayfabGameController::OnEnrolmentAnswer(const json& functionResult, TournamentType asked, int request) {
  const ResponseData answer = ResponseData::FromJson(functionResult);
  Log::Info("type " + answer.type + " Success: " + (answer.success ? "True" : "False") +
            " Data: " + answer.data);
  if (request != enrolmentRequest_) {
    // Another tournament was opened meanwhile; its own answer fills the screen.
    Log::Info("An older enrolment answer is dropped");
    return;
  }
  tournamentType = asked;
  GameObject* screen = go_leaderboard.get();
  auto child = [screen](int i) -> GameObject* {
    if (!screen) return nullptr;
    const auto& kids = screen->transform()->children();
    return i < static_cast<int>(kids.size()) ? kids[static_cast<size_t>(i)]->gameObject() : nullptr;
  };
  auto show = [](GameObject* g, bool on) {
    if (g) g->SetActive(on);
  };
  MyLeaderboardManager* manager = MyLeaderboardManager::instance.get();
  if (answer.success) {
    if (manager) {
      manager->GetPlayerLeaderboardData();
      SetActive(manager->LeaderboardPanel, true);
      SetActive(manager->EntryFee, false);
    }
    show(child(1), false);
    show(child(2), false);
    show(child(0), true);
    if (Text* t = winningPrizeText.get()) t->text = "17000 SATS";
    return;
  }
  const int fee = Tournaments::EntryFee(asked);
  const bool lowBalance = PlayerPrefs::GetFloat(kZoritKey, 0) < static_cast<float>(fee);
  if (manager) SetActive(manager->LeaderboardPanel, false);
  show(child(0), false);
  show(child(1), lowBalance);
  show(child(2), !lowBalance);
  if (Text* t = lowBalanceText.get()) t->text = std::to_string(fee) + " Zorit \nneeds to participate";
  if (Text* t = winningPrizeText.get()) t->text = "17000 Satoshi";
  if (Text* t = entryRewardText.get())
    t->text = "The Top Player will get 17000 satoshi at the end of tournament";
  if (Text* t = entryFeeText.get()) t->text = "Pay " + std::to_string(fee) + " Zorit";
}

void PlayfabGameController::subtractZoritForTournament(int amount) {
  Log::Info("SUBTRACT");
  ExecuteFunction(
      "subtractZoritForTournament",
      ordered_json{{"amount", amount},
                   {"isTournamentFee", true},
                   {"leaderBoard", std::string(Tournaments::StatisticName(tournamentType))}},
      false,
      [](PlayfabGameController& c, const json& r) {
        const ResponseData answer = ResponseData::FromJson(r);
        Log::Info("type " + answer.type);
        if (!answer.success) Log::Warning("The entry fee was refused: " + answer.data);
        c.GetPoint();
        c.GetZorit();
        // The title now holds the enrolment: show the standings it opens.
        if (answer.success) c.EnrolledInTournament();
      },
      [](PlayfabGameController&, const backend::PlayFabError&) {});
}

// ---------------------------------------------------------------------------------------------
// Menu panels

void PlayfabGameController::SpinFortuneWheel(std::function<void(const WheelSpin&)> onAnswer,
                                             std::function<void()> onFailure) {
  ExecuteFunction(
      "spinFortuneWheel", std::nullopt, true,
      [onAnswer, onFailure](PlayfabGameController&, const json& r) {
        const ResponseData answer = ResponseData::FromJson(r);
        WheelSpin spin;
        spin.success = answer.type == "spinFortuneWheel" && answer.success;
        if (r.is_object()) {
          if (auto it = r.find("rewardCategory"); it != r.end() && it->is_string()) spin.category = *it;
          if (auto it = r.find("rewardAmount"); it != r.end() && it->is_number_integer()) spin.amount = *it;
          if (auto it = r.find("spinId"); it != r.end() && it->is_number_integer()) spin.spinId = *it;
        }
        if (spin.success) {
          const std::optional<int> index = ParseDecimalInt32(answer.data);
          if (!index || *index < 0 || *index > 7) {
            Log::Warning("The wheel answer names no piece (\"" + answer.data + "\")");
            if (onFailure) onFailure();
            return;
          }
          spin.index = *index;
        } else {
          spin.message = answer.data;
        }
        if (onAnswer) onAnswer(spin);
      },
      [onFailure](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("Failed to spin the wheel: " + error.GenerateErrorReport());
        if (onFailure) onFailure();
      });
}

void PlayfabGameController::ClaimFortuneWheel(int64_t spinId,
                                              std::function<void(bool, int, const std::string&)> onAnswer,
                                              std::function<void()> onFailure) {
  ExecuteFunction(
      "claimFortuneWheel", ordered_json{{"spinId", spinId}}, false,
      [onAnswer](PlayfabGameController&, const json& r) {
        const ResponseData answer = ResponseData::FromJson(r);
        const bool paid = answer.type == "claimFortuneWheel" && answer.success;
        const int amount = paid ? ParseDecimalInt32(answer.data).value_or(0) : 0;
        if (onAnswer) onAnswer(paid, amount, paid ? std::string() : answer.data);
      },
      [onFailure](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("Failed to claim the wheel's prize: " + error.GenerateErrorReport());
        if (onFailure) onFailure();
      });
}

void PlayfabGameController::GrantShareReward(
    std::string url, std::function<void(bool granted, bool alreadyGranted)> onAnswer) {
  ExecuteFunction(
      "grantShareReward", ordered_json{{"url", url}}, false,
      [onAnswer](PlayfabGameController& c, const json& r) {
        const ResponseData answer = ResponseData::FromJson(r);
        const bool mine = answer.type == "grantShareReward";
        if (mine && answer.success) c.GetPoint();
        if (onAnswer)
          onAnswer(mine && answer.success, mine && !answer.success && answer.data == "Already Granted");
      },
      [onAnswer](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("The visit reward could not be claimed: " + error.GenerateErrorReport());
        if (onAnswer) onAnswer(false, false);
      });
}

// ---------------------------------------------------------------------------------------------
// Panels

void PlayfabGameController::OpenWithdrawPanel() {
  OnStartReset();
  OnOpenWithdrawPanel();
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

void PlayfabGameController::HidePanel(Ref<GameObject> panel) {
  SetActive(panel, false);
}

void PlayfabGameController::OpenPanel(Ref<GameObject> panel) {
  SetActive(panel, true);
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
  t.field("FillSlider", &PlayfabGameController::FillSlider);
  t.field("FillText", &PlayfabGameController::FillText);
  t.field("ErrorMsg", &PlayfabGameController::ErrorMsg);
  t.field("NoticeMsg", &PlayfabGameController::NoticeMsg);
  t.field("withdrawalObject", &PlayfabGameController::withdrawalObject);
  t.field("errorMessage", &PlayfabGameController::errorMessage);
  t.field("withdrawalAmountInput", &PlayfabGameController::withdrawalAmountInput);
  t.field("dropDownCurrencyText", &PlayfabGameController::dropDownCurrencyText);
  t.field("satsRedeemedValue", &PlayfabGameController::satsRedeemedValue);
  t.field("totalSatoshiRedeemed", &PlayfabGameController::totalSatoshiRedeemed);
  t.field("satoshiToDetuct", &PlayfabGameController::satoshiToDetuct);
  t.field("go_leaderboard", &PlayfabGameController::go_leaderboard);
  t.field("lowBalanceText", &PlayfabGameController::lowBalanceText);
  t.field("entryFeeText", &PlayfabGameController::entryFeeText);
  t.field("entryRewardText", &PlayfabGameController::entryRewardText);
  t.field("winningPrizeText", &PlayfabGameController::winningPrizeText);
  t.field("tournamentType", &PlayfabGameController::tournamentType);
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
  t.method("ShowTournament", &PlayfabGameController::ShowTournament);
  t.method("EnrolledInTournament", &PlayfabGameController::EnrolledInTournament);
  t.method("subtractZoritForTournament", &PlayfabGameController::subtractZoritForTournament);
  t.method("OpenWithdrawPanel", &PlayfabGameController::OpenWithdrawPanel);
  t.method("CheckHasDayPassed", &PlayfabGameController::CheckHasDayPassed);
  t.method("OnOpenWithdrawPanel", &PlayfabGameController::OnOpenWithdrawPanel);
  t.method("Withdraw", &PlayfabGameController::Withdraw);
  t.method("WithdrawAll", &PlayfabGameController::WithdrawAll);
  t.method("PaymentSuccessful", &PlayfabGameController::PaymentSuccessful);
  t.method("OpenWalletApponStore", &PlayfabGameController::OpenWalletApponStore);
  t.method("AmountValidate", &PlayfabGameController::AmountValidate);
  t.method("ShowErrorMessage", &PlayfabGameController::ShowErrorMessage);
  t.method("DisableErrorMessage", &PlayfabGameController::DisableErrorMessage);
  t.method("OpenWalletScreen", &PlayfabGameController::OpenWalletScreen);
  t.method("CloseWithdrawPanel", &PlayfabGameController::CloseWithdrawPanel);
  t.method("CloseNotice", &PlayfabGameController::CloseNotice);
  t.method("OnStartReset", &PlayfabGameController::OnStartReset);
  t.method("OpenSharePanel", &PlayfabGameController::OpenSharePanel);
  t.method("OpenLuckyWheelPanel", &PlayfabGameController::OpenLuckyWheelPanel);
  t.method("OpenLeaderboardPanel", &PlayfabGameController::OpenLeaderboardPanel);
  t.method("CloseEarnSatPanel", &PlayfabGameController::CloseEarnSatPanel);
  t.method("CloseTutorialPanel", &PlayfabGameController::CloseTutorialPanel);
  t.method("CloseReferralPanel", &PlayfabGameController::CloseReferralPanel);
  t.method("HidePanel", &PlayfabGameController::HidePanel);
  t.method("OpenPanel", &PlayfabGameController::OpenPanel);
  t.getter("EarnSatBool", [](const PlayfabGameController&) { return PlayfabGameController::EarnSatBool; });
  t.instance([] { return PlayfabGameController::Instance.get(); });
}
