/*
 * Fills in the best scores when the menu opens and loads the scene each button asks for.
 */
#include "game/endless/EndlessMenu.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

using namespace wr;

void EndlessMenu::Start() {
  // The time scale is global, so a clock stopped by GameManager::Pause could otherwise still stand
  // still here.
  Time::set_timeScale(1);
  HighscoreTable table;
  table.Load(HighscoreTable::Resolve(highscorePath));
  if (scoresText) scoresText->text = table.Format();
}

void EndlessMenu::Play() {
  SceneManager::LoadScene("Main");
}

void EndlessMenu::BackToLevels() {
  SceneManager::LoadScene(1);
}

WR_COMPONENT(EndlessMenu, t) {
  t.field("scoresText", &EndlessMenu::scoresText);
  t.field("highscorePath", &EndlessMenu::highscorePath);
  t.method("Play", &EndlessMenu::Play);
  t.method("BackToLevels", &EndlessMenu::BackToLevels);
}
