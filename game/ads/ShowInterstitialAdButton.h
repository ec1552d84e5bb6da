#pragma once
// A generic button that asks the ad facade for an interstitial.
#include "platform/engine/Component.h"

class ShowInterstitialAdButton : public wr::Component {
 public:
  void Start() override;
};
