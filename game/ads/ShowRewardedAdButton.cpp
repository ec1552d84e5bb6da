/*
 * Connects this object's button to AdManager::ShowRewarded, finding the facade at click time;
 * without a Button component nothing is connected.
 */
#include "game/ads/ShowRewardedAdButton.h"

#include "game/ads/AdManager.h"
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
