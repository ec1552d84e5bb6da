/*
 * Fills a text with the manager's current level number; the delayed call names its target by the
 * string "ShowLevel", which the reflection block registers.
 */
#include "game/bonus/LevelDisplay.h"

#include <string>

#include "game/bonus/GameManagerb.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

void LevelDisplay::Awake() {
  levelText = GetComponent<wr::Text>();
  Invoke("ShowLevel", 0.1f);
}

void LevelDisplay::ShowLevel() {
  GameManagerb* manager = GameManagerb::Instance();
  if (levelText && manager) levelText->text = "Level " + std::to_string(manager->level);
}

WR_COMPONENT(LevelDisplay, t) {
  t.method("ShowLevel", &LevelDisplay::ShowLevel);
}
