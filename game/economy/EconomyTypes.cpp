/*
 * Registers the economy components and the libraries they need, then ties the rewarded-video
 * events of AdManager to their payouts in coins and chest keys.
 */
#include "game/economy/EconomyTypes.h"

#include "game/ads/AdManager.h"
#include "game/ads/AdsTypes.h"
#include "game/economy/ChestHandler.h"
#include "game/economy/StoreManager.h"
#include "game/flow/FlowTypes.h"
#include "game/sound/SoundTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/ui/UiTypes.h"

// One list serves both the declarations and the calls below, so a new type is added once: C for a
// component, S for a static class.
#define WR_ECONOMY_TYPES(C, S)  \
  C(ChestHandler)               \
  C(CoinsStatus)                \
  C(FortuneWheelGameController) \
  C(PieceObject)                \
  C(SkinTint)                   \
  C(Stopper)                    \
  C(UIProfileController)        \
  C(UpgradeHandler)             \
  C(upgradeunlockui)            \
  S(StoreManager)

WR_DECLARE_ENTRIES(WR_ECONOMY_TYPES)

void RegisterEconomyTypes() {
  // A second run would add the reward handlers again and pay 2000 coins for one video.
  if (!::wr::FirstRegistration(&RegisterEconomyTypes)) return;
  wr::RegisterUiTypes();
  wr::RegisterGraphicsTypes();
  ::RegisterFlowTypes();
  ::RegisterSoundTypes();
  ::RegisterAdsTypes();
  wr::RegisterPhysics2DTypes();
  WR_CALL_ENTRIES(WR_ECONOMY_TYPES)
  // The rewarded videos of the ad facade pay out here.
  AdManager::coinsVideoRewardedEvent.Add([] { StoreManager::AddCoins(1000, true); });
  AdManager::keysVideoRewardedEvent.Add([] {
    if (ChestHandler::_instance) ChestHandler::_instance->addkeys();
  });
}
