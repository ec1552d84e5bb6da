/*
 * Resets the camera and adds speedUpBy to the snake's current speed; without a snake controller
 * only the camera is reset.
 */
#include "game/endless/SpeedUpPickUp.h"

#include "game/endless/GameManager.h"
#include "game/snake/SnakeController.h"
#include "platform/engine/Reflection.h"

void SpeedUpPickUp::Apply(GameManager& gm) {
  gm.ResetCamera();
  if (gm.snakeController) gm.snakeController->speed += speedUpBy;
}

WR_COMPONENT(SpeedUpPickUp, t) {
  t.base<EndlessPickUp>();
  t.field("speedUpBy", &SpeedUpPickUp::speedUpBy);
}
