/*
 * Calls the registration function of each engine library and then of each game module, so that
 * their types can be found by name afterwards.
 */
#include "app/GameTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/bonus/BonusTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/endless/EndlessTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/screens/ScreensTypes.h"
#include "game/snake/SnakeTypes.h"
#include "game/sound/SoundTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/physics3d/Physics3DTypes.h"
#include "platform/ui/UiTypes.h"

// Has to run before scenes load or types are looked up: ScenarioRunner::Spawn, for one, gives up
// when the registry has no "BoxCollider".
void RegisterGameTypes() {
  wr::RegisterGraphicsTypes();
  wr::RegisterUiTypes();
  wr::RegisterAudioTypes();
  wr::RegisterPhysics3DTypes();
  wr::RegisterPhysics2DTypes();
  RegisterSoundTypes();
  RegisterFlowTypes();
  RegisterAdsTypes();
  RegisterEconomyTypes();
  RegisterSnakeTypes();
  RegisterScreensTypes();
  RegisterOnlineTypes();
  RegisterBonusTypes();
  RegisterEndlessTypes();
}
