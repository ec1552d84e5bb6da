#include "game/screens/ScreensTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/sound/SoundTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/ui/UiTypes.h"

#define WR_SCREENS_TYPES(C, S) \
  C(CommonUIActions)           \
  C(ImageFillController)       \
  C(Levelfailui)               \
  C(PromoApp)                  \
  C(RatePopHandler)            \
  C(Settingsui)                \
  C(XMLMenu)                   \
  C(ingameui)                  \
  C(levelcompleteui)

WR_DECLARE_ENTRIES(WR_SCREENS_TYPES)

void RegisterScreensTypes() {
  if (!::wr::FirstRegistration(&RegisterScreensTypes)) return;
  wr::RegisterUiTypes();
  wr::RegisterGraphicsTypes();
  wr::RegisterAudioTypes();
  ::RegisterFlowTypes();
  ::RegisterSoundTypes();
  ::RegisterAdsTypes();
  ::RegisterEconomyTypes();
  WR_CALL_ENTRIES(WR_SCREENS_TYPES)
}
