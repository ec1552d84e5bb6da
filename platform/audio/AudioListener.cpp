/*
 * Keeps one volume and one pause flag for the whole process; sources read both as they play or
 * tick.
 */
#include "platform/audio/AudioListener.h"

namespace wr {
namespace {
float g_volume = 1;
bool g_pause = false;
}  // namespace

float AudioListener::volume() {
  return g_volume;
}
void AudioListener::set_volume(float v) {
  g_volume = v < 0 ? 0 : (v > 1 ? 1 : v);
}
bool AudioListener::pause() {
  return g_pause;
}
void AudioListener::set_pause(bool p) {
  g_pause = p;
}

}  // namespace wr
