/*
 * Puts the overhead view back, then has the snake controller, if one was found, add `toAdd` body
 * parts.
 */
#include "game/endless/AddLengthPickUp.h"

#include "game/endless/GameManager.h"
#include "game/snake/SnakeController.h"
#include "platform/engine/Reflection.h"

void AddLengthPickUp::Apply(GameManager& gm) {
  gm.ResetCamera();
  if (gm.snakeController) gm.snakeController->addBodyPart(toAdd);
}

WR_COMPONENT(AddLengthPickUp, t) {
  t.base<EndlessPickUp>();
  t.field("toAdd", &AddLengthPickUp::toAdd);
}
