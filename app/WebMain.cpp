// The game in the browser. The page's data folder (/data) is read back from IndexedDB first, then the
// game starts on a canvas that fills the page, driven by the page's animation frames. With
// "?script=NAME" in the address (a file of assets/scenarios/, or a path) the scenario runner plays that
// script headless instead and prints its JSON lines to the console; "&seed=N" seeds it as --seed does.
// "?fps=1" prints the frame rate and each frame's work once a second, as --print-fps does.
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
#include "game/flow/GameHandler.h"
#include "game/flow/UiHandler.h"
#include "game/snake/SnakeController.h"
#include "game/snake/SnakeHeadMovement.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Prefs.h"
#include "platform/base/WebStorage.h"
#include "platform/device/ScriptedDeviceServices.h"
#include "platform/device/WebDeviceServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiEventSystem.h"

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
  // A script's steps go by game time: a level's start does not wait for the network.
  wr::Config::Set("runs.playHoldSeconds", 0);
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
  demo.printFps = Query("fps") == "1";  // the frame rate and the frame's work once a second, in the console
  wr::RunWindowed(demo);
}

}  // namespace

// What the page tells a driver of the browser (the browser test) about the running game, as JSON: where a
// widget is (drawable pixels, bottom-left origin, with the drawable size), and the level's state with the
// snake's head and the nearest food ahead, so a finger can be moved the way a player looks at the screen.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* wr_widget_centre(const char* path) {
  static std::string answer;
  wr::Vector2 centre;
  if (!wr::UiDriver::ScreenCentre(path, centre)) return "null";
  answer = "{\"x\":" + std::to_string(centre.x) + ",\"y\":" + std::to_string(centre.y) + "}";
  return answer.c_str();
}

// Where a finger taps to press the button at `path`: its centre, or, when a panel lies over it (an intro,
// a notice), the centre of that panel's first button that takes the tap. "null" when neither is there.
EMSCRIPTEN_KEEPALIVE const char* wr_tap_point(const char* path) {
  static std::string answer;
  wr::Engine* engine = wr::Engine::Current();
  wr::Vector2 at;
  if (!engine || !wr::UiDriver::ScreenCentre(path, at)) return "null";
  wr::Component* reached = nullptr;
  wr::UiEventSystem::Get().HandlerAt(at, &reached);
  wr::GameObject* target = engine->Find(path);
  if (!reached || reached->gameObject() != target) {
    wr::Graphic* top = wr::UiEventSystem::Get().RaycastGraphic(at);
    wr::GameObject* panel = top ? top->gameObject() : nullptr;
    target = nullptr;
    // A panel that asks for a text (a name) gets it typed first: its empty field is the tap point then.
    for (wr::GameObject* p = panel; p && !target;
         p = p->transform()->parent() ? p->transform()->parent()->gameObject() : nullptr) {
      for (wr::InputField* f : p->GetComponentsInChildren<wr::InputField>()) {
        wr::Vector2 c;
        if (!f->text().empty() || !wr::UiDriver::ScreenCentre(f->gameObject()->path(), c)) continue;
        target = f->gameObject();
        at = c;
        break;
      }
      if (p->transform()->parent() && !p->transform()->parent()->parent()) break;  // up to the root's child
    }
    for (wr::GameObject* p = panel; p && !target;
         p = p->transform()->parent() ? p->transform()->parent()->gameObject() : nullptr) {
      for (wr::Button* b : p->GetComponentsInChildren<wr::Button>()) {
        wr::Vector2 c;
        wr::Component* hit = nullptr;
        if (!b->IsInteractable() || !wr::UiDriver::ScreenCentre(b->gameObject()->path(), c)) continue;
        wr::UiEventSystem::Get().HandlerAt(c, &hit);
        if (hit && hit->gameObject() == b->gameObject()) {
          target = b->gameObject();
          at = c;
          break;
        }
      }
    }
    if (!target) return "null";
  }
  answer = "{\"x\":" + std::to_string(at.x) + ",\"y\":" + std::to_string(at.y) + ",\"path\":\"" +
           target->path() + "\",\"field\":" + (target->GetComponent<wr::InputField>() ? "true" : "false") +
           "}";
  return answer.c_str();
}

// The preference writes committed so far and those the data folder's last copy to IndexedDB holds.
EMSCRIPTEN_KEEPALIVE const char* wr_storage_state() {
  static std::string answer;
  answer = "{\"committed\":" + std::to_string(wr::PlayerPrefs::CommittedWrites()) +
           ",\"persisted\":" + std::to_string(wr::WebStorage::PersistedWrites()) + "}";
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* wr_level_state() {
  static std::string answer;
  wr::Engine* engine = wr::Engine::Current();
  if (!engine) return "null";
  std::string json = "{\"scene\":" + std::to_string(engine->activeScene().buildIndex);
  if (GameHandler::_instance) {
    json += ",\"level\":" + std::to_string(GameHandler::_instance->levelPlaced()) +
            ",\"state\":" + std::to_string(static_cast<int>(GameHandler::_instance->m_GameState));
  }
  if (UiHandler::_instance) {
    UiHandler& ui0 = *UiHandler::_instance;
    UiHandler* ui = &ui0;
    const wr::GameObject* complete = UiHandler::Find(UiPageId::LevelComplete);
    const wr::GameObject* failed = UiHandler::Find(UiPageId::LevelFail);
    json += std::string(",\"complete\":") + (complete && complete->activeInHierarchy() ? "true" : "false");
    json += std::string(",\"failed\":") + (failed && failed->activeInHierarchy() ? "true" : "false");
    json += std::string(",\"help\":") + (ui->_gHelp && ui->_gHelp->activeSelf() ? "true" : "false");
  }
  if (SnakeController::_instance) {
    SnakeController* snake = &*SnakeController::_instance;
    json += std::string(",\"started\":") + (snake->isStartGame ? "true" : "false");
    if (auto* head = snake->snakeHead.get()) {
      const wr::Vector3 h = head->transform()->position();
      float best = 1e9f, targetX = h.x;
      for (wr::GameObject* food : engine->FindGameObjectsWithTag("Food")) {
        const wr::Vector3 p = food->transform()->position();
        const float ahead = p.z - h.z;
        if (ahead > 1.0f && ahead < 16.0f && ahead < best) {
          best = ahead;
          targetX = p.x;
        }
      }
      json += ",\"headX\":" + std::to_string(h.x) + ",\"headZ\":" + std::to_string(h.z) +
              ",\"targetX\":" + std::to_string(targetX);
    }
  }
  answer = json + "}";
  return answer.c_str();
}
}

int main() {
  RegisterGameTypes();
  wr::WebStorage::Mount("/data", [] { Start(); });
  return 0;
}
