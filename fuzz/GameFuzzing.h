#pragma once
// One-time set-up of the targets that load game data: quiet console, the shipped assets (inputs name real
// templates and scenes), every component type registered.
#include "app/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace wr::fuzzing {
inline void SetUpGame() {
  Log::SetConsole(false);
  Paths::SetAssetsDir(WRIGGLO_SOURCE_DIR "/assets");
  RegisterGameTypes();
}
}  // namespace wr::fuzzing
