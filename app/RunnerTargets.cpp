// Static targets of scripts that belong to the engine layer: the game clock and the global listener.
#include "app/RunnerTargets.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"

WR_STATIC_CLASS(Time, s) {
  s.property<float>(
      "timeScale", [] { return wr::Time::timeScale(); }, [](float v) { wr::Time::set_timeScale(v); });
  s.property<float>("deltaTime", [] { return wr::Time::deltaTime(); });
  s.property<double>("time", [] { return wr::Time::time(); });
}

WR_STATIC_CLASS(AudioListener, s) {
  s.property<float>(
      "volume", [] { return wr::AudioListener::volume(); },
      [](float v) { wr::AudioListener::set_volume(v); });
}

#define WR_RUNNER_TYPES(C, S) \
  S(Time)                     \
  S(AudioListener)

WR_DECLARE_ENTRIES(WR_RUNNER_TYPES)

namespace wr {

void RegisterRunnerTargets() {
  if (!::wr::FirstRegistration(&RegisterRunnerTargets)) return;
  WR_CALL_ENTRIES(WR_RUNNER_TYPES)
}

}  // namespace wr
