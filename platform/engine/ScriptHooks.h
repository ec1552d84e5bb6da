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
}  // namespace wr::ScriptHooks
