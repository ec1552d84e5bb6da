/*
 * Registers this folder's types from one macro list, where C marks components and S static
 * classes. The list is expanded twice, to declare the entries and to call them.
 */
#include "game/flow/FlowTypes.h"

#include "game/sound/SoundTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/ui/UiTypes.h"

#define WR_FLOW_TYPES(C, S) \
  C(EndlessEntry)           \
  C(GameHandler)            \
  C(LevelData)              \
  C(LoadingAnim)            \
  C(UI_Handler)             \
  C(UiHandler)              \
  S(GameEnums)              \
  S(StaticVariablels)

WR_DECLARE_ENTRIES(WR_FLOW_TYPES)

void RegisterFlowTypes() {
  // Later calls return here, so nothing is registered twice.
  if (!::wr::FirstRegistration(&RegisterFlowTypes)) return;
  wr::RegisterGraphicsTypes();
  wr::RegisterUiTypes();
  ::RegisterSoundTypes();
  WR_CALL_ENTRIES(WR_FLOW_TYPES)
}
