/*
 * Makes a click on the same object's Button request a rewarded ad, looking up AdManager per click
 * and doing nothing without one.
 */
#include "audio_ads/ShowRewardedAdButton.h"

#include "audio_ads/AdManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Button.h"

void ShowRewardedAdButton::Start() {
  if (auto* b = GetComponent<wr::Button>())
    b->onClick.AddListener([] {
      if (AdManager* a = AdManager::Instance()) a->ShowRewarded();
    });
}

WR_COMPONENT(ShowRewardedAdButton, t) {
  (void)t;
}
