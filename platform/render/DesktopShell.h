#pragma once
// The desktop shell: a window (or an offscreen surface) with the renderer and the sound device plugged
// into an engine, input from SDL fed to the engine, and the frame loop.
//
//   wr::Engine engine(std::make_unique<wr::SteadyClock>());   // a ManualClock for reproducible offscreen
//   runs
//   ... register and load scenes ...
//   wr::ShellOptions options;
//   options.offscreen = !wr::DisplayAvailable();
//   options.screenshotPath = "/tmp/shot.png";
//   options.screenshotAt = 2.0;
//   return wr::RunDesktop(engine, options);
#include <functional>
#include <string>

namespace wr {

class Engine;

struct ShellOptions {
  int width = 540;  // window size in points (portrait phone shape)
  int height = 960;
  std::string title = "Wrigglo 3D";
  bool resizable = true;
  // Render without a window (SDL's offscreen driver): no input, no vsync, frames as fast as they draw.
  bool offscreen = false;
  bool vsync = true;
  int maxFps = 60;    // windowed: frames are paced to this when vsync does not hold them back
  bool audio = true;  // open the sound device (falls back to silence when there is none)
  // Writes the frame drawn once the engine's real time reaches screenshotAt seconds (< 0: never).
  std::string screenshotPath;
  double screenshotAt = -1;
  // Ends the loop after this many seconds of the engine's real time (< 0: run until closed or Quit).
  double quitAfter = -1;
  // Quits right after the screenshot was written.
  bool quitAfterScreenshot = false;
  // Windowed: prints the frame rate once a second ("fps 59.8 (draw 7.1 ms)") and its mean over the run at
  // the end ("fps mean 59.6 over 1192 frames at 540x960, quality Low").
  bool printFps = false;
  // Windowed: every frame advances the game by exactly one fixed step (give the engine a ManualClock of
  // Engine::kFixedDeltaTime): frames run as real time calls for them, those that catch up undrawn, so a
  // recorded run replays exactly. A backlog of more than a few frames is dropped (the game slows down).
  bool fixedStepFrames = false;
  // Called once the window (and so the screen size) exists, before the first frame: load the first scene
  // here so that it is laid out at the real size from the start.
  std::function<void(Engine&)> onStart;
  // Called after every frame.
  std::function<void(Engine&)> onFrame;
};

// True when a window can be opened here (a display server is reachable and the video driver is not
// forced to offscreen or dummy).
bool DisplayAvailable();

// Runs the engine until the window closes, Engine::Quit, or quitAfter. Returns 0, or 1 with an error line
// in the log when no window or GL context could be made or the screenshot could not be written.
// In the browser the page's animation frames run the loop: once the canvas and GL context are there this
// call hands control to the page and never returns, so `engine` and whatever the callbacks use must
// outlive main (allocate them on the heap).
int RunDesktop(Engine& engine, const ShellOptions& options);

}  // namespace wr
