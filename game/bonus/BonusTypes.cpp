/*
 * Registers the bonus components together with everything they build on. The platform libraries
 * come first, then the other game modules, and the entries of the bonus list last. That one list
 * feeds both the declarations and the calls, so the two cannot drift apart.
 */
#include "game/bonus/BonusTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/sound/SoundTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/ui/UiTypes.h"

// A new bonus component has to be added here to be registered by RegisterBonusTypes.
#define WR_BONUS_TYPES(C, S) \
  C(AudioSettings)           \
  C(Ball)                    \
  C(BallDATA)                \
  C(BallHolder)              \
  C(BonusPages)              \
  C(CameraController)        \
  C(CoinDisplay)             \
  C(Cutter)                  \
  C(Destroyer)               \
  C(Finish)                  \
  C(GameManagerb)            \
  C(LevelDisplay)            \
  C(LevelManager)            \
  C(LevelTheme)              \
  C(Loader)                  \
  C(MeshGenerator)           \
  C(RegionGenerator)         \
  C(ShopManager)             \
  C(SoundManagerb)           \
  C(Stamp)                   \
  C(UIManager)

WR_DECLARE_ENTRIES(WR_BONUS_TYPES)

void RegisterBonusTypes() {
  // The function's own address serves as the key, so a repeated call returns before registering
  // anything.
  if (!::wr::FirstRegistration(&RegisterBonusTypes)) return;
  wr::RegisterUiTypes();
  wr::RegisterGraphicsTypes();
  wr::RegisterAudioTypes();
  wr::RegisterPhysics2DTypes();
  ::RegisterSoundTypes();
  ::RegisterAdsTypes();
  ::RegisterEconomyTypes();
  ::RegisterOnlineTypes();
  WR_CALL_ENTRIES(WR_BONUS_TYPES)
}
