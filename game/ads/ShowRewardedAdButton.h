#pragma once
// A generic button that asks the ad facade for a rewarded ad (the facade's request is empty: nothing is
// shown or granted).
#include "platform/engine/Component.h"

class ShowRewardedAdButton : public wr::Component {
 public:
  void Start() override;
};
