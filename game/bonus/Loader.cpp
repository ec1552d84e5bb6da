/*
 * Keeps one shared instance, reads the saved "LastLevel" number into a static on waking (1 if none
 * is stored), and reloads the active scene by build index.
 */
#include "game/bonus/Loader.h"

#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SingleInstance.h"

void Loader::Awake() {
  wr::KeepSingleInstance(instance, this);
  lastLevelIndex = wr::PlayerPrefs::GetInt("LastLevel", 1);
}

void Loader::Restart() {
  wr::SceneManager::LoadScene(wr::SceneManager::GetActiveScene().buildIndex);
}

WR_COMPONENT(Loader, t) {
  t.method("Restart", &Loader::Restart);
  t.instance([] { return Loader::instance.get(); });
}
