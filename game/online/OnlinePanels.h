#pragma once
// The online controller's menu panels that ask the title: the fortune wheel's spin and its claim, and the
// share reward.
#include <cstdint>
#include <functional>
#include <string>

#include "game/online/PlayfabGameController.h"

class OnlinePanels {
 public:
  explicit OnlinePanels(PlayfabGameController& c) : c_(c) {}

  void SpinFortuneWheel(std::function<void(const PlayfabGameController::WheelSpin&)> onAnswer,
                        std::function<void()> onFailure);
  void ClaimFortuneWheel(int64_t spinId, std::function<void(bool, int, const std::string&)> onAnswer,
                         std::function<void()> onFailure);
  void GrantShareReward(const std::string& url,
                        std::function<void(bool granted, bool alreadyGranted)> onAnswer);

 private:
  PlayfabGameController& c_;
};
