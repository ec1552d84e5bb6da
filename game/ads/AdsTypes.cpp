/*
 * Expands one list of types twice, first to declare their registration entries and then to call
 * them, after the libraries they build on.
 */
#include "game/ads/AdsTypes.h"

#include "game/flow/FlowTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/UiTypes.h"

#define WR_ADS_TYPES(C, S)    \
  C(AdManager)                \
  C(HomeScreen)               \
  C(ShowInterstitialAdButton) \
  C(ShowRewardedAdButton)

WR_DECLARE_ENTRIES(WR_ADS_TYPES)

void RegisterAdsTypes() {
  // The guard is keyed on this function's address, so a repeated call returns early.
  if (!::wr::FirstRegistration(&RegisterAdsTypes)) return;
  wr::RegisterUiTypes();
  ::RegisterFlowTypes();
  WR_CALL_ENTRIES(WR_ADS_TYPES)
}
