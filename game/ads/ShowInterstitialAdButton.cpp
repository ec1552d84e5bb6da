/*
 * Wires the button on the same object to the facade, which is looked up at each click, so no
 * pointer to it is kept.
 */
#include "game/ads/ShowInterstitialAdButton.h"

#include "game/ads/AdManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Button.h"

void ShowInterstitialAdButton::Start() {
  if (auto* b = GetComponent<wr::Button>())
    b->onClick.AddListener([] {
      if (AdManager* a = AdManager::Instance()) a->ShowInterstitial();
    });
}

WR_COMPONENT(ShowInterstitialAdButton, t) {
  (void)t;
}
