#pragma once
// Selectors name things for scripts and tools: an object path ("Canvas/InGame/SkipButton"), a component type
// name (the type's registered instance, else the first active one, else the first inactive one, so a hidden
// page can be driven too), or a class whose static fields and operations are registered.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wr {

class Engine;
class GameObject;
class Component;
struct StaticInfo;

struct Selection {
  GameObject* object = nullptr;         // an object path
  Component* component = nullptr;       // a component type
  const StaticInfo* statics = nullptr;  // a static class
  bool ok() const { return object || component || statics; }
};

Selection ResolveSelector(Engine& engine, std::string_view selector, std::string& error);

// Reads a field of a selection: a component field, a static field, or on an object "active", "position",
// "name", "tag" and then any component's field of that name.
nlohmann::json ReadSelectedField(const Selection& s, std::string_view field, std::string& error);
// Calls an operation: on a component, a static class, or the first component of an object that has it.
nlohmann::json CallSelected(const Selection& s, std::string_view method, const nlohmann::json& args,
                            std::string& error);

}  // namespace wr
