/*
 * Plays nothing; ids rise from 0, so every start succeeds.
 */
#include "platform/audio/NullAudioBackend.h"

namespace wr {

int NullAudioBackend::Start(const std::shared_ptr<AudioClip>&, bool, float, float) {
  ++starts_;
  return next_++;
}

}  // namespace wr
