/*
 * Registers the audio and UI types, then this folder's components; one macro list feeds both their
 * declarations and their registration calls.
 */
#include "game/sound/SoundTypes.h"

#include "platform/audio/AudioTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/UiTypes.h"

#define WR_SOUND_TYPES(C, S) \
  C(BackgroundMusic)         \
  C(ButtonSound)             \
  C(SoundManager)

WR_DECLARE_ENTRIES(WR_SOUND_TYPES)

void RegisterSoundTypes() {
  if (!::wr::FirstRegistration(&RegisterSoundTypes)) return;
  wr::RegisterAudioTypes();
  wr::RegisterUiTypes();
  WR_CALL_ENTRIES(WR_SOUND_TYPES)
}
