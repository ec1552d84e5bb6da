// Scenario steps that drive other layers: tapping widgets, the joystick, and the network stand-in.
#include <algorithm>
#include <cctype>

#include "app/RunnerTargets.h"
#include "app/ScenarioRunner.h"
#include "platform/ads/AdSdk.h"
#include "platform/base/Config.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScriptHooks.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiEventSystem.h"

namespace wr {
namespace {

using Json = nlohmann::json;

// Taps the widget as a finger does, through the input layer (so a recorded run keeps the tap), and runs
// the frame that reads it: the tap has taken effect when the step ends.
std::string Click(const Json& arg) {
  if (!arg.is_string()) return "\"click\" takes the object path of a button";
  Engine* engine = Engine::Current();
  if (!engine) return "no engine is running";
  std::string error;
  if (!UiDriver::Tap(arg.get<std::string>(), error)) return error;
  engine->RunFrames(1);
  return "";
}

// Holds the stick as a thumb does, through the input layer: the finger goes down on the stick's area
// (a frame), moves to the deflection and stays there (a frame); [0, 0] lifts it (a frame).
std::string Joystick(const Json& arg) {
  if (!arg.is_array() || arg.size() != 2 || !arg[0].is_number() || !arg[1].is_number())
    return "\"joystick\" takes [horizontal, vertical] in -1..1";
  Engine* engine = Engine::Current();
  auto* stick = engine ? engine->FindObjectOfType<FloatingJoystick>(true) : nullptr;
  if (!stick) return "there is no joystick in this scene";
  const float h = std::clamp(arg[0].get<float>(), -1.0f, 1.0f),
              v = std::clamp(arg[1].get<float>(), -1.0f, 1.0f);
  if (h == 0 && v == 0) {
    if (stick->isHeld()) {
      InputFeed::PointerUp();
      engine->RunFrames(1);
    }
    return "";
  }
  if (!stick->isHeld()) {
    Vector2 at;
    if (!UiDriver::ScreenCentre(stick->gameObject()->path(), at)) return "the joystick is hidden";
    Component* reached = nullptr;
    UiEventSystem::Get().HandlerAt(at, &reached);
    if (reached != stick) return "the joystick cannot be reached at its centre";
    UiDriver::PointerDown(at);
    engine->RunFrames(1);
    if (!stick->isHeld()) return "the joystick did not take the finger";
  }
  UiDriver::PointerMove(stick->FingerFor(h, v));
  engine->RunFrames(1);
  return "";
}

// Types text as a keyboard does: for each character its key goes down (letters and digits) with the
// character as typed text, one frame, then the key goes up, one frame.
std::string Type(const Json& arg) {
  if (!arg.is_string() || arg.get<std::string>().empty() || arg.get<std::string>().size() > 200)
    return "\"type\" takes a text of 1 to 200 characters";
  Engine* engine = Engine::Current();
  if (!engine) return "no engine is running";
  for (const char c : arg.get<std::string>()) {
    const KeyCode key =
        std::isalnum(static_cast<unsigned char>(c)) ? KeyFromName(std::string(1, c)) : KeyCode::None;
    if (key != KeyCode::None) InputFeed::KeyDown(key);
    InputFeed::Text(std::string(1, c));
    engine->RunFrames(1);
    if (key != KeyCode::None) InputFeed::KeyUp(key);
    engine->RunFrames(1);
  }
  return "";
}

std::string DevKeys(const Json& on) {
  if (!on.is_boolean()) return "\"dev_keys\" takes true or false";
  InputFeed::EnableDeveloperKeys(on.get<bool>());
  return "";
}

std::string Network(const Json& on) {
  // Checked first because get<bool>() throws on other types; 1 or "true" gets this message
  // instead.
  if (!on.is_boolean()) return "\"network\" takes true or false";
  net::Http().SetNetworkAvailable(on.get<bool>());
  return "";
}

// Snapshot key "settings": [KEY, ...] gives each setting's value in force (null when unset). Keys, secrets
// and tokens (a last part ending in "key", "secret", "token" or "password") read as "(secret)" when set.
Json Settings(const Json& keys, std::string& error) {
  if (!keys.is_array() ||
      !std::all_of(keys.begin(), keys.end(), [](const Json& k) { return k.is_string(); })) {
    error = "\"settings\" takes a list of setting keys";
    return nullptr;
  }
  Json out = Json::object();
  for (const Json& k : keys) {
    const std::string key = k.get<std::string>();
    const Json* value = Config::Find(key);
    std::string last = key.substr(key.rfind('.') == std::string::npos ? 0 : key.rfind('.') + 1);
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
    bool secret = false;
    for (const char* end : {"key", "secret", "token", "password"})
      secret |= last.size() >= std::char_traits<char>::length(end) && last.ends_with(end);
    out[key] = !value ? Json() : secret ? Json("(secret)") : *value;
  }
  return out;
}

}  // namespace

void RegisterScriptSteps() {
  RegisterCashoutSteps();
  ScriptHooks::Register("type", Type);
  ScriptHooks::RegisterSetting("dev_keys", DevKeys);
  ScriptHooks::Register("click", Click);
  ScriptHooks::Register("joystick", Joystick);
  ScriptHooks::Register("network", Network);
  ScriptHooks::RegisterSnapshot("settings", Settings);
  ads::RegisterAdsScriptStep();
  RegisterRunnerTargets();
}

}  // namespace wr
