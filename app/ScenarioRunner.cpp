/*
 * Plays a JSON script against the engine and writes what happens as one JSON object per line. Run
 * applies prefs, data files, frame rate and hooked settings before it loads the start scene, so
 * that scene objects find them in place as they start, then hands the steps one by one to RunStep.
 * Step handlers report failure as a text, where empty means success, and Run turns the first such
 * text into an error line and stops. Exit code 0 means the whole script passed, 1 that it could
 * not be opened or set up, 2 that a step failed.
 */
#include "app/ScenarioRunner.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>

#include "app/EndlessSteps.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ReflectionCodecs.h"
#include "platform/engine/ScriptHooks.h"
#include "platform/engine/Selector.h"
#include "platform/net/HttpClient.h"

namespace wr {

using Json = nlohmann::json;

namespace {
std::string StepName(const Json& step) {
  if (step.is_object() && step.size() == 1) return step.begin().key();
  return "?";
}

Json PrefValue(const std::string& key) {
  // Asking for the stored kind first lets a missing key show as null, which a typed getter's
  // default could not be told apart from a stored value.
  auto kind = PlayerPrefs::KindOf(key);
  if (!kind) return nullptr;
  switch (*kind) {
    case PlayerPrefs::Kind::Int:
      return PlayerPrefs::GetInt(key);
    case PlayerPrefs::Kind::Float:
      return PlayerPrefs::GetFloat(key);
    case PlayerPrefs::Kind::String:
      return PlayerPrefs::GetString(key);
  }
  return nullptr;
}

bool ReadVec2(const Json& j, Vector2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

// As in ReadVec2, out is written only after each element has been checked, so a refused value
// leaves the caller's default in place.
bool ReadVec3(const Json& j, Vector3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const Json& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

// A path inside the assets folder: relative, without "..".
bool IsAssetPath(const std::string& text) {
  const std::filesystem::path path(text);
  // The backslash is refused because on POSIX it is an ordinary file name character, so the loop
  // below would not see "..\x" as two parts.
  if (text.empty() || path.has_root_path() || text.find('\\') != std::string::npos) return false;
  // A ".." part is refused even in "a/../b", which would end up inside the folder again; "a..b" is
  // a plain name and passes.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

// E-mail addresses in snapshot values keep their first letter and their domain ("j***@example.com"): a
// run's output goes into logs and test reports.
void MaskEmails(Json& value) {
  static const std::regex kEmail(R"(([A-Za-z0-9])[A-Za-z0-9._%+-]*@([A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+))");
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text.find('@') != std::string::npos) value = std::regex_replace(text, kEmail, "$1***@$2");
  } else if (value.is_structured()) {
    for (Json& item : value) MaskEmails(item);
  }
}
}  // namespace

void ScenarioRunner::Print(Json line) {
  // A line that brings its own "t" keeps it, as log lines do with the time they were logged at.
  // Otherwise the engine time is rounded to milliseconds, 1.23456 to 1.235.
  if (!line.contains("t")) line["t"] = std::round(engine_.time().time * 1000.0) / 1000.0;
  out_ << line.dump() << "\n";
  out_.flush();
}

void ScenarioRunner::Advance(double seconds) {
  if (seconds <= 0) return;
  // Rounds to the nearest whole frame but runs at least one for a positive time: at 60 fps, 0.5
  // seconds are 30 frames, while 0.001 seconds round to 0 and become 1.
  int frames = static_cast<int>(std::llround(seconds * fps_));
  engine_.RunFrames(std::max(1, frames));
}

ScenarioResult ScenarioRunner::RunFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Print({{"kind", "error"}, {"step", nullptr}, {"text", "cannot open script " + path}});
    return {false, 1, 0};
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions turned off, a syntax error comes back as a discarded value, which the check
  // below treats like a script that is not an object.
  Json script = Json::parse(ss.str(), nullptr, false);
  if (script.is_discarded() || !script.is_object()) {
    Print({{"kind", "error"}, {"step", nullptr}, {"text", path + " is not a JSON object"}});
    return {false, 1, 0};
  }
  return Run(script);
}

ScenarioResult ScenarioRunner::Run(const Json& script) {
  ScenarioResult result;
  // Answers of the title server (and the other loopback services) land in the frame after their
  // request, whatever the machine's load, so a script plays the same way every time.
  net::Http().SetAnswerWait(std::chrono::milliseconds(2000));
  // Its destructor puts the wait back to zero on every way out of Run, an exception included.
  struct ResetWait {
    ~ResetWait() { net::Http().SetAnswerWait(std::chrono::milliseconds(0)); }
  } resetWait;
  int errorLines = 0;
  auto printLine = [&](const LogLine& l) {
    if (l.level == LogLevel::Error) ++errorLines;
    Print({{"t", std::round(l.time * 1000.0) / 1000.0},
           {"kind", "log"},
           {"level", ToString(l.level)},
           {"text", l.text}});
  };
  // Lines collected before this run are printed ahead of the live ones and then cleared, so that a
  // second Run does not print them again. Errors among them count too.
  for (const LogLine& l : startupLines_) printLine(l);
  startupLines_.clear();
  int listener = Log::AddListener(printLine);
  int sceneListener = engine_.AddSceneLoadedListener([&](Scene s, LoadSceneMode) {
    Print({{"kind", "scene"}, {"index", s.buildIndex}, {"name", s.name}});
  });
  // Every return below goes through here. The listeners hold references to locals of Run, so they
  // must be removed before it returns. The end line is printed after that, which keeps log and
  // scene lines from following it.
  auto finish = [&](bool ok, int code) {
    Log::RemoveListener(listener);
    engine_.RemoveSceneLoadedListener(sceneListener);
    Print({{"kind", "end"}, {"ok", ok}, {"frames", engine_.time().frameCount}, {"errors", errorLines}});
    result.ok = ok;
    result.exitCode = code;
    result.errorLines = errorLines;
    return result;
  };

  // Prefs before anything starts.
  if (script.contains("prefs")) {
    const Json& prefs = script["prefs"];
    if (!prefs.is_object()) {
      Print({{"kind", "error"}, {"step", "prefs"}, {"text", "\"prefs\" must be an object of key: value"}});
      return finish(false, 1);
    }
    for (auto it = prefs.begin(); it != prefs.end(); ++it) {
      const Json& v = it.value();
      // Integers are tested first because is_number is true for them as well: 3 is stored as an
      // int, 3.0 as a float. An integer that does not fit an int is refused, not wrapped. Keys
      // written before a refused one stay written.
      if (v.is_number_integer()) {
        const std::optional<int> i = detail::IntegerIn<int>(v);
        if (!i) {
          Print({{"kind", "error"},
                 {"step", "prefs"},
                 {"text", "pref '" + it.key() + "': " + detail::IntegerRangeError<int>(v)}});
          return finish(false, 1);
        }
        PlayerPrefs::SetInt(it.key(), *i);
      } else if (v.is_number()) {
        PlayerPrefs::SetFloat(it.key(), v.get<float>());
      } else if (v.is_string()) {
        PlayerPrefs::SetString(it.key(), v.get<std::string>());
      } else if (v.is_null()) {
        PlayerPrefs::DeleteKey(it.key());
      } else {
        Print({{"kind", "error"},
               {"step", "prefs"},
               {"text", "pref '" + it.key() + "' must be a number or a text"}});
        return finish(false, 1);
      }
    }
  }
  // Files of the data directory before anything starts.
  if (script.contains("files"))
    if (std::string error = WriteScriptFiles(script["files"]); !error.empty()) {
      Print({{"kind", "error"}, {"step", "files"}, {"text", error}});
      return finish(false, 1);
    }
  if (script.contains("fps")) {
    if (!script["fps"].is_number() || script["fps"].get<double>() <= 0) {
      Print({{"kind", "error"}, {"step", "fps"}, {"text", "\"fps\" must be a positive number"}});
      return finish(false, 1);
    }
    fps_ = script["fps"].get<double>();
  }
  // Only a manual clock takes its frame length from fps: 50 gives steps of 0.02 seconds. Without
  // "fps" in the script, the runner's current rate is used.
  if (auto* manual = dynamic_cast<ManualClock*>(&engine_.clock())) manual->set_frameTime(1.0 / fps_);

  for (auto it = script.begin(); it != script.end(); ++it) {
    const ScriptHooks::Handler* setting = ScriptHooks::FindSetting(it.key());
    // A top-level key with no registered setting is passed over without an error, since the keys
    // this function reads directly come through the loop too.
    if (!setting) continue;
    const std::string error = (*setting)(it.value());
    if (!error.empty()) {
      Print({{"kind", "error"}, {"step", it.key()}, {"text", error}});
      return finish(false, 1);
    }
  }

  Json start = script.value("start_scene", Json(0));
  // The start scene is a build index or a name, index 0 when absent. An integer outside int leaves
  // startIndex empty and is no string either, so it ends in the error below.
  const std::optional<int> startIndex =
      start.is_number_integer() ? detail::IntegerIn<int>(start) : std::nullopt;
  bool started = startIndex ? engine_.LoadSceneNow(*startIndex)
                            : start.is_string() && engine_.LoadSceneNow(start.get<std::string>());
  if (!started) {
    Print({{"kind", "error"}, {"step", "start_scene"}, {"text", "cannot load start scene " + start.dump()}});
    return finish(false, 1);
  }

  const Json steps = script.value("steps", Json::array());
  if (!steps.is_array()) {
    Print({{"kind", "error"}, {"step", "steps"}, {"text", "\"steps\" must be a list"}});
    return finish(false, 1);
  }
  for (size_t i = 0; i < steps.size(); ++i) {
    std::string error;
    // Reading a JSON value as the wrong type throws. Catching it here turns that into an ordinary
    // step error with its index, and the run still ends through finish.
    try {
      error = RunStep(steps[i]);
    } catch (const std::exception& e) {
      error = e.what();
    }
    if (!error.empty()) {
      Print({{"kind", "error"}, {"step", i}, {"name", StepName(steps[i])}, {"text", error}});
      return finish(false, 2);
    }
  }
  return finish(true, 0);
}

// Runs one {name: argument} step by comparing its name with the built-in steps, then with the
// hooks. The key, axis and pointer steps only feed input and run no frame themselves; a later
// "advance" does that.
std::string ScenarioRunner::RunStep(const Json& step) {
  if (!step.is_object() || step.size() != 1) return "a step is an object with exactly one key";
  const std::string name = step.begin().key();
  const Json& arg = step.begin().value();

  if (name == "advance") {
    if (!arg.is_number() || !(arg.get<double>() >= 0)) return "\"advance\" takes a number of seconds";
    // Whole frames are counted in an int.
    if (arg.get<double>() * fps_ > 1e9)
      return "\"advance\" takes at most " + std::to_string(int(1e9 / fps_)) + " seconds";
    Advance(arg.get<double>());
    return "";
  }
  if (name == "key_down" || name == "key_up") {
    if (!arg.is_string()) return "expected a key name";
    KeyCode key = KeyFromName(arg.get<std::string>());
    if (key == KeyCode::None) return "unknown key '" + arg.get<std::string>() + "'";
    name == "key_down" ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
    return "";
  }
  if (name == "axis") {
    if (!arg.is_object()) return "expected {\"Horizontal\": value}";
    // Axes are applied while they are read, so those before a bad value keep their new setting
    // when the step fails.
    for (auto it = arg.begin(); it != arg.end(); ++it) {
      if (it.value().is_null()) {
        InputFeed::ClearAxis(it.key());
      } else if (it.value().is_number()) {
        InputFeed::SetAxis(it.key(), it.value().get<float>());
      } else {
        return "axis values are numbers (or null to release)";
      }
    }
    return "";
  }
  if (name == "pointer_down" || name == "pointer_move") {
    Vector2 p;
    if (!ReadVec2(arg, p)) return "expected [x, y] in screen pixels";
    name == "pointer_down" ? InputFeed::PointerDown(p) : InputFeed::PointerMove(p);
    return "";
  }
  if (name == "pointer_up") {
    InputFeed::PointerUp();
    return "";
  }
  if (name == "call") {
    if (!arg.is_object() || !arg.contains("target") || !arg.contains("method") ||
        !arg["target"].is_string() || !arg["method"].is_string())
      return "expected {\"target\": SELECTOR, \"method\": NAME, \"args\": [...]}";
    std::string error;
    Selection sel = ResolveSelector(engine_, arg["target"].get<std::string>(), error);
    if (!sel.ok()) return error;
    Json result =
        CallSelected(sel, arg["method"].get<std::string>(), arg.value("args", Json::array()), error);
    if (!error.empty()) return error;
    if (!result.is_null())
      Print({{"kind", "result"}, {"target", arg["target"]}, {"method", arg["method"]}, {"value", result}});
    return "";
  }
  if (name == "snapshot") {
    std::string error;
    Json snap = Snapshot(arg, error);
    if (!error.empty()) return error;
    Print(snap);
    return "";
  }
  if (name == "set") {
    // {"set": {"target": SELECTOR, "field": NAME, "value": V}}: writes a field (static property or component)
    if (!arg.is_object() || !arg.contains("target") || !arg.contains("field"))
      return "expected target, field, value";
    std::string error;
    Selection sel = ResolveSelector(engine_, arg["target"].get<std::string>(), error);
    if (!sel.ok()) return error;
    if (!arg["field"].is_string()) return "expected target, field, value";
    return WriteSelectedField(sel, arg["field"].get<std::string>(), arg.value("value", Json()), error)
               ? ""
               : error;
  }
  if (name == "load_scene") {
    // {"load_scene": INDEX_OR_NAME}: loads that scene now (the boot scene 0 too), as a scene change would.
    if (!arg.is_number_integer() && !arg.is_string())
      return "\"load_scene\" takes a build index or a scene name";
    const std::optional<int> index = arg.is_number_integer() ? detail::IntegerIn<int>(arg) : std::nullopt;
    if (arg.is_number_integer() && !index) return "cannot load scene " + arg.dump() + ": no such build index";
    const bool loaded = index ? engine_.LoadSceneNow(*index) : engine_.LoadSceneNow(arg.get<std::string>());
    return loaded ? "" : "cannot load scene " + arg.dump() + ": " + engine_.lastLoadError();
  }
  if (name == "spawn") return Spawn(arg);
  if (name == "file") {
    Json line;
    std::string error = ReadScriptFile(arg, line);
    if (error.empty()) Print(line);
    return error;
  }
  // Hooks are looked up after the built-in steps above, so a hook cannot replace one of those. The
  // names listed next are reported as unavailable only when no hook has taken them.
  if (const ScriptHooks::Handler* hook = ScriptHooks::Find(name)) return (*hook)(arg);
  if (name == "click" || name == "joystick" || name == "spawn" || name == "ads" || name == "network")
    return "the step '" + name + "' is not available in this build yet";
  return "unknown step '" + name + "'";
}

std::string ScenarioRunner::Spawn(const Json& arg) {
  static const char* const kUsage =
      R"("spawn" takes {"template": ASSET_PATH} or {"size": [x, y, z], "trigger": bool}, and optionally )"
      R"("name", "tag", "position": [x, y, z])";
  if (!arg.is_object()) return kUsage;
  // Checks the keys before anything is created, so a bad one leaves the scene untouched. Position
  // and size pass by name alone here: ReadVec3 checks the first, and the second is left to
  // ReadFields.
  for (auto it = arg.begin(); it != arg.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    const bool ok = ((key == "name" || key == "tag" || key == "template") && v.is_string()) ||
                    (key == "trigger" && v.is_boolean()) || key == "position" || key == "size";
    if (!ok) return "\"spawn\": unknown or ill-typed key '" + key + "'; " + kUsage;
  }
  Vector3 position{0, 0, 0};
  if (arg.contains("position") && !ReadVec3(arg["position"], position)) return "\"position\" is [x, y, z]";
  GameObject* go = nullptr;
  // A template decides the object by itself: "size" and "trigger" are accepted next to it but not
  // used.
  if (arg.contains("template")) {
    const std::string path = arg["template"].get<std::string>();
    if (!IsAssetPath(path))
      return "\"template\" is a path inside the assets folder (not absolute, no \"..\")";
    GameObject* tpl = engine_.LoadTemplate(path);
    if (!tpl) return "template '" + path + "' cannot be loaded: " + engine_.lastLoadError();
    go = engine_.Instantiate(tpl, position, tpl->transform()->localRotation());
  } else {
    // The type is looked up before the object is made, so a build without it leaves nothing
    // behind.
    const TypeInfo* box = TypeRegistry::Get().Find("BoxCollider");
    if (!box) return "no box collider type in this build";
    Json fields = {{"isTrigger", arg.value("trigger", false)}};
    if (arg.contains("size")) fields["size"] = arg["size"];
    go = engine_.CreateGameObject(arg.value("name", std::string("Spawned")));
    go->transform()->set_position(position);
    Component* c = go->AddComponent(*box);
    SceneContext ctx;
    std::string error;
    if (!ReadFields(*c, *box, fields, ctx, error)) {
      // The object already exists at this point, so a refused field value has to remove it again,
      // or the failed step would leave a half-made box in the scene.
      Destroy(go);
      return error;
    }
  }
  if (arg.contains("name")) go->set_name(arg["name"].get<std::string>());
  if (arg.contains("tag")) go->set_tag(arg["tag"].get<std::string>());
  return "";
}

// Builds one snapshot line from the requested prefs, fields and hook sections. On a problem it
// sets error and returns null instead of a partial snapshot, so the caller has to test error
// before printing.
Json ScenarioRunner::Snapshot(const Json& request, std::string& error) {
  Json snap = {{"kind", "snapshot"}};
  if (!request.is_object()) {
    error = "expected {\"prefs\": [keys], \"fields\": [{\"target\", \"field\"}]}";
    return nullptr;
  }
  if (request.contains("prefs")) {
    Json prefs = Json::object();
    for (const Json& k : request["prefs"]) {
      if (!k.is_string()) {
        error = "pref keys are texts";
        return nullptr;
      }
      prefs[k.get<std::string>()] = PrefValue(k.get<std::string>());
    }
    snap["prefs"] = prefs;
  }
  if (request.contains("fields")) {
    Json fields = Json::object();
    for (const Json& f : request["fields"]) {
      if (!f.is_object() || !f.contains("target") || !f.contains("field") || !f["target"].is_string() ||
          !f["field"].is_string()) {
        error = "a field is {\"target\": SELECTOR, \"field\": NAME}";
        return nullptr;
      }
      std::string target = f["target"].get<std::string>(), field = f["field"].get<std::string>();
      Selection sel = ResolveSelector(engine_, target, error);
      if (!sel.ok()) return nullptr;
      Json v = ReadSelectedField(sel, field, error);
      if (!error.empty()) return nullptr;
      // The output key joins both texts, so target "A" and field "b" give "A.b"; asking for the
      // same pair twice leaves one entry.
      fields[target + "." + field] = v;
    }
    snap["fields"] = fields;
  }
  for (auto it = request.begin(); it != request.end(); ++it) {
    if (it.key() == "prefs" || it.key() == "fields") continue;
    // Other keys must belong to a registered snapshot section; unlike an unregistered top-level
    // key of the script, an unknown one here is an error.
    const ScriptHooks::SnapshotHandler* section = ScriptHooks::FindSnapshot(it.key());
    if (!section) {
      error = "unknown snapshot key '" + it.key() + "'";
      return nullptr;
    }
    Json value = (*section)(it.value(), error);
    if (!error.empty()) return nullptr;
    snap[it.key()] = std::move(value);
  }
  // Masking comes last so that it covers prefs, fields and hook sections alike.
  MaskEmails(snap);
  return snap;
}

}  // namespace wr
