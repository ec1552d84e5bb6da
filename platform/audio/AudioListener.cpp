/*
 * Keeps one process-wide volume, 1 at the start, that outlives scenes and sources.
 */
#include "platform/audio/AudioListener.h"

namespace wr {
namespace {
float g_volume = 1;
}  // namespace

float AudioListener::volume() {
  return g_volume;
}
void AudioListener::set_volume(float v) {
  g_volume = v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace wr
