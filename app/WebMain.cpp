// The game in the browser. The page's data folder (/data) is read back from IndexedDB first, then the
// game starts on a canvas that fills the page, driven by the page's animation frames. With
// "?script=NAME" in the address (a file of assets/scenarios/, or a path) the scenario runner plays that
// script headless instead and prints its JSON lines to the console; "&seed=N" seeds it as --seed does.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/DemoRun.h"
#include "app/GameSetup.h"
#include "app/GameTypes.h"
#include "app/ScenarioRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/WebStorage.h"
#include "platform/device/ScriptedDeviceServices.h"
#include "platform/device/WebDeviceServices.h"
#include "platform/engine/Engine.h"

namespace {

// A query parameter of the page's address, "" when absent.
EM_JS(char*, WrQueryParameter, (const char* name), {
  const value = new URLSearchParams(self.location.search).get(UTF8ToString(name)) || "";
  const size = lengthBytesUTF8(value) + 1;
  const buffer = _malloc(size);
  stringToUTF8(value, buffer, size);
  return buffer;
});

std::string Query(const char* name) {
  char* value = WrQueryParameter(name);
  std::string text(value);
  std::free(value);
  return text;
}

EM_JS(void, WrScenarioDone, (int exitCode), {
  console.log("scenario exit " + exitCode);
  if (self.wrScenarioDone) self.wrScenarioDone(exitCode);
});

void RunScenario(const std::string& name, const std::string& seed) {
  std::string file = name;
  if (file.find('/') == std::string::npos) file = (wr::Paths::AssetsDir() / "scenarios" / name).string();
  wr::StartOptions options;
  options.dataDir = "/data";
  if (!seed.empty()) options.seed = static_cast<unsigned>(std::strtoul(seed.c_str(), nullptr, 10));
  std::optional<wr::Log::Capture> startup;
  startup.emplace();
  options.logToConsole = true;
  wr::OpenServices(options);
  wr::device::SetServices(std::make_unique<wr::device::ScriptedDeviceServices>());
  auto* engine = new wr::Engine(std::make_unique<wr::ManualClock>(1.0 / 60.0));
  wr::InstallServices(*engine);
  wr::RegisterGameScenes(*engine);
  wr::ScenarioRunner runner(*engine, std::cout);
  runner.AddStartupLines(startup->lines());
  startup.reset();
  wr::Log::SetConsole(false);
  const int exitCode = runner.RunFile(file).exitCode;
  std::cout.flush();
  WrScenarioDone(exitCode);
}

void Start() {
  const std::string script = Query("script");
  if (!script.empty()) return RunScenario(script, Query("seed"));
  wr::StartOptions options;
  options.dataDir = "/data";
  options.logToConsole = true;
  wr::OpenServices(options);
  wr::device::SetServices(std::make_unique<wr::device::WebDeviceServices>());
  // The page's frame loop outlives this call (see RunDesktop).
  static wr::DemoOptions demo;
  wr::RunWindowed(demo);
}

}  // namespace

int main() {
  RegisterGameTypes();
  wr::WebStorage::Mount("/data", [] { Start(); });
  return 0;
}
