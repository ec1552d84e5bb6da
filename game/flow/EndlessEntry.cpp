/*
 * Loads the "StartMenu" scene through a method that is registered by name.
 */
#include "game/flow/EndlessEntry.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

void EndlessEntry::OpenEndless() {
  wr::SceneManager::LoadScene("StartMenu");
}

WR_COMPONENT(EndlessEntry, t) {
  t.method("OpenEndless", &EndlessEntry::OpenEndless);
}
