#pragma once
// The two interactive ways to run the game: in a window, and the headless demo (a bot plays a level and the
// progress is printed) for machines without a display.
#include <string>
#include <vector>

namespace wr {

struct DemoOptions {
  std::string screenshotPath;  // empty: none
  double screenshotAt = 3.0;   // game seconds
  double duration = 0;         // 0: until closed (window) / the demo's own length (headless)
  std::vector<std::string> deepLinks;
  std::string startScene;  // a scene name or build index to start in instead of the boot scene
  bool printFps = false;   // window: print the frame rate once a second and its mean at the end
};

int RunWindowed(const DemoOptions& options);
int RunHeadlessDemo(const DemoOptions& options);

}  // namespace wr
