// bonus_shots MODE FILE [LEVEL]: the README's pictures of the bonus game, rendered offscreen at phone size.
//   play  level 7 a moment into the dig (the cutter's circle, balls on their way down)
//   win   level 1 dug through, the win panel up
//   end   the same dig a second before the win panel: the balls in (or beside) the finish box
//   shop  the ball shop with some money and one skin bought
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "app/GameTypes.h"
#include "game/bonus/BonusDigCheck.h"
#include "game/bonus/BonusPages.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/render/DesktopShell.h"

using namespace wr;

namespace {

int g_level = 0;  // a level other than the mode's own

void Prefs(const std::string& mode) {
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt("Sound", 0);
  if (mode == "play") PlayerPrefs::SetInt("LastLevel", 7);
  if (mode == "shop") {
    PlayerPrefs::SetInt("LastLevel", 4);
    PlayerPrefs::SetInt("Money", 1200);
    PlayerPrefs::SetInt("pillIsUnlocked", 1);
    PlayerPrefs::SetString("Selected", "pill");
  }
  if (g_level > 0) PlayerPrefs::SetInt("LastLevel", g_level);
}

std::unique_ptr<Engine> MakeEngine() {
  auto engine = std::make_unique<Engine>(std::make_unique<ManualClock>(1.0 / 60.0));
  RegisterGameScenes(*engine);
  return engine;
}

// When the win panel is up, found by playing the same run headless first (the runs are deterministic).
double WinTime() {
  Prefs("win");
  auto engine = MakeEngine();
  if (!engine->LoadSceneNow(2)) return 8;
  engine->Frame();
  const BonusDigResult r = BonusDigCheck::Run(*engine, 60);
  return r.won ? r.seconds : 8;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bonus_shots play|win|end|shop FILE [LEVEL]\n");
    return 2;
  }
  const std::string mode = argv[1];
  if (argc > 3) g_level = std::atoi(argv[3]);
  Log::SetConsole(false);
  RegisterGameTypes();
  const double winAt = mode == "win" || mode == "end" ? WinTime() : 0;
  Prefs(mode);
  auto engine = MakeEngine();
  BonusDigDriver finger;
  ShellOptions shell;
  shell.offscreen = true;
  shell.vsync = false;
  shell.audio = false;
  shell.screenshotPath = argv[2];
  shell.screenshotAt = mode == "play" ? 1.6 : mode == "win" ? winAt + 1.2 : mode == "end" ? winAt - 1.0 : 0.6;
  shell.quitAfterScreenshot = true;
  shell.quitAfter = shell.screenshotAt + 5;
  shell.onStart = [&](Engine& e) {
    e.LoadSceneNow(2);
    e.Frame();
    if (mode != "shop") finger.Begin(e);
    if (mode == "shop" && BonusPages::instance) BonusPages::instance->ShowShop();
  };
  shell.onFrame = [&](Engine& e) {
    if (mode != "shop") finger.Step(e);
  };
  return RunDesktop(*engine, shell);
}
