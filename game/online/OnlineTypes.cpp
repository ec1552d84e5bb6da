#include "game/online/OnlineTypes.h"

#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/ui/UiTypes.h"

#define WR_ONLINE_TYPES(C, S) \
  C(PlayfabGameController)    \
  C(PlayfabManager)           \
  C(fetchBalance)

WR_DECLARE_ENTRIES(WR_ONLINE_TYPES)

void RegisterOnlineTypes() {
  if (!::wr::FirstRegistration(&RegisterOnlineTypes)) return;
  wr::RegisterUiTypes();
  wr::RegisterGraphicsTypes();
  WR_CALL_ENTRIES(WR_ONLINE_TYPES)
}
