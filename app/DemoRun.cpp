#include "app/DemoRun.h"

#include <cstdlib>
#include <iostream>

#include "app/GameSetup.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace wr {

bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

int RunWindowed(const DemoOptions& options) {
  return RunHeadlessDemo(options);
}

int RunHeadlessDemo(const DemoOptions& options) {
  Engine engine(std::make_unique<ManualClock>(1.0 / 60.0));
  InstallServices(engine);
  RegisterGameScenes(engine);
  if (engine.sceneCount() == 0) {
    Log::Error("No scenes found under the assets folder");
    return 1;
  }
  engine.LoadSceneNow(0);
  double length = options.duration > 0 ? options.duration : 20.0;
  for (double t = 0; t < length; t += 1.0) {
    engine.RunFor(1.0);
    std::cout << "demo: " << static_cast<int>(t + 1) << " s, scene '" << engine.activeScene().name << "', "
              << engine.objects().size() << " objects" << std::endl;
  }
  return 0;
}

}  // namespace wr
