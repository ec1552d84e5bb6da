// Writes a screenshot of the game with a menu panel open, for the README:
//   wrigglo-panelshot --data-dir DIR --open OnlineController/WheelPage --call
//   "FortuneWheel.GameController:TurnWheel"
//                     --at 8 --screenshot docs/screenshots/wheel.png
// The game boots as usual (offscreen, on the fixed headless clock); one second in, the start panels are
// closed, the panel is shown and the calls are made, in order. The phone's services are the recording
// stand-in, so no browser opens and nothing is shared.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Selector.h"
#include "platform/render/DesktopShell.h"

namespace {

void Call(wr::Engine& engine, const std::string& spec) {
  // "Selector:Method" or "Selector:Method:[json args]"
  const size_t colon = spec.find(':');
  if (colon == std::string::npos) {
    std::cerr << "panelshot: --call takes SELECTOR:METHOD[:ARGS]" << std::endl;
    return;
  }
  const std::string selector = spec.substr(0, colon);
  std::string method = spec.substr(colon + 1);
  nlohmann::json args = nlohmann::json::array();
  if (const size_t more = method.find(':'); more != std::string::npos) {
    args = nlohmann::json::parse(method.substr(more + 1), nullptr, false);
    method = method.substr(0, more);
  }
  std::string error;
  wr::Selection s = wr::ResolveSelector(engine, selector, error);
  if (s.ok()) wr::CallSelected(s, method, args, error);
  if (!error.empty()) std::cerr << "panelshot: " << spec << ": " << error << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  RegisterGameTypes();
  CLI::App cli{"Screenshot of a menu panel"};
  std::string dataDir, screenshot, open;
  std::vector<std::string> calls;
  double at = 4.0;
  cli.add_option("--data-dir", dataDir, "Keep the saves here");
  cli.add_option("--screenshot", screenshot, "The PNG file to write")->required();
  cli.add_option("--at", at, "Game second of the shot");
  cli.add_option("--open", open, "Object path of the panel to show");
  cli.add_option("--call", calls, "SELECTOR:METHOD[:JSON ARGS], made after the panel is shown");
  CLI11_PARSE(cli, argc, argv);

  wr::OpenServices({.dataDir = dataDir, .seed = 7u, .logToConsole = false});
  wr::device::SetServices(std::make_unique<wr::device::RecordingDeviceServices>());
  wr::Engine engine(std::make_unique<wr::ManualClock>(1.0 / 60.0));
  bool acted = false;
  wr::ShellOptions shell;
  shell.offscreen = true;
  shell.vsync = false;
  shell.audio = false;
  shell.screenshotPath = screenshot;
  shell.screenshotAt = at;
  shell.quitAfter = at + 0.1;
  shell.onStart = [](wr::Engine& e) {
    wr::InstallServices(e);
    wr::RegisterGameScenes(e);
    if (!e.LoadSceneNow(0)) wr::Log::Error("The boot scene could not be loaded: " + e.lastLoadError());
  };
  shell.onFrame = [&](wr::Engine& e) {
    if (acted || e.time().unscaledTime < 1.0) return;
    acted = true;
    for (const char* intro : {"EarnSatPanel", "TutorialPanel", "UserNamePanel", "TournamentTutorial"})
      Call(e, std::string("PlayfabGameController:HidePanel:[\"OnlineController/") + intro + "\"]");
    if (!open.empty()) Call(e, "PlayfabGameController:OpenPanel:[\"" + open + "\"]");
    for (const std::string& c : calls) Call(e, c);
  };
  return wr::RunDesktop(engine, shell);
}
