#pragma once
// Steps of scenario scripts that belong to other layers (clicking a button, the joystick, the ad and network
// stand-ins). Each layer registers its handlers; the scenario runner looks them up by step name. A handler
// returns an empty text when the step worked, else the reason it could not be carried out.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wr::ScriptHooks {
using Handler = std::function<std::string(const nlohmann::json& argument)>;
void Register(std::string step, Handler handler);
// Null when no layer handles the step.
const Handler* Find(std::string_view step);

// Top-level keys of a script other than the runner's own ("launch_url"): run with the key's value
// after the prefs are written and before the start scene loads, in the order the script lists them.
void RegisterSetting(std::string key, Handler handler);
const Handler* FindSetting(std::string_view key);

// Snapshot keys other than "prefs" and "fields" ("device": true): the handler's value goes into the
// snapshot line under the same key. It sets `error` when it cannot answer.
using SnapshotHandler = std::function<nlohmann::json(const nlohmann::json& argument, std::string& error)>;
void RegisterSnapshot(std::string key, SnapshotHandler handler);
const SnapshotHandler* FindSnapshot(std::string_view key);
}  // namespace wr::ScriptHooks
