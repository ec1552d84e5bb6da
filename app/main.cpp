// wrigglo: the game. A window where a display exists; otherwise the headless demo. With --script, a
// scenario run that prints JSON lines (README: "Scenario scripts").
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/DeepLinkHandoff.h"
#include "app/DemoRun.h"
#include "app/GameSetup.h"
#include "app/GameTypes.h"
#include "app/ScenarioRunner.h"
#include "app/ScreenshotStep.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/device/ScriptedDeviceServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/render/DesktopShell.h"

int main(int argc, char** argv) {
  RegisterGameTypes();
  CLI::App cli{"Wrigglo 3D"};
  bool headless = false, render = false;
  std::string script, dataDir, screenshot;
  double screenshotAt = 3.0, duration = 0;
  unsigned seed = 0;
  std::vector<std::string> deepLinks;
  cli.add_flag("--headless", headless, "Run without a window");
  cli.add_option("--script", script, "Run a scenario script (with --headless) and print JSON lines");
  cli.add_flag("--render", render, "With --script: draw offscreen so that \"screenshot\" steps work");
  cli.add_option("--data-dir", dataDir, "Where prefs, logs and saved files are kept");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random generator");
  cli.add_option("--screenshot", screenshot, "Write a frame to this PNG file");
  cli.add_option("--at", screenshotAt, "Game second at which --screenshot is taken");
  cli.add_option("--duration", duration, "Quit after this many seconds (0: play until closed / demo length)");
  cli.add_option("--deeplink", deepLinks,
                 "Open the game through this link: a game already running on the data folder takes it and "
                 "this start ends; otherwise the game starts with it");
  std::string startScene;
  cli.add_option("--scene", startScene,
                 "Start in this scene (a name such as \"StartMenu\", or a build index)");
  bool devKeys = false;
  cli.add_flag(
      "--dev-keys", devKeys,
      "Developer keys: L shrinks the snake, C opens the chest page, U the upgrade page, F adds a part "
      "to a prototype mover (never while a text field has the focus)");
  bool printFps = false;
  cli.add_flag("--print-fps", printFps,
               "In a window: print the frame rate once a second and its mean at the end");
  CLI11_PARSE(cli, argc, argv);
  wr::InputFeed::EnableDeveloperKeys(devKeys);

  // The link scheme's handler starts the game with the link: a running game takes it as a deep link.
  if (!deepLinks.empty()) {
    if (!dataDir.empty()) wr::Paths::SetDataDir(dataDir);
    if (wr::HandLinkToRunningGame(deepLinks.back())) {
      std::cout << "The link was handed to the running game." << std::endl;
      return 0;
    }
  }

  wr::StartOptions options;
  options.dataDir = dataDir;
  if (*seedOpt) options.seed = seed;
  // A script run prints JSON lines on stdout; start-up lines (a corrupt, locked or read-only store)
  // still go to stderr, and are handed to the runner so that they are in its output too.
  std::optional<wr::Log::Capture> startup;
  if (!script.empty()) startup.emplace();
  options.logToConsole = true;
  wr::OpenServices(options);

  if (!script.empty()) {
    // Scenario runs record what the phone's services are asked to do instead of doing it.
    wr::device::SetServices(std::make_unique<wr::device::ScriptedDeviceServices>());
    if (!deepLinks.empty()) wr::device::Services().SetLaunchUrl(deepLinks.back());
    wr::Engine engine(std::make_unique<wr::ManualClock>(1.0 / 60.0));
    // A script's steps go by game time: a level's start does not wait for the network.
    wr::Config::Set("runs.playHoldSeconds", 0);
    wr::InstallServices(engine);
    wr::ListenForDeepLinks(engine);
    wr::RegisterGameScenes(engine);
    wr::ScenarioRunner runner(engine, std::cout);
    if (std::string error; render && !wr::EnableScriptScreenshots(error)) {
      std::cerr << "--render: " << error << std::endl;
      return 1;
    }
    runner.AddStartupLines(startup->lines());
    startup.reset();
    wr::Log::SetConsole(false);
    return runner.RunFile(script).exitCode;
  }

  wr::DemoOptions demo;
  demo.screenshotPath = screenshot;
  demo.screenshotAt = screenshotAt;
  demo.duration = duration;
  demo.deepLinks = deepLinks;
  demo.startScene = startScene;
  demo.printFps = printFps;
  if (!headless && wr::DisplayAvailable()) return wr::RunWindowed(demo);
  if (!headless)
    std::cout << "No display found: running the headless demo (a scripted play-through, progress below)."
              << std::endl;
  return wr::RunHeadlessDemo(demo);
}
