#pragma once
// Selectors name things for scripts and tools: an object path ("Canvas/InGame/SkipButton"), one component of
// an object ("Canvas/InGame#ingameui"), a component type name (the type's registered instance, else the first
// active one, else the first inactive one, so a hidden page can be driven too), or a class whose static
// fields and operations are registered.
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

// Reads a field of a selection: a component field or "enabled", a static field, or on an object "active",
// "activeSelf", "position", "rotation" (Euler degrees), "scale" (local), "name", "tag", "layer", "enabled"
// (of its first component) and then any component's field of that name.
nlohmann::json ReadSelectedField(const Selection& s, std::string_view field, std::string& error);
// Writes a field of a selection, with the same names as ReadSelectedField (except "activeSelf", "name",
// "tag" and "layer"); false and an error text when the field is unknown, read-only or the value does not fit.
bool WriteSelectedField(const Selection& s, std::string_view field, const nlohmann::json& value,
                        std::string& error);
// Calls an operation: on a component, a static class, or the first component of an object that has it.
nlohmann::json CallSelected(const Selection& s, std::string_view method, const nlohmann::json& args,
                            std::string& error);

}  // namespace wr
