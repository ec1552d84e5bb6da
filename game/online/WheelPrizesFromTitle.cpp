/*
 * Forwards the wheel's requests to the online controller and turns its answers into the wheel's
 * own Spin and Claim values. The controller is looked up at each call, so no pointer to it is kept
 * here.
 */
#include "game/online/WheelPrizesFromTitle.h"

#include <utility>

#include "game/online/PlayfabGameController.h"

bool WheelPrizesFromTitle::Available() const {
  return PlayfabGameController::Instance.get() != nullptr;
}

void WheelPrizesFromTitle::RequestSpin(std::function<void(const Spin&)> onAnswer,
                                       std::function<void()> onFailure) {
  PlayfabGameController* c = PlayfabGameController::Instance.get();
  // onFailure runs before RequestSpin returns, so the caller's state has to be ready for it when
  // the request is made.
  if (!c) {
    if (onFailure) onFailure();
    return;
  }
  c->SpinFortuneWheel(
      [onAnswer = std::move(onAnswer)](const PlayfabGameController::WheelSpin& answer) {
        if (!onAnswer) return;
        onAnswer(Spin{.success = answer.success,
                      .index = answer.index,
                      .category = answer.category,
                      .amount = answer.amount,
                      .spinId = answer.spinId,
                      .message = answer.message});
      },
      std::move(onFailure));
}

void WheelPrizesFromTitle::RequestClaim(int64_t spinId, std::function<void(const Claim&)> onAnswer,
                                        std::function<void()> onFailure) {
  PlayfabGameController* c = PlayfabGameController::Instance.get();
  // As with a spin, a missing controller is reported from inside the call.
  if (!c) {
    if (onFailure) onFailure();
    return;
  }
  c->ClaimFortuneWheel(
      spinId,
      [onAnswer = std::move(onAnswer)](bool paid, int amount, const std::string& message) {
        if (onAnswer) onAnswer(Claim{.paid = paid, .amount = amount, .message = message});
      },
      std::move(onFailure));
}

void WheelPrizesFromTitle::RefreshPoints() {
  if (PlayfabGameController* c = PlayfabGameController::Instance.get()) c->GetPoint();
}

void WheelPrizesFromTitle::Install() {
  // Being static, the object outlives Install, which hands out its address; a repeated call
  // provides the same one.
  static WheelPrizesFromTitle service;
  WheelPrizeService::Provide(&service);
}
