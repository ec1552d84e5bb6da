#pragma once
// The online controller: the one long-lived object of the reward layer. When the game starts it signs
// this phone in to the backend title with the device id, reads the balances, makes sure the player has
// a display name and then keeps three balances for every screen: the points (worth sats), the sats
// redeemed today and the Zorit. It is the only component that calls the title's cloud-script functions;
// every reward, withdrawal and tournament operation goes through it (PlayfabGameController::Instance).
// The work is done by one class per feature (OnlineAccount.h, OnlineBalances.h, OnlineWithdraw.h,
// OnlineWallet.h, OnlineTournament.h, OnlinePanels.h); the operations here that scenes, delayed calls
// and other screens call by name hand over to them.
//
// Cloud-script calls share one convention: the function name as the title spells it, an optional
// parameter object whose keys are sent in the order given, an optional event flag, one success and one
// failure handler. Success handlers that read the answer read the function result into ResponseData,
// ResponseDataWithdraw or ResponseGetZorit. Several calls can be in flight; each handler writes only the
// fields it owns and the last answer to arrive wins. Every handler holds the controller by a checked
// handle, so an answer that arrives after the controller is gone is dropped.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/online/TournamentType.h"
#include "platform/backend/PlayFabError.h"
#include "platform/backend/PlayFabInfoRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Notification.h"
#include "platform/engine/Object.h"

namespace wr {
class InputField;
class Slider;
class Text;
}  // namespace wr

class mithdraw;

class PlayfabGameController : public wr::Component {
 public:
  // The live controller; every other component reaches the controller through it.
  static inline wr::Ref<PlayfabGameController> Instance;
  // The introductory earn-sats panel has been shown in this run of the app.
  static inline bool EarnSatBool = false;
  // Raised when the backend login has succeeded; steps that wait for the title start from here.
  static inline Notification<> loggedInEvent;
  // Raised when the title answers again after a call that got no answer (the network is back).
  static inline Notification<> networkReturnedEvent;

  // Preference key: how often the Zorit wallet tutorial has been shown (it stops counting at 2).
  static constexpr const char* kTutorialKey = "zoritWalletTutorial";
  // Preference key of the coins handed to AddCoinsToGame (not the coin wallet's "totalCoins").
  static constexpr const char* kTotalCoinsKey = "TotalCoins";
  // Preference key of the last Zorit balance read from the title.
  static constexpr const char* kZoritKey = "zorit";
  // Preference key of the player's display name, stored whenever the title confirms or reports it.
  static constexpr const char* kDisplayNameKey = "DisplayName";

  // --- Settings (scene data) ------------------------------------------------------------------
  // Title id for a backend client that has none configured.
  std::string titleId;
  // Which player data the login returns; must include the virtual-currency balances.
  wr::backend::GetPlayerCombinedInfoRequestParams info = DefaultInfoRequest();
  // Load the tournament standing right after the login.
  bool WannaUseLeaderboard = false;
  // Coins per point of AddCoinsToGame; must be positive.
  int PerUnit = 100;

  // --- Panels and labels (scene data; any of them may be absent) ----------------------------------
  wr::Ref<wr::GameObject> loding_canva;   // loading overlay shown while the login runs
  wr::Ref<wr::GameObject> EarnSatPanel;   // introductory panel, once per run of the app
  wr::Ref<wr::GameObject> TutorialPanel;  // Zorit wallet tutorial, on the first two starts
  wr::Ref<wr::GameObject> UserNamePanel;  // asks for a display name
  wr::Ref<wr::InputField> UserNameField;
  wr::Ref<wr::Text> UserNoticeText;
  wr::Ref<wr::GameObject> ReferralPanel;  // shown once a display name was chosen
  wr::Ref<wr::Text> RedeemSatsTxt;        // points label of the withdraw screen
  // Panels the menu header opens.
  wr::Ref<wr::GameObject> SharePanel;
  wr::Ref<wr::GameObject> LuckyWheelPanel;
  wr::Ref<wr::GameObject> LeaderboardPanel;
  wr::Ref<wr::GameObject> ReferPanel;
  wr::Ref<wr::GameObject> FollowAndWinPanel;
  // The withdraw screen and its sub-panels.
  wr::Ref<wr::GameObject> parentPanel;
  wr::Ref<wr::GameObject> withdrawPanel;
  wr::Ref<wr::GameObject> messagePanel;
  wr::Ref<wr::GameObject> installPanel;
  // The day's redemption bar and its label ("50/200"), the withdraw notice and its panel.
  wr::Ref<wr::Slider> FillSlider;
  wr::Ref<wr::Text> FillText;
  wr::Ref<wr::Text> ErrorMsg;
  wr::Ref<wr::GameObject> NoticeMsg;
  // The wallet-app launcher and the controller's own amount entry for it.
  wr::Ref<mithdraw> withdrawalObject;
  wr::Ref<wr::Text> errorMessage;
  wr::Ref<wr::InputField> withdrawalAmountInput;
  wr::Ref<wr::Text> dropDownCurrencyText;

  // --- Tournament screen (scene data) ---------------------------------------------------------------
  // Its first three children, in order: the standings area, the low-balance notice, the entry-fee offer.
  wr::Ref<wr::GameObject> go_leaderboard;
  wr::Ref<wr::Text> lowBalanceText;
  wr::Ref<wr::Text> entryFeeText;
  wr::Ref<wr::Text> entryRewardText;
  wr::Ref<wr::Text> winningPrizeText;
  // The tournament being shown.
  TournamentType tournamentType = TournamentType::DAILY;

  // --- Run-time state ---------------------------------------------------------------------------
  // The component of this object that takes the login result (a LoginResultListener), found at Start.
  wr::Ref<wr::Component> ReferralCode;
  int Totalsats = 0;             // points as last known: the login's "PT", then every "getPoints" answer
  int satsRedeemed = 0;          // sats redeemed today: the login's "SR", then every "getsatRedeemed" answer
  float TotalZorit = 0;          // Zorit as last read by "getZorit"
  int satsRedeemedValue = 200;   // the day's redemption cap
  int totalSatoshiRedeemed = 0;  // the bar's total: the server's redeemed count of today
  int satoshiToDetuct = 0;       // the amount of the last withdrawal sent
  bool LoggedIn = false;         // the backend login of this run has succeeded

  // --- Lifecycle ----------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;

  // --- Account ------------------------------------------------------------------------------------
  // Custom-id login of this device, creating the account on the first start.
  void Login();
  // Reads the display name; opens the name panel when there is none.
  void GetPlayerProfile();
  // Name panel button: sends the typed name.
  void SetName();
  void SetPlayerDisplayName(std::string displayName);
  // "createUser", then the Zorit balance; run by name one second after the login.
  void loginPexlaServer();

  // --- Points -------------------------------------------------------------------------------------
  void AddPoint(int amount);
  void SubtractPoint(int amount);
  void GetPoint();
  void GetsatRedeemed();
  // Reports a score to the title, then posts it to the "PlayerScore" statistic.
  void CheckHighScore(int score);
  void PostScoreToLeaderboard(int score);
  // Adds coins to the "TotalCoins" total and asks for the matching points.
  void AddCoinsToGame(int coins);

  // --- Zorit --------------------------------------------------------------------------------------
  void GetZorit();
  // Grants `score` Zorit (a negative score takes them) for the reason `type`.
  void AddZorit(int score, std::string type, bool isTrounament);
  // Asks the title to send Zorit to `address`; `email` is not sent.
  void WithdrawZorit(std::string email, std::string address, float amountInZorit);

  // --- Withdrawal ---------------------------------------------------------------------------------
  // Asks the title whether a new redemption day has begun; run once after the login.
  void CheckHasDayPassed();
  // Redraws the redemption bar from the server's redeemed count.
  void OnOpenWithdrawPanel();
  // Payment-service withdraw of as much of the points as today's cap allows (the argument is unused).
  void Withdraw(int amount);
  void WithdrawAll();
  // Sends again a withdraw that got no answer (stored with its call id); run after the login, when the
  // title answers again, and by name a few seconds after a try without an answer.
  void RetryPendingWithdraw();
  void PaymentSuccessful();
  // The answer of "withdraw" (read as ResponseData).
  void OnWithdrawAnswer(const nlohmann::json& functionResult);
  // What a withdraw asks for: what is left of today's cap, at most the points; never negative.
  static int WithdrawAmount(int points, int redeemedToday, int cap);
  void OpenWalletApponStore();
  void AmountValidate();
  void ShowErrorMessage(std::string message);
  void DisableErrorMessage();
  // Buttons of the withdraw screen: the wallet-app screen, closing the screen and its notice.
  void OpenWalletScreen();
  void CloseWithdrawPanel();
  void CloseNotice();

  // --- Tournaments --------------------------------------------------------------------------------
  // Selects the tournament by its opener text ("daily", "weekly", "monthly") and checks the enrolment.
  // Any other text changes nothing and sends nothing.
  void ShowTournament(std::string value);
  // "isEnrolledInTournament" for the current tournament. Only the answer to the latest check is used,
  // and it fills the screen of the tournament it was asked for.
  void EnrolledInTournament();
  // Pays the entry fee of the current tournament; both balances are read again afterwards, and a
  // payment the title accepted opens the standings.
  void subtractZoritForTournament(int amount);
  // The answer of an enrolment check for `asked`; `request` numbers the check.
  void OnEnrolmentAnswer(const nlohmann::json& functionResult, TournamentType asked, int request);

  // --- Menu panels ----------------------------------------------------------------------------------
  // A spin of the fortune wheel, drawn and recorded by the title (paid by its claim).
  struct WheelSpin {
    bool success = false;
    int index = -1;  // the piece won, 0..7
    std::string category;
    int amount = 0;
    int64_t spinId = 0;
    std::string message;  // the refusal text when !success
  };
  // "spinFortuneWheel". Exactly one of the handlers runs, unless the controller is gone by then.
  void SpinFortuneWheel(std::function<void(const WheelSpin&)> onAnswer, std::function<void()> onFailure);
  // "claimFortuneWheel" for `spinId`: `onAnswer(paid, amount, refusal)`, or `onFailure` when the call failed.
  void ClaimFortuneWheel(int64_t spinId, std::function<void(bool, int, const std::string&)> onAnswer,
                         std::function<void()> onFailure);
  // "grantShareReward" for a visited link: `onAnswer(granted, alreadyGranted)` once the title has
  // decided; nothing runs when the call failed (the next visit asks again).
  void GrantShareReward(std::string url, std::function<void(bool granted, bool alreadyGranted)> onAnswer);

  // --- Panels -------------------------------------------------------------------------------------
  void OpenWithdrawPanel();
  void OnStartReset();
  void OpenSharePanel();
  void OpenLuckyWheelPanel();
  void OpenLeaderboardPanel();
  void CloseEarnSatPanel();
  void CloseTutorialPanel();
  void CloseReferralPanel();
  // Close buttons of the menu panels.
  void HidePanel(wr::Ref<wr::GameObject> panel);
  void OpenPanel(wr::Ref<wr::GameObject> panel);

  // --- Answers ------------------------------------------------------------------------------------
  // The shared handler of "getPoints" and "getsatRedeemed" answers: it goes by the answer's `type`,
  // not by the call that was made. Data that is not a decimal 32-bit integer changes nothing.
  void OnBalanceAnswer(const nlohmann::json& functionResult);
  // The "getZorit" answer. One without a numeric balance changes nothing.
  void OnZoritAnswer(const nlohmann::json& functionResult);

  // --- Parameter objects, with their keys in the order sent ----------------------------------------
  static nlohmann::ordered_json AddZoritParameters(int score, const std::string& type, bool isTournamentFee,
                                                   int64_t timestamp);
  static nlohmann::ordered_json WithdrawZoritParameters(const std::string& address, float amountInZorit,
                                                        int64_t timestamp);
  // Whole seconds since 1970-01-01 00:00 UTC (rounded down), the form of every "timestamp".
  static int64_t UnixSeconds(std::chrono::system_clock::time_point time);
  static wr::backend::GetPlayerCombinedInfoRequestParams DefaultInfoRequest();

  // --- Cloud scripts ------------------------------------------------------------------------------
  using AnswerHandler = std::function<void(PlayfabGameController&, const nlohmann::json& functionResult)>;
  using FailureHandler = std::function<void(PlayfabGameController&, const wr::backend::PlayFabError&)>;
  // Runs a cloud-script function; the one way of the features (OnlineAccount, OnlineBalances,
  // OnlineWithdraw, OnlineWallet, OnlineTournament, OnlinePanels) to the title. A script that threw on
  // the title counts as a failure. Without a failure handler the failure is logged as a warning naming
  // the function. The handlers run only while the controller lives. A call that changes a balance and
  // may be sent again (after a lost answer, a restart) passes the same `callId` each time, so the title
  // applies it once; empty: a fresh id.
  void ExecuteFunction(const std::string& function, std::optional<nlohmann::ordered_json> parameters,
                       bool generateEvent, AnswerHandler onAnswer, FailureHandler onFailure = nullptr,
                       std::string callId = "");
  // The failure means no answer came (no network, the title unreachable): the same call may be tried
  // again later. Any other failure is the title's answer.
  static bool IsNoAnswer(const wr::backend::PlayFabError& error);
  // Whether a call to the title got an answer; the first answer after one without raises
  // networkReturnedEvent. ExecuteFunction and the login note their own calls.
  void NoteAnswered(bool answered);

 private:
  friend class OnlineTournament;
  friend class OnlineAccount;
  friend class OnlineWithdraw;
  bool isLive() const { return Instance.get() == this; }
  bool unanswered_ = false;        // the last call got no answer
  bool withdrawInFlight_ = false;  // a "withdraw" is on its way
  int enrolmentRequest_ = 0;       // numbers the enrolment checks; only the latest one's answer is shown
};
