/*
 * Registers the endless mode's components from one macro list, which both declares their entries
 * and calls them.
 */
#include "game/endless/EndlessTypes.h"

#include "game/snake/SnakeTypes.h"
#include "platform/engine/Reflection.h"

#define WR_ENDLESS_TYPES(C, S) \
  C(GameManager)               \
  C(EndlessPickUp)             \
  C(AddLengthPickUp)           \
  C(SpeedUpPickUp)             \
  C(FPSPickUp)                 \
  C(SpawnCubes)                \
  C(FallingCubeCollision)      \
  C(JumpTriggerBypass)         \
  C(EndlessCourse)             \
  C(EndlessMenu)

WR_DECLARE_ENTRIES(WR_ENDLESS_TYPES)

void RegisterEndlessTypes() {
  // Later calls stop here, so the list runs once.
  if (!::wr::FirstRegistration(&RegisterEndlessTypes)) return;
  ::RegisterSnakeTypes();
  WR_CALL_ENTRIES(WR_ENDLESS_TYPES)
}
