/*
 * Carries the feature classes' calls to the backend title and forwards the operations that scenes
 * and screens start by name. Awake settles which controller is the live one, and Start finds the
 * login listener before it signs in. ExecuteFunction sends a cloud script; when the result comes
 * back it first tells NoteAnswered whether the title was reached, then runs the caller's answer or
 * failure handler. The first answer after an outage sends a stored withdraw again and raises
 * networkReturnedEvent. The rest switches the controller's panels and registers its fields and
 * methods under the names used from outside.
 */
#include "game/online/PlayfabGameController.h"

#include <utility>

#include "game/online/InfoRequestCodec.h"
#include "game/online/LoginResultListener.h"
#include "game/online/OnlineAccount.h"
#include "game/online/OnlineBalances.h"
#include "game/online/OnlinePanels.h"
#include "game/online/OnlineTournament.h"
#include "game/online/OnlineWallet.h"
#include "game/online/OnlineWithdraw.h"
#include "game/online/PlayfabGameController_local.h"
#include "game/online/Toast.h"
#include "game/online/mithdraw.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SingleInstance.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;
using nlohmann::ordered_json;
using online_local::SetActive;

// Without a Toast the message goes to the log, so a notice raised in a scene that has none still
// leaves a trace.
void online_local::ShowNotice(const std::string& message, int popupType) {
  if (Toast* toast = Toast::Instance().get()) {
    toast->ShowAndroidToastMessage(message, popupType);
  } else {
    Log::Warning("No notice service to show: " + message);
  }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void PlayfabGameController::Awake() {
  // A copy placed again by a reloaded scene goes away at the end of the frame. It shows no panel and
  // counts no tutorial: the player would never see what it shows.
  if (!wr::KeepSingleInstance(Instance, this)) return;
  // The flag is static, so it outlives this object: a controller created later in the same run
  // finds it true and leaves the panel closed.
  if (!EarnSatBool) {
    SetActive(EarnSatPanel, true);
    EarnSatBool = true;
  }
  // The count is raised before the panel is shown and ends at 2. A stored 0 becomes 1 and a stored
  // 1 becomes 2, both with the panel; a stored 2 changes nothing and shows nothing.
  const int tutorialShown = PlayerPrefs::GetInt(kTutorialKey, 0);
  if (tutorialShown <= 1) {
    PlayerPrefs::SetInt(kTutorialKey, tutorialShown + 1);
    SetActive(TutorialPanel, true);
  }
}

void PlayfabGameController::Start() {
  if (!isLive()) return;  // the copy must not sign in a second time before it is gone
  ReferralCode = nullptr;
  // Takes the first listener in component order; with none on this object ReferralCode stays null.
  // The search comes before Login so that the handle is already set when the login result arrives.
  for (const auto& c : gameObject()->components()) {
    if (dynamic_cast<LoginResultListener*>(c.get())) {
      ReferralCode = c.get();
      break;
    }
  }
  SetActive(loding_canva, true);
  backend::PlayFabClient& client = backend::PlayFab();
  // An id already configured in the client wins over the scene's titleId. This has to happen
  // before Login, which needs to know the title it signs in to.
  if (client.titleId().empty()) client.SetTitleId(titleId);
  Login();
}

void PlayfabGameController::Update() {
  // A copy can still be updated before it is removed. Its Totalsats is its own and starts at 0, so
  // without this test it could write "0 sats" over the real balance.
  if (!isLive()) return;
  // The label is rewritten on each update, so code that changes Totalsats has no label to refresh.
  if (Text* t = RedeemSatsTxt.get()) t->text = std::to_string(Totalsats) + " sats";
}

// ---------------------------------------------------------------------------------------------
// Cloud scripts

void PlayfabGameController::ExecuteFunction(const std::string& function,
                                            std::optional<ordered_json> parameters, bool generateEvent,
                                            AnswerHandler onAnswer, FailureHandler onFailure,
                                            std::string callId) {
  // The parameters and the call id are moved into the request, so neither may be read below this
  // line. The function name is copied, because the failure log still needs it.
  backend::ExecuteCloudScriptRequest request{
      .FunctionName = function, .FunctionParameter = std::move(parameters), .CallId = std::move(callId)};
  // When no event is asked for, the request keeps its own default instead of an explicit false.
  if (generateEvent) request.GeneratePlayStreamEvent = true;
  // Both ways a call can fail end here: a script that threw and a request that failed. It captures
  // copies of the name and the handler, since it can run long after ExecuteFunction has returned
  // and its arguments are gone.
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
        // A script that threw still proves that the title was reached, so this comes before the
        // error test. When the answer ends an outage, the stored withdraw and the listeners of
        // networkReturnedEvent are served before this call's own handler runs.
        c->NoteAnswered(true);
        if (result.Error) {
          // The script threw: nothing it was asked to do can be taken as done.
          backend::PlayFabError error;
          // The script's error is rewritten as a PlayFabError, so a failure handler deals with one
          // error type whichever way the call failed. The script's own error name and message are
          // kept for the log or the caller.
          error.ApiEndpoint = "/Client/ExecuteCloudScript";
          error.Error = backend::PlayFabErrorCode::JavascriptException;
          error.ErrorName = result.Error->Error;
          error.ErrorMessage = result.Error->Message;
          return fail(*c, error);
        }
        // A caller that passes no answer handler simply ignores the result.
        if (onAnswer) onAnswer(*c, result.FunctionResult);
      },
      [self, fail](const backend::PlayFabError& error) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        // A failed request can still be an answer: a refusal by the title counts as contact, and
        // only the cases named in IsNoAnswer mark the connection as lost. The note is taken before
        // the failure handler, in the same order as on success.
        c->NoteAnswered(!IsNoAnswer(error));
        fail(*c, error);
      });
}

// Decides whether a failed call may be repeated. Either of the two error codes is enough whatever
// the HTTP status, and so is a status from 500 up: 503 means no answer, while 400 with any other
// error code is the title's decision and must not be treated as a lost call.
bool PlayfabGameController::IsNoAnswer(const backend::PlayFabError& error) {
  return error.Error == backend::PlayFabErrorCode::ConnectionError ||
         error.Error == backend::PlayFabErrorCode::ServiceUnavailable || error.HttpCode >= 500;
}

void PlayfabGameController::NoteAnswered(bool answered) {
  // Must be read before the next line overwrites unanswered_. For calls that end as failed,
  // failed, answered, answered, this is true only at the third, so a long outage leads to one
  // retry and one event.
  const bool returned = answered && unanswered_;
  unanswered_ = !answered;
  if (returned) {
    Log::Info("The title answers again");
    // unanswered_ is already cleared here, so a call that finishes while the retry or a listener
    // is running does not report the same return twice. The withdraw goes first, ahead of whatever
    // the listeners send.
    OnlineWithdraw(*this).RetryPending();
    networkReturnedEvent.Raise();
  }
}

// ---------------------------------------------------------------------------------------------
// Operations called by name (scene buttons, delayed calls, other screens): each feature does the work.

void PlayfabGameController::Login() {
  // The feature object is a temporary that ends with this statement, here and in the forwards
  // below. State that an answer needs later therefore has to live in the controller or in the
  // preferences, as withdrawInFlight_ and the stored withdraw do.
  OnlineAccount(*this).Login();
}
void PlayfabGameController::GetPlayerProfile() {
  OnlineAccount(*this).GetPlayerProfile();
}
void PlayfabGameController::SetName() {
  OnlineAccount(*this).SetName();
}
void PlayfabGameController::SetPlayerDisplayName(std::string displayName) {
  OnlineAccount(*this).SetPlayerDisplayName(std::move(displayName));
}
void PlayfabGameController::loginPexlaServer() {
  OnlineAccount(*this).loginPexlaServer();
}

void PlayfabGameController::AddPoint(int amount) {
  OnlineBalances(*this).AddPoint(amount);
}
void PlayfabGameController::SubtractPoint(int amount) {
  OnlineBalances(*this).SubtractPoint(amount);
}
void PlayfabGameController::GetPoint() {
  OnlineBalances(*this).GetPoint();
}
void PlayfabGameController::GetsatRedeemed() {
  OnlineBalances(*this).GetsatRedeemed();
}
void PlayfabGameController::OnBalanceAnswer(const json& r) {
  OnlineBalances(*this).OnBalanceAnswer(r);
}
void PlayfabGameController::CheckHighScore(int score) {
  OnlineBalances(*this).CheckHighScore(score);
}
void PlayfabGameController::PostScoreToLeaderboard(int score) {
  OnlineBalances(*this).PostScoreToLeaderboard(score);
}
void PlayfabGameController::AddCoinsToGame(int coins) {
  OnlineBalances(*this).AddCoinsToGame(coins);
}
void PlayfabGameController::GetZorit() {
  OnlineBalances(*this).GetZorit();
}
void PlayfabGameController::OnZoritAnswer(const json& r) {
  OnlineBalances(*this).OnZoritAnswer(r);
}
void PlayfabGameController::AddZorit(int score, std::string type, bool isTrounament) {
  OnlineBalances(*this).AddZorit(score, std::move(type), isTrounament);
}

// The email is dropped at this point; only the address and the amount go on to the feature class.
void PlayfabGameController::WithdrawZorit(std::string /*email*/, std::string address, float amountInZorit) {
  OnlineWithdraw(*this).WithdrawZorit(address, amountInZorit);
}
void PlayfabGameController::CheckHasDayPassed() {
  OnlineWithdraw(*this).CheckHasDayPassed();
}
void PlayfabGameController::OnOpenWithdrawPanel() {
  OnlineWithdraw(*this).OnOpenWithdrawPanel();
}
void PlayfabGameController::Withdraw(int /*amount*/) {
  OnlineWithdraw(*this).Withdraw();
}
void PlayfabGameController::RetryPendingWithdraw() {
  OnlineWithdraw(*this).RetryPending();
}
// Ends in the same call as Withdraw, so a button wired to either one asks for the same amount.
void PlayfabGameController::WithdrawAll() {
  OnlineWithdraw(*this).Withdraw();
}
void PlayfabGameController::PaymentSuccessful() {
  OnlineWithdraw(*this).PaymentSuccessful();
}
// Takes the answer whether it belongs to a first try or to a repeated one, since both go out under
// the same call id.
void PlayfabGameController::OnWithdrawAnswer(const json& r) {
  OnlineWithdraw(*this).OnWithdrawAnswer(r);
}

void PlayfabGameController::OpenWalletApponStore() {
  OnlineWallet(*this).OpenWalletApponStore();
}
void PlayfabGameController::AmountValidate() {
  OnlineWallet(*this).AmountValidate();
}
void PlayfabGameController::OpenWalletScreen() {
  OnlineWallet(*this).OpenWalletScreen();
}

void PlayfabGameController::ShowTournament(std::string value) {
  OnlineTournament(*this).ShowTournament(value);
}
void PlayfabGameController::EnrolledInTournament() {
  OnlineTournament(*this).EnrolledInTournament();
}
void PlayfabGameController::subtractZoritForTournament(int amount) {
  OnlineTournament(*this).subtractZoritForTournament(amount);
}
// The tournament asked about and the check's number travel with the answer, because tournamentType
// may have changed while the call was on its way.
void PlayfabGameController::OnEnrolmentAnswer(const json& r, TournamentType asked, int request) {
  OnlineTournament(*this).OnEnrolmentAnswer(r, asked, request);
}

void PlayfabGameController::SpinFortuneWheel(std::function<void(const WheelSpin&)> onAnswer,
                                             std::function<void()> onFailure) {
  OnlinePanels(*this).SpinFortuneWheel(std::move(onAnswer), std::move(onFailure));
}
void PlayfabGameController::ClaimFortuneWheel(int64_t spinId,
                                              std::function<void(bool, int, const std::string&)> onAnswer,
                                              std::function<void()> onFailure) {
  OnlinePanels(*this).ClaimFortuneWheel(spinId, std::move(onAnswer), std::move(onFailure));
}
void PlayfabGameController::GrantShareReward(
    std::string url, std::function<void(bool granted, bool alreadyGranted)> onAnswer) {
  OnlinePanels(*this).GrantShareReward(url, std::move(onAnswer));
}

// ---------------------------------------------------------------------------------------------
// The controller's own panels and notices

void PlayfabGameController::ShowErrorMessage(std::string message) {
  if (Text* t = errorMessage.get()) {
    t->text = std::move(message);
    t->gameObject()->SetActive(true);
  }
  // Drops the timer of an earlier message before starting a new one. With message A at 0 s and B
  // at 1 s, A's timer would otherwise hide B at 1.5 s, after half a second; this way B stays until
  // 2.5 s. The method is named by a string, so renaming DisableErrorMessage means changing both
  // lines and its registration.
  CancelInvoke("DisableErrorMessage");
  Invoke("DisableErrorMessage", 1.5f);
}

void PlayfabGameController::DisableErrorMessage() {
  if (Text* t = errorMessage.get()) t->gameObject()->SetActive(false);
}

// The notice is hidden along with the screen because OnStartReset does not touch it: left active,
// it would show again at the next opening.
void PlayfabGameController::CloseWithdrawPanel() {
  SetActive(NoticeMsg, false);
  SetActive(parentPanel, false);
}

void PlayfabGameController::CloseNotice() {
  SetActive(NoticeMsg, false);
}

// The panels are put in their starting state first, then the redemption bar is redrawn on the
// visible screen.
void PlayfabGameController::OpenWithdrawPanel() {
  OnStartReset();
  OnOpenWithdrawPanel();
}

// Whichever sub-panel was open when the screen closed, the screen starts again with the withdraw
// panel alone: the message and install panels are switched off explicitly, since closing the
// screen hides just their parent.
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

// floor rounds towards the past on both sides of 1970, where a plain duration_cast would cut
// towards zero: 1.9 s gives 1 and -0.5 s gives -1, not 0.
int64_t PlayfabGameController::UnixSeconds(std::chrono::system_clock::time_point time) {
  return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

// The starting value of info, which scene data may replace. The virtual currencies carry the "PT"
// and "SR" balances that the login reads; parts not named here keep the defaults of the request
// type.
backend::GetPlayerCombinedInfoRequestParams PlayfabGameController::DefaultInfoRequest() {
  return {.GetPlayerProfile = true, .GetUserAccountInfo = true, .GetUserVirtualCurrency = true};
}

// ---------------------------------------------------------------------------------------------
// Registration

WR_COMPONENT(PlayfabGameController, t) {
  // The strings are the names scene data and callers by name use, so a member can be renamed in
  // C++ freely as long as its string stays the same.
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
  // Registered as a getter without a setter: other code can read the login state by name, but only
  // C++ code changes it.
  t.getter("LoggedIn", [](const PlayfabGameController& c) { return c.LoggedIn; });
  t.field("go_leaderboard", &PlayfabGameController::go_leaderboard);
  t.field("lowBalanceText", &PlayfabGameController::lowBalanceText);
  t.field("entryFeeText", &PlayfabGameController::entryFeeText);
  t.field("entryRewardText", &PlayfabGameController::entryRewardText);
  t.field("winningPrizeText", &PlayfabGameController::winningPrizeText);
  t.field("tournamentType", &PlayfabGameController::tournamentType);
  t.field("Totalsats", &PlayfabGameController::Totalsats);
  t.field("satsRedeemed", &PlayfabGameController::satsRedeemed);
  t.field("TotalZorit", &PlayfabGameController::TotalZorit);

  // Delayed calls and scene buttons find their target by these strings. An operation started by
  // name, such as loginPexlaServer after the login or RetryPendingWithdraw after a lost answer,
  // has to stay in this list.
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
  t.method("RetryPendingWithdraw", &PlayfabGameController::RetryPendingWithdraw);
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
  // Reads the static flag, so the object passed in does not matter.
  t.getter("EarnSatBool", [](const PlayfabGameController&) { return PlayfabGameController::EarnSatBool; });
  // Gives callers by name the live controller; before an Awake has claimed Instance there is none
  // to give.
  t.instance([] { return PlayfabGameController::Instance.get(); });
}
