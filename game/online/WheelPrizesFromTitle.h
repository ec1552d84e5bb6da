#pragma once
// The fortune wheel's prize service on the online controller: spins go to the title's
// "spinFortuneWheel", claims to "claimFortuneWheel", and the points balance is read again with "getPoints".
#include "game/economy/WheelPrizeService.h"

class WheelPrizesFromTitle : public WheelPrizeService {
 public:
  bool Available() const override;
  void RequestSpin(std::function<void(const Spin&)> onAnswer, std::function<void()> onFailure) override;
  void RequestClaim(int64_t spinId, std::function<void(const Claim&)> onAnswer,
                    std::function<void()> onFailure) override;
  void RefreshPoints() override;

  // Makes the process-wide instance the wheel's service.
  static void Install();
};
