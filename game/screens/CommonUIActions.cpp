/*
 * Registers the menus' shared button action under its name.
 */
#include "game/screens/CommonUIActions.h"

#include "platform/engine/Reflection.h"

WR_COMPONENT(CommonUIActions, t) {
  t.method("ShowMoreGames", &CommonUIActions::ShowMoreGames);
}
