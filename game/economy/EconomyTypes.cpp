#include "game/economy/EconomyTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/screens/ScreensTypes.h"
#include "game/sound/SoundTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/ui/UiTypes.h"

#define WR_ECONOMY_TYPES(C, S) \
  C(ChestHandler)              \
  C(CoinsStatus)               \
  C(UpgradeHandler)            \
  C(upgradeunlockui)           \
  S(StoreManager)

WR_DECLARE_ENTRIES(WR_ECONOMY_TYPES)

void RegisterEconomyTypes() {
  if (!::wr::FirstRegistration(&RegisterEconomyTypes)) return;
  wr::RegisterUiTypes();
  wr::RegisterGraphicsTypes();
  ::RegisterFlowTypes();
  ::RegisterSoundTypes();
  ::RegisterAdsTypes();
  ::RegisterScreensTypes();
  WR_CALL_ENTRIES(WR_ECONOMY_TYPES)
}
