/*
 * Animates a loading label from the time it was last enabled. OnEnable notes the start time and
 * adds a scene-load log listener, Update asks TextAt for the text of the elapsed time, and
 * OnDisable removes the listener.
 */
#include "game/flow/LoadingAnim.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
const char* ModeName(LoadSceneMode mode) {
  switch (mode) {
    case LoadSceneMode::Single:
      return "Single";
  }
  return "?";
}
}  // namespace

void LoadingAnim::OnEnable() {
  label_ = GetComponent<Text>();
  if (Text* t = label_.get()) t->text.clear();
  // Unscaled time keeps the label moving even when the game's time scale is 0.
  shownAt_ = Time::unscaledTime();
  // A negative listener_ means none is registered, which keeps one component from adding two.
  if (Engine* engine = Engine::Current(); engine && listener_ < 0)
    listener_ = engine->AddSceneLoadedListener(
        [](Scene, LoadSceneMode mode) { Log::Info(std::string("Scene loaded: ") + ModeName(mode)); });
}

void LoadingAnim::OnDisable() {
  if (listener_ >= 0)
    if (Engine* engine = Engine::Current()) engine->RemoveSceneLoadedListener(listener_);
  listener_ = -1;
}

std::string LoadingAnim::TextAt(double seconds) const {
  const size_t n = str.size();
  if (n == 0) return "";
  // The lower limit avoids a division by zero. With "Loading..." at 14 characters per second the
  // spell takes 10 / 14, about 0.71 seconds.
  const double spell = n / std::max(0.01f, charsPerSecond);
  size_t shown = n;
  if (seconds < spell) {
    shown = static_cast<size_t>(seconds * charsPerSecond);
  } else {
    // Complete: the trailing dots run from none to all of them, over and over.
    size_t dots = 0;
    while (dots < n && str[n - 1 - dots] == '.') ++dots;
    if (dots > 0) {
      // Three dots give four steps, 0 to 3. At 1.5 seconds, (1.5 - 0.71) / 0.35 is about 2.2, so
      // step 2 shows "Loading..".
      const auto step = static_cast<size_t>((seconds - spell) / std::max(0.01f, dotPeriod)) % (dots + 1);
      shown = n - dots + step;
    }
  }
  // Whole UTF-8 characters only.
  while (shown < n && shown > 0 && (static_cast<unsigned char>(str[shown]) & 0xC0) == 0x80) ++shown;
  return str.substr(0, shown) + std::string(n - shown, ' ');
}

void LoadingAnim::Update() {
  if (Text* t = label_.get()) t->text = TextAt(Time::unscaledTime() - shownAt_);
}

WR_COMPONENT(LoadingAnim, t) {
  t.field("str", &LoadingAnim::str);
  t.field("charsPerSecond", &LoadingAnim::charsPerSecond);
  t.field("dotPeriod", &LoadingAnim::dotPeriod);
  t.method("TextAt", &LoadingAnim::TextAt);
}
