#pragma once
// Calls an operation on the registered live instance of a component type, by names. The online
// controller reaches the screens that build on it (notices, leaderboards) this way, so that it does not
// link against them; until such a screen exists in the build or the scene, the call does not happen.
#include <string_view>

#include <nlohmann/json.hpp>

// False (and nothing called) when the type is not registered or has no live instance; a call that fails
// logs an error naming the operation and returns false.
bool CallRegisteredInstance(std::string_view typeName, std::string_view method,
                            const nlohmann::json& args = nlohmann::json::array());
