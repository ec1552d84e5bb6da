/*
 * Sets up the level scene from the saved level number. OnEnable publishes the instance that other
 * classes use to reach the run state and the level list; Start then brings the number into range,
 * places a copy of its template, and applies the sky colour and music.
 */
#include "game/flow/GameHandler.h"

#include "game/flow/StaticVariablels.h"
#include "game/sound/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"

using namespace wr;

void GameHandler::OnEnable() {
  // The first live handler stays the instance; a second one does not replace it.
  if (!_instance) _instance = this;
}

void GameHandler::Start() {
  Set_InitialProperties();
}

void GameHandler::Set_InitialProperties() {
  const int count = static_cast<int>(mlist_Levels.size());
  // Without templates there is no valid range to clamp to, so the saved progress is left
  // untouched.
  if (count == 0) {
    Log::Error("GameHandler: no level templates are set");
    return;
  }
  // A stored level outside the templates (the level list shrank, or the store was edited) is brought back
  // into range and written back, so the level flow continues from a level that exists.
  int n = StaticVariablels::_iSelectedLevel;
  // With 10 templates a stored 14 becomes 10 and a stored 0 becomes 1.
  if (n < 1 || n > count) {
    int clamped = Mathf::Clamp(n, 1, count);
    Log::Warning("Selected level " + std::to_string(n) + " is outside 1.." + std::to_string(count) +
                 "; playing " + std::to_string(clamped));
    n = clamped;
    StaticVariablels::_iSelectedLevel = n;
    // The unlocked level is repaired only along with a bad selected level, and only if it is out
    // of range itself.
    if (StaticVariablels::_iUnlockedLevels > count || StaticVariablels::_iUnlockedLevels < 1)
      StaticVariablels::_iUnlockedLevels = n;
  }
  levelPlaced_ = n;
  // Levels count from 1 and the list from 0, so level 1 is at index 0.
  LevelData* tpl = mlist_Levels[static_cast<size_t>(n - 1)].get();
  if (!tpl) {
    Log::Error("GameHandler: level template " + std::to_string(n) + " is missing");
    return;
  }
  GameObject* source = tpl->gameObject();
  levelObject_ =
      Instantiate(source, source->transform()->localPosition(), source->transform()->localRotation());
  // This refers to the template, not to the copy just placed.
  scr_LevelData = tpl;

  RenderSettings& settings = RenderSettings::Active();
  settings.fog = true;
  settings.fogColor = scr_LevelData->clr_Sky;
  // The camera background gets the fog's colour, so distant fogged geometry blends into the sky.
  if (Camera* cam = Camera::main()) cam->backgroundColor = scr_LevelData->clr_Sky;

  if (SoundManager::obj) SoundManager::obj->PlayBgM(true, 0);
}

WR_COMPONENT(GameHandler, t) {
  t.field("m_GameState", &GameHandler::m_GameState);
  t.field("mlist_Levels", &GameHandler::mlist_Levels);
  t.field("scr_LevelData", &GameHandler::scr_LevelData);
  t.getter("levelPlaced", [](const GameHandler& g) { return g.levelPlaced(); });
  t.method("Set_InitialProperties", &GameHandler::Set_InitialProperties);
  t.instance([] { return GameHandler::_instance.get(); });
}
