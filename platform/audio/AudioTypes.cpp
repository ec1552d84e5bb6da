/*
 * Registers the audio components from one list macro, which both declares and calls their entries.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/engine/Reflection.h"

#define WR_AUDIO_TYPES(C, S) C(AudioSource)

WR_DECLARE_ENTRIES(WR_AUDIO_TYPES)

namespace wr {

void RegisterAudioTypes() {
  if (!::wr::FirstRegistration(&RegisterAudioTypes)) return;
  WR_CALL_ENTRIES(WR_AUDIO_TYPES)
}

}  // namespace wr
