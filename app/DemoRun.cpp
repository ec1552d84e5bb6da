#include "app/DemoRun.h"

#include <cstdio>
#include <iostream>
#include "app/DeepLinkHandoff.h"

#include "app/GameSetup.h"
#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "game/snake/SnakeController.h"
#include "game/snake/SnakeHeadMovement.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/DesktopShell.h"
#include "platform/ui/Button.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiDriver.h"

namespace wr {

namespace {

void StartGame(Engine& engine, const DemoOptions& options) {
  InstallServices(engine);
#if !defined(__EMSCRIPTEN__)
  ListenForDeepLinks(engine);  // a page gets its links through its address instead
#endif
  RegisterGameScenes(engine);
  for (const std::string& link : options.deepLinks) device::Services().SetLaunchUrl(link);
  if (!options.startScene.empty()) {
    const std::string& s = options.startScene;
    const bool byIndex = s.find_first_not_of("0123456789") == std::string::npos;
    if (byIndex ? engine.LoadSceneNow(std::stoi(s)) : engine.LoadSceneNow(s)) return;
    Log::Error("The scene '" + s + "' could not be loaded: " + engine.lastLoadError());
  }
  if (!engine.LoadSceneNow(0)) Log::Error("The boot scene could not be loaded: " + engine.lastLoadError());
}

// Plays the level game like a patient player: taps play, steers towards the next food ahead, and takes
// the next level when one is won. It drives the same widgets a finger would.
class DemoBot {
 public:
  // Taps a button; when a panel lies over it (an intro or a notice), taps what covers it instead.
  static bool Tap(const std::string& path) {
    std::string error;
    if (UiDriver::Click(path, error)) return true;
    // The covering object's path is cut out of the error text, so this marker must match the
    // wording of UiDriver::Click. From "is covered by 'Canvas/Help'" the next lines extract
    // Canvas/Help.
    const std::string marker = "is covered by '";
    size_t at = error.find(marker);
    if (at == std::string::npos) return false;
    std::string cover = error.substr(at + marker.size());
    cover = cover.substr(0, cover.find('\''));
    GameObject* panel = Engine::Current()->Find(cover);
    if (!panel) return false;
    // A panel that asks for a name gets one (the tap may land on one of its buttons, so the whole panel,
    // up to the child of the root, is searched for the field).
    GameObject* whole = panel;
    // For Canvas/Help/Card the climb moves from Card to Help and stops there, because Help's
    // parent, Canvas, has no parent of its own.
    while (whole->transform()->parent() && whole->transform()->parent()->parent())
      whole = whole->transform()->parent()->gameObject();
    for (InputField* field : whole->GetComponentsInChildren<InputField>())
      if (field->text().empty()) field->set_text("Demo" + std::to_string(1000 + Random::Range(0, 9000)));
    // True here means that a button on the cover was tapped, not the one asked for. The caller
    // gets to the wanted button on a later try, once the cover is gone.
    for (Button* b : panel->GetComponentsInChildren<Button>())
      if (b->interactable && UiDriver::Click(b->gameObject()->path(), error)) return true;
    return false;
  }

  void Step(Engine& engine) {
    double now = engine.time().unscaledTime;
    if (engine.activeScene().buildIndex != 1 || !UiHandler::_instance || !SnakeController::_instance) return;
    UiHandler& ui = *UiHandler::_instance;
    SnakeController& snake = *SnakeController::_instance;
    if (!snake.isStartGame && now - lastTap_ > 1.5) {
      lastTap_ = now;
      Tap("Canvas/MainMenu/PlayButton");
      return;
    }
    if (ui._gHelp && ui._gHelp->activeSelf() && now - lastTap_ > 1.0) {
      lastTap_ = now;
      Tap("Canvas/Help/Card/GotIt");
      return;
    }
    // An outcome page stays up a few seconds, as a player would look at it, then the bot goes on.
    GameObject* completePage = ui.Page(UiPageId::LevelComplete);
    GameObject* failPage = ui.Page(UiPageId::LevelFail);
    bool complete = completePage && completePage->activeInHierarchy();
    bool failed = failPage && failPage->activeInHierarchy();
    if (!complete && !failed) {
      pageSince_ = -1;
    } else if (pageSince_ < 0) {
      pageSince_ = now;
    } else if (now - pageSince_ > 3.0 && now - lastTap_ > 1.0) {
      lastTap_ = now;
      if (complete && !Tap("Canvas/LevelComplete/Panel/NextButton") &&
          !Tap("Canvas/LevelComplete/Panel/ChestButton"))
        UiHandler::_instance->Call_NextLevel();
      if (failed && !Tap("Canvas/LevelFail/Panel/RetryButton")) UiHandler::ReloadActiveScene();
      return;
    }
    if (complete || failed) return;
    Steer(engine, snake);
  }

 private:
  void Steer(Engine& engine, SnakeController& snake) {
    SnakeHeadMovement* head = snake.snakeHead.get();
    if (!head || !head->_joyStick) return;
    Vector3 h = head->transform()->position();
    // With no food in range `targetX` stays 0, so the snake is steered back to x = 0.
    float best = 1e9f, targetX = 0;
    for (GameObject* food : engine.FindGameObjectsWithTag("Food")) {
      Vector3 p = food->transform()->position();
      float ahead = p.z - h.z;
      // Only food between 1 and 16 units ahead on z counts, and the nearest wins. Food closer than
      // that is left alone.
      if (ahead > 1.0f && ahead < 16.0f && ahead < best) {
        best = ahead;
        targetX = p.x;
      }
    }
    float dx = targetX - h.x;
    // Offsets under 0.15 give no input, which avoids jitter around the target. An offset of 1
    // gives 0.6, and from about 1.67 on the stick is at its full value of 1.
    float input = std::abs(dx) < 0.15f ? 0.0f : Mathf::Clamp(dx * 0.6f, -1.0f, 1.0f);
    head->_joyStick->SetInput(input, 0);
  }
  double lastTap_ = -10;
  double pageSince_ = -1;
};

void Report(Engine& engine, double& nextReport) {
  if (engine.time().unscaledTime < nextReport) return;
  // Adding to the old mark, not to the current time, keeps the lines on a one-second grid. After a
  // long frame the missed lines follow on the next frames.
  nextReport += 1.0;
  std::string line = "demo: " + std::to_string(static_cast<int>(engine.time().unscaledTime)) + " s, scene '" +
                     engine.activeScene().name + "'";
  if (GameHandler::_instance && SnakeController::_instance) {
    // Indexed directly by m_GameState, so the order here must follow that enum's values.
    static const char* const kStates[] = {"playing", "paused", "level complete", "level failed"};
    line += ", level " + std::to_string(GameHandler::_instance->levelPlaced()) + ", " +
            std::to_string(SnakeController::_instance->chainLength()) + " parts, " +
            kStates[static_cast<int>(GameHandler::_instance->m_GameState)];
  }
  std::cout << line << std::endl;
}

}  // namespace

int RunWindowed(const DemoOptions& options) {
  // One fixed step per frame, paced to real time by the shell: runs are recorded as they are replayed.
#if defined(__EMSCRIPTEN__)
  // The page's frame loop outlives this call: the engine stays for the page's life.
  Engine& engine = *new Engine(std::make_unique<ManualClock>(Engine::kFixedDeltaTime));
#else
  Engine engine(std::make_unique<ManualClock>(Engine::kFixedDeltaTime));
#endif
  ShellOptions shell;
  shell.fixedStepFrames = true;
  shell.onStart = [&](Engine& e) { StartGame(e, options); };
  shell.screenshotPath = options.screenshotPath;
  shell.screenshotAt = options.screenshotPath.empty() ? -1 : options.screenshotAt;
  shell.quitAfter = options.duration > 0 ? options.duration : -1;
  shell.printFps = options.printFps;
  return RunDesktop(engine, shell);
}

int RunHeadlessDemo(const DemoOptions& options) {
  // Each frame counts as 1/60 s however long it takes, so the default 30 s are about 1800 frames
  // on any machine.
  Engine engine(std::make_unique<ManualClock>(1.0 / 60.0));
  bool started = false;
  const double length = options.duration > 0 ? options.duration : 30.0;
  DemoBot bot;
  double nextReport = 1.0;
  ShellOptions shell;
  shell.offscreen = true;
  shell.vsync = false;
  shell.audio = false;
  shell.screenshotPath = options.screenshotPath;
  shell.screenshotAt = options.screenshotPath.empty() ? -1 : options.screenshotAt;
  shell.quitAfter = length;
  shell.onStart = [&](Engine& e) {
    StartGame(e, options);
    started = true;
  };
  shell.onFrame = [&](Engine& e) {
    bot.Step(e);
    Report(e, nextReport);
  };
  if (RunDesktop(engine, shell) == 0) return 0;
  // No GL at all here: play on without drawing.
  if (!options.screenshotPath.empty())
    std::cout << "demo: no renderer available, no screenshot written" << std::endl;
  // RunDesktop may have failed before or after calling onStart. The flag keeps the services and
  // scenes from being set up a second time.
  if (!started) StartGame(engine, options);
  while (engine.time().unscaledTime < length) {
    engine.Frame();
    bot.Step(engine);
    Report(engine, nextReport);
  }
  return 0;
}

}  // namespace wr
