#include "game/online/OnlineWithdraw.h"

#include <algorithm>
#include <cmath>

#include "game/online/PlayfabGameController.h"
#include "game/online/PlayfabGameController_local.h"
#include "game/online/ResponseData.h"
#include "game/online/ResponseDataWithdraw.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/ZBDLoginController.h"
#include "platform/base/Log.h"
#include "platform/device/PhoneClock.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;
using nlohmann::ordered_json;
using online_local::SetActive;
using online_local::ShowNotice;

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

void OnlineWithdraw::OnOpenWithdrawPanel() {
  c_.totalSatoshiRedeemed = std::max(0, c_.satsRedeemed);
  const int cap = c_.satsRedeemedValue > 0 ? c_.satsRedeemedValue : 200;
  if (Slider* bar = c_.FillSlider.get())
    bar->set_value(static_cast<float>(c_.totalSatoshiRedeemed) / static_cast<float>(cap));
  if (Text* label = c_.FillText.get())
    label->text = std::to_string(c_.totalSatoshiRedeemed) + "/" + std::to_string(cap);
}

int PlayfabGameController::WithdrawAmount(int points, int redeemedToday, int cap) {
  const int64_t left = std::max<int64_t>(0, int64_t{cap} - std::max(0, redeemedToday));
  return static_cast<int>(std::clamp<int64_t>(int64_t{points} < left ? points : left, 0, left));
}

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
  const int amount =
      PlayfabGameController::WithdrawAmount(c_.Totalsats, c_.totalSatoshiRedeemed, c_.satsRedeemedValue);
  c_.satoshiToDetuct = amount;
  Log::Info("Withdraw amount: " + std::to_string(amount));
  c_.ExecuteFunction(
      "withdraw", ordered_json{{"amount", amount}}, false,
      [](PlayfabGameController& c, const json& r) { c.OnWithdrawAnswer(r); },
      [](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("Failed to execute cloud script. Error: " + error.GenerateErrorReport());
      });
}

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
  c_.GetPoint();
}

void OnlineWithdraw::PaymentSuccessful() {
  if (Text* t = c_.ErrorMsg.get()) t->text = "WITHDRAW SUCCESSFUL!";
  SetActive(c_.NoticeMsg, true);
  // The bar moves with the server's count (GetsatRedeemed's answer), so a payment counts once however
  // often the button was pressed.
  c_.GetsatRedeemed();
}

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
  return ordered_json{{"address", address},
                      {"amountInZorit", online_local::ShortestDouble(std::fabs(amountInZorit))},
                      {"symbol", "ZORIT"},
                      {"market", "ethereum"},
                      {"timestamp", timestamp}};
}
