/*
 * Registers the template's sky colour as a field under its own name.
 */
#include "game/flow/LevelData.h"

#include "platform/engine/Reflection.h"

WR_COMPONENT(LevelData, t) {
  t.field("clr_Sky", &LevelData::clr_Sky);
}
