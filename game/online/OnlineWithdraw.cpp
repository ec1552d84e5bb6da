/*
 * Pays out sats and Zorit through the title and keeps the daily redeemed count and its bar
 * current. A sats withdrawal is written to the preferences with a call id before it is sent, and
 * the record stays until an answer arrives, so a lost connection or a restart repeats the same
 * call instead of starting a second one. Withdraw starts a payment, RetryPending repeats a stored
 * one, and both go through Send. OnWithdrawAnswer then sorts the reply by its type and refreshes
 * the balances.
 */
#include "game/online/OnlineWithdraw.h"

#include <algorithm>
#include <cmath>

#include "game/online/DayChecker.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/PlayfabGameController_local.h"
#include "game/online/ResponseData.h"
#include "game/online/ResponseDataWithdraw.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/ZBDLoginController.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/PhoneClock.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;
using nlohmann::ordered_json;
using online_local::SetActive;
using online_local::ShowNotice;

namespace {
constexpr float kRetrySeconds = 5.0f;  // between tries of a withdraw that got no answer
}  // namespace

// Asks the title whether the daily limit starts afresh. If so, the redeemed count is cleared
// locally and the bar redrawn; an answer of another type is ignored.
void OnlineWithdraw::CheckHasDayPassed() {
  c_.ExecuteFunction(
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

// Copies satsRedeemed into totalSatoshiRedeemed, the figure Withdraw subtracts from the cap, so it
// has to run after a change to satsRedeemed. With 50 redeemed and a cap of 200, the bar stands at
// 0.25 and the label reads "50/200".
void OnlineWithdraw::OnOpenWithdrawPanel() {
  c_.totalSatoshiRedeemed = std::max(0, c_.satsRedeemed);
  // A cap that is zero or negative is replaced by 200 for display, which also keeps the division
  // below from dividing by zero.
  const int cap = c_.satsRedeemedValue > 0 ? c_.satsRedeemedValue : 200;
  if (Slider* bar = c_.FillSlider.get())
    bar->set_value(static_cast<float>(c_.totalSatoshiRedeemed) / static_cast<float>(cap));
  if (Text* label = c_.FillText.get())
    label->text = std::to_string(c_.totalSatoshiRedeemed) + "/" + std::to_string(cap);
}

// Gives the points that may still be withdrawn today. With 350 points, 120 redeemed and a cap of
// 200, 80 are left and the result is 80; with 50 points it is 50. A negative redeemed count is
// taken as 0, and a used-up cap or negative points give 0. The 64-bit steps avoid overflow.
int PlayfabGameController::WithdrawAmount(int points, int redeemedToday, int cap) {
  const int64_t left = std::max<int64_t>(0, int64_t{cap} - std::max(0, redeemedToday));
  return static_cast<int>(std::clamp<int64_t>(int64_t{points} < left ? points : left, 0, left));
}

// The checks run in order: payment-service login, a balance of at least 1, then a withdrawal still
// waiting for its answer. A new call id is made after they have passed.
void OnlineWithdraw::Withdraw() {
  ZBDLoginController* zbd = ZBDLoginController::instance.get();
  if (!zbd) {
    Log::Error("There is no payment-service login in this game");
    return;
  }
  if (!zbd->LoggedIn) {
    zbd->LoginViaBrowser();
    return;
  }
  if (c_.Totalsats < 1) {
    if (Text* t = c_.ErrorMsg.get()) t->text = "NOT ENOUGH BALANCE!";
    SetActive(c_.NoticeMsg, true);
    return;
  }
  if (PlayerPrefs::HasKey(kPendingKey)) {
    // The last one got no answer yet: it goes again as it was, never a second one beside it.
    if (Text* t = c_.ErrorMsg.get()) t->text = "YOUR LAST WITHDRAWAL IS STILL BEING SENT";
    SetActive(c_.NoticeMsg, true);
    RetryPending();
    return;
  }
  // Can be 0 when today's cap is used up; such a withdrawal is stored and sent all the same, and
  // the title's answer decides what follows.
  const int amount =
      PlayfabGameController::WithdrawAmount(c_.Totalsats, c_.totalSatoshiRedeemed, c_.satsRedeemedValue);
  c_.satoshiToDetuct = amount;
  Log::Info("Withdraw amount: " + std::to_string(amount));
  const std::string callId = crypto::SecureRandomHex(16);
  PlayerPrefs::SetString(kPendingKey, json{{"callId", callId}, {"amount", amount}}.dump());
  // On the disk before the call goes out: a restart after it sends the same call id again.
  PlayerPrefs::Save();
  Send(callId, amount);
}

// Repeats the stored withdrawal with its first call id and amount. It does nothing without a
// record, before login, or while a call is under way, so it may be called at any of these times.
void OnlineWithdraw::RetryPending() {
  if (!PlayerPrefs::HasKey(kPendingKey) || c_.withdrawInFlight_ || !c_.LoggedIn) return;
  // Parsing with exceptions turned off gives a discarded value for broken text. That is no object,
  // so the id stays empty and the amount -1, and the record is dropped below.
  const json stored = json::parse(PlayerPrefs::GetString(kPendingKey, ""), nullptr, false);
  const std::string callId = stored.is_object() ? stored.value("callId", std::string()) : std::string();
  // The default is -1 because 0 is an amount Withdraw can store.
  const int amount = stored.is_object() ? stored.value("amount", -1) : -1;
  if (callId.empty() || amount < 0) {
    Log::Error("The stored withdrawal cannot be read; it is dropped: " +
               PlayerPrefs::GetString(kPendingKey, ""));
    PlayerPrefs::DeleteKey(kPendingKey);
    return;
  }
  Log::Info("The withdrawal of " + std::to_string(amount) + " sats is sent again");
  c_.satoshiToDetuct = amount;
  Send(callId, amount);
}

// Expects the record under kPendingKey to be written already. The flag blocks a second send until
// one of the handlers clears it; the call id travels with the request, so a repeat carries the
// same id as the first try.
void OnlineWithdraw::Send(const std::string& callId, int amount) {
  c_.withdrawInFlight_ = true;
  c_.ExecuteFunction(
      "withdraw", ordered_json{{"amount", amount}}, false,
      [](PlayfabGameController& c, const json& r) {
        c.withdrawInFlight_ = false;
        // Any answer settles the call, a refusal included, so the record goes before the answer is
        // handled. Left in place, it would be sent again at the next login.
        PlayerPrefs::DeleteKey(kPendingKey);
        c.OnWithdrawAnswer(r);
      },
      [](PlayfabGameController& c, const backend::PlayFabError& error) {
        c.withdrawInFlight_ = false;
        Log::Warning("Failed to execute cloud script. Error: " + error.GenerateErrorReport());
        // The two kinds of failure part here: an error from the title ends the withdrawal, while a
        // call without an answer may still have been carried out, so its record stays for the
        // retry.
        if (!PlayfabGameController::IsNoAnswer(error)) {
          PlayerPrefs::DeleteKey(kPendingKey);  // the title's answer: nothing was paid
          return;
        }
        if (Text* t = c.ErrorMsg.get()) t->text = "NO CONNECTION: THE WITHDRAWAL IS SENT WHEN IT IS BACK";
        SetActive(c.NoticeMsg, true);
        // Cancels a retry already waiting, so that repeated failures do not pile up several
        // timers. The in-flight flag was cleared above, or the retry would return without sending.
        c.CancelInvoke("RetryPendingWithdraw");
        c.Invoke("RetryPendingWithdraw", kRetrySeconds);
      },
      callId);
}

// Sorts the reply by text and type: a request to log in opens the payment service's login, a
// "withdraw" success is a payment, and "hasDayPassed" means the title answered about the daily
// limit instead.
void OnlineWithdraw::OnWithdrawAnswer(const json& functionResult) {
  const ResponseData answer = ResponseData::FromJson(functionResult);
  if (answer.data == "please login with ZEBEDEE") {
    if (ZBDLoginController* zbd = ZBDLoginController::instance.get()) zbd->LoginViaBrowser();
  } else if (answer.success && answer.type == "withdraw") {
    // The bar still shows the count before this payment: reaching the cap here starts the wait.
    if (c_.totalSatoshiRedeemed >= c_.satsRedeemedValue) {
      if (TimeCashOutMnager* timer = TimeCashOutMnager::instance.get()) {
        timer->rewardClicked();
      } else {
        Log::Warning("There is no cash-out timer on this screen");
      }
    }
    PaymentSuccessful();
  } else if (answer.success && answer.type == "hasDayPassed") {
    Log::Info("A day has passed!");
    // The local count is cleared at once for the bar; the title is then told to reset its own, and
    // the count is read back after that succeeds. Reading earlier could bring the old count back.
    c_.satsRedeemed = 0;
    OnOpenWithdrawPanel();
    c_.ExecuteFunction("setsatRedeemed", std::nullopt, false, [](PlayfabGameController& c, const json&) {
      Log::Info("Sat Update");
      c.GetsatRedeemed();
    });
  } else if (!answer.success && answer.type == "hasDayPassed") {
    Log::Info("A day has not passed yet.");
  }
  if (Text* t = c_.ErrorMsg.get()) t->text = answer.data;
  SetActive(c_.NoticeMsg, true);
  // Points are read again whatever the answer was, so the balance follows the title after refusals
  // as well as payments.
  c_.GetPoint();
}

void OnlineWithdraw::PaymentSuccessful() {
  if (Text* t = c_.ErrorMsg.get()) t->text = "WITHDRAW SUCCESSFUL!";
  SetActive(c_.NoticeMsg, true);
  if (DayChecker* day = DayChecker::instance.get()) day->OnWithdrawal();
  // The bar moves with the server's count (GetsatRedeemed's answer), so a payment counts once however
  // often the button was pressed.
  c_.GetsatRedeemed();
}

// Sends Zorit to the given address. Unlike Withdraw, it stores no record and makes no call id, so
// a failed call is reported to the player and not repeated here. The balance is read again after a
// success; a refusal shows the title's own text.
void OnlineWithdraw::WithdrawZorit(const std::string& address, float amountInZorit) {
  const int64_t now = PlayfabGameController::UnixSeconds(device::PhoneClock::Now());
  c_.ExecuteFunction(
      "withdrawZorit", PlayfabGameController::WithdrawZoritParameters(address, amountInZorit, now), false,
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

ordered_json PlayfabGameController::WithdrawZoritParameters(const std::string& address, float amountInZorit,
                                                            int64_t timestamp) {
  // fabs drops the sign, so an amount of -2.5 goes out as 2.5. ordered_json keeps the members in
  // this order.
  return ordered_json{{"address", address},
                      {"amountInZorit", online_local::ShortestDouble(std::fabs(amountInZorit))},
                      {"symbol", "ZORIT"},
                      {"market", "ethereum"},
                      {"timestamp", timestamp}};
}
