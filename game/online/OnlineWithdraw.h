#pragma once
// The online controller's withdrawals: the day's redemption bar, the payment-service "withdraw" and the
// Zorit withdraw to an address.
#include <string>

#include <nlohmann/json.hpp>

class PlayfabGameController;

class OnlineWithdraw {
 public:
  explicit OnlineWithdraw(PlayfabGameController& c) : c_(c) {}

  void CheckHasDayPassed();
  void OnOpenWithdrawPanel();
  void Withdraw();
  void OnWithdrawAnswer(const nlohmann::json& functionResult);
  void PaymentSuccessful();
  void WithdrawZorit(const std::string& address, float amountInZorit);

 private:
  PlayfabGameController& c_;
};
