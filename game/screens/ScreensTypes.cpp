/*
 * Registers this folder's component types, together with the libraries and game folders they build
 * on, and connects events raised by those folders to the pages. The events keep the dependency one
 * way: the code that raises them need not know the pages.
 */
#include "game/screens/ScreensTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/economy/ChestHandler.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/upgradeunlockui.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/screens/ingameui.h"
#include "game/screens/levelcompleteui.h"
#include "game/snake/SnakeHeadMovement.h"
#include "game/snake/SnakeTypes.h"
#include "game/sound/SoundTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/ui/UiTypes.h"

// The list is expanded twice, once to declare the entries and once to call them, so a new
// component needs a line here besides its WR_COMPONENT block.
#define WR_SCREENS_TYPES(C, S) \
  C(CommonUIActions)           \
  C(ImageFillController)       \
  C(LevelProgressBar)          \
  C(Levelfailui)               \
  C(PromoApp)                  \
  C(RatePopHandler)            \
  C(Settingsui)                \
  C(XMLMenu)                   \
  C(ingameui)                  \
  C(levelcompleteui)

WR_DECLARE_ENTRIES(WR_SCREENS_TYPES)

void RegisterScreensTypes() {
  // A repeated call must stop here, or the handlers below would be added again and one key would
  // start its animation twice.
  if (!::wr::FirstRegistration(&RegisterScreensTypes)) return;
  wr::RegisterUiTypes();
  wr::RegisterGraphicsTypes();
  wr::RegisterAudioTypes();
  ::RegisterFlowTypes();
  ::RegisterSoundTypes();
  ::RegisterAdsTypes();
  ::RegisterEconomyTypes();
  ::RegisterOnlineTypes();
  ::RegisterSnakeTypes();
  WR_CALL_ENTRIES(WR_SCREENS_TYPES)
  // The pages answer what the folders below them raise.
  SnakeHeadMovement::keyCollectedEvent.Add([] {
    if (ingameui::_instance) ingameui::_instance->Call_KeyAnim();
  });
  ChestHandler::closedToLevelCompleteEvent.Add([] {
    if (levelcompleteui::_instance) levelcompleteui::_instance->ResetBtns();
  });
  // No instance test is needed, since NextLevelStep is static and handles a missing page itself.
  upgradeunlockui::nextLevelStepEvent.Add([] { levelcompleteui::NextLevelStep(); });
}
