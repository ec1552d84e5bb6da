#include "platform/engine/Selector.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

namespace wr {

using Json = nlohmann::json;

Selection ResolveSelector(Engine& engine, std::string_view selector, std::string& error) {
  Selection s;
  if (selector.empty()) {
    error = "empty selector";
    return s;
  }
  bool isPath = selector.find('/') != std::string_view::npos;
  if (!isPath) {
    if (const TypeInfo* type = TypeRegistry::Get().Find(selector); type && type->name != "Transform") {
      if (type->instance) s.component = type->instance();
      if (s.component && s.component->gameObject()->isDestroyed()) s.component = nullptr;
      for (bool includeInactive : {false, true}) {
        if (s.component) break;
        for (const auto& go : engine.objects()) {
          if (go->isDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
          if (Component* c = go->GetComponent(type->name)) {
            s.component = c;
            break;
          }
        }
      }
      if (s.component) return s;
    }
  }
  if ((s.object = engine.FindIncludingInactive(selector))) return s;
  if (!isPath)
    if ((s.statics = TypeRegistry::Get().FindStatic(selector))) return s;
  error = "nothing matches the selector '" + std::string(selector) + "'";
  return s;
}

Json ReadSelectedField(const Selection& s, std::string_view field, std::string& error) {
  bool found = false;
  if (s.component) {
    Json v = ReadField(*s.component, field, found);
    if (!found) error = "'" + s.component->typeName() + "' has no field '" + std::string(field) + "'";
    return v;
  }
  if (s.statics) {
    auto it = s.statics->fields.find(std::string(field));
    if (it == s.statics->fields.end()) {
      error = "'" + s.statics->name + "' has no static field '" + std::string(field) + "'";
      return nullptr;
    }
    return it->second.get();
  }
  if (!s.object) {
    error = "nothing selected";
    return nullptr;
  }
  if (field == "active") return s.object->activeInHierarchy();
  if (field == "activeSelf") return s.object->activeSelf();
  if (field == "position") return FieldCodec<Vector3>::Write(s.object->transform()->position());
  if (field == "name") return s.object->name();
  if (field == "tag") return s.object->tag();
  if (field == "layer") return s.object->layer();
  for (const auto& c : s.object->components()) {
    Json v = ReadField(*c, field, found);
    if (found) return v;
  }
  error = "'" + s.object->path() + "' has no field '" + std::string(field) + "'";
  return nullptr;
}

Json CallSelected(const Selection& s, std::string_view method, const Json& args, std::string& error) {
  if (s.component) return CallMethod(*s.component, method, args, error);
  if (s.statics) {
    auto it = s.statics->methods.find(std::string(method));
    if (it == s.statics->methods.end()) {
      error = "'" + s.statics->name + "' has no static operation '" + std::string(method) + "'";
      return nullptr;
    }
    return it->second(args.is_array() ? args : Json::array({args}), error);
  }
  if (!s.object) {
    error = "nothing selected";
    return nullptr;
  }
  for (const auto& c : s.object->components())
    if (c->typeInfo() && c->typeInfo()->FindMethod(method)) return CallMethod(*c, method, args, error);
  if (method == "SetActive" && args.is_array() && args.size() == 1 && args[0].is_boolean()) {
    s.object->SetActive(args[0].get<bool>());
    return nullptr;
  }
  error = "'" + s.object->path() + "' has no operation '" + std::string(method) + "'";
  return nullptr;
}

}  // namespace wr
