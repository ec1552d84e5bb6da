/*
 * Turns a type name into its live component through the reflection registry and runs a named
 * method on it with JSON arguments.
 */
#include "game/online/RegisteredCall.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Reflection.h"

bool CallRegisteredInstance(std::string_view typeName, std::string_view method, const nlohmann::json& args) {
  const wr::TypeInfo* type = wr::TypeRegistry::Get().Find(typeName);
  wr::Component* target = type && type->instance ? type->instance() : nullptr;
  if (!target) return false;
  // An error text left empty by CallMethod counts as success.
  std::string error;
  wr::CallMethod(*target, method, args, error);
  if (!error.empty()) {
    wr::Log::Error(std::string(typeName) + "." + std::string(method) + ": " + error);
    return false;
  }
  return true;
}
