/*
 * Hooks the button's click to a sound, provided a SoundManager exists when Start runs; the handler
 * checks again at click time.
 */
#include "game/sound/ButtonSound.h"

#include "game/sound/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Button.h"

void ButtonSound::Start() {
  if (!SoundManager::obj) return;
  if (auto* b = GetComponent<wr::Button>())
    b->onClick.AddListener([] {
      if (SoundManager::obj) SoundManager::obj->PlaySource3Clip(0, 0, " no char sound");
    });
}

WR_COMPONENT(ButtonSound, t) {
  (void)t;
}
