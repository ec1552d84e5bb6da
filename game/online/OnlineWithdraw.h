#pragma once
// The online controller's withdrawals: the day's redemption bar, the payment-service "withdraw" and the
// Zorit withdraw to an address. A "withdraw" is stored with its call id (prefs "zbdWithdrawPending")
// before it is sent; when no answer comes it is sent again, with the same id and amount, after the next
// login or when the title answers again, so the title pays it once. Any answer of the title ends it.
#include <string>

#include <nlohmann/json.hpp>

class PlayfabGameController;

class OnlineWithdraw {
 public:
  explicit OnlineWithdraw(PlayfabGameController& c) : c_(c) {}

  void CheckHasDayPassed();
  void OnOpenWithdrawPanel();
  static constexpr const char* kPendingKey = "zbdWithdrawPending";

  void Withdraw();
  // Sends the stored withdraw again when there is one and it is not on its way.
  void RetryPending();
  void OnWithdrawAnswer(const nlohmann::json& functionResult);
  void PaymentSuccessful();
  void WithdrawZorit(const std::string& address, float amountInZorit);

 private:
  void Send(const std::string& callId, int amount);
  PlayfabGameController& c_;
};
