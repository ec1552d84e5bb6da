/*
 * Lets text address live game state: a selector is resolved to a component, an object or a set of
 * static fields, and the result is then read, written or called by name. ResolveSelector fills a
 * Selection, and the three functions after it branch on which of its pointers is set. Failures are
 * reported through the `error` text, which success does not clear, so callers should pass in an
 * empty one.
 */
#include "platform/engine/Selector.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReflectionCodecs.h"

namespace wr {

using Json = nlohmann::json;

// Tries the most specific meaning first: path#Type, then a component type, then an object, then a
// static type. A Selection with no pointer set means nothing matched.
Selection ResolveSelector(Engine& engine, std::string_view selector, std::string& error) {
  Selection s;
  if (selector.empty()) {
    error = "empty selector";
    return s;
  }
  // "Canvas/InGame#Food" splits at the first '#' into the path "Canvas/InGame" and the type
  // "Food". This form either finds that very component or fails; it does not fall through to the
  // looser matches below.
  if (size_t hash = selector.find('#'); hash != std::string_view::npos) {
    const std::string_view path = selector.substr(0, hash), type = selector.substr(hash + 1);
    GameObject* go = path.empty() ? nullptr : engine.FindIncludingInactive(path);
    if (!go) {
      error = "nothing matches the object path '" + std::string(path) + "'";
      return s;
    }
    if (!(s.component = go->GetComponent(type))) {
      error = "'" + std::string(path) + "' has no component '" + std::string(type) + "'";
      return s;
    }
    s.object = go;
    return s;
  }
  bool isPath = selector.find('/') != std::string_view::npos;
  if (!isPath) {
    // Transform is left out of the type search, so that word goes on to the object lookup instead
    // of picking some arbitrary object's transform.
    if (const TypeInfo* type = TypeRegistry::Get().Find(selector); type && type->name != "Transform") {
      // A type that can name its own instance is asked first; the object scan runs only if that
      // gives nothing or something on a destroyed object.
      if (type->instance) s.component = type->instance();
      if (s.component && s.component->gameObject()->isDestroyed()) s.component = nullptr;
      // The first pass takes active objects only, so an inactive one is chosen just when no active
      // object has the component.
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

namespace {

// The component an object's "enabled" means: its first one after the transform.
Component* FirstComponent(const GameObject& go) {
  for (const auto& c : go.components())
    if (c.get() != static_cast<Component*>(go.transform())) return c.get();
  return nullptr;
}

// Plain values such as booleans and vectors need no object lookup, so any reference met while
// decoding them is turned into an error.
struct NoReferences : LoadContext {
  GameObject* ResolvePath(std::string_view, std::string& e) override {
    e = "references are not supported here";
    return nullptr;
  }
};

template <class T>
bool ReadValue(const Json& j, T& out, std::string_view field, std::string& error) {
  NoReferences ctx;
  std::string why;
  if (FieldCodec<T>::Read(j, out, ctx, why)) return true;
  error = "'" + std::string(field) + "': " + why;
  return false;
}

}  // namespace

Json ReadSelectedField(const Selection& s, std::string_view field, std::string& error) {
  bool found = false;
  // "enabled" is answered before the registered fields are searched, so it means the component's
  // own switch.
  if (s.component && field == "enabled") return s.component->enabled();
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
    Json value;
    it->second.get(value);
    return value;
  }
  if (!s.object) {
    error = "nothing selected";
    return nullptr;
  }
  if (field == "active") return s.object->activeInHierarchy();
  if (field == "activeSelf") return s.object->activeSelf();
  if (field == "position") return FieldCodec<Vector3>::Write(s.object->transform()->position());
  if (field == "rotation") return FieldCodec<Vector3>::Write(s.object->transform()->eulerAngles());
  if (field == "scale") return FieldCodec<Vector3>::Write(s.object->transform()->localScale());
  if (field == "enabled") {
    if (Component* c = FirstComponent(*s.object)) return c->enabled();
    error = "'" + s.object->path() + "' has no component to enable";
    return nullptr;
  }
  if (field == "name") return s.object->name();
  if (field == "tag") return s.object->tag();
  if (field == "layer") return s.object->layer();
  // The object's own properties have been tried by now; after them, the first component that knows
  // the field answers.
  for (const auto& c : s.object->components()) {
    Json v = ReadField(*c, field, found);
    if (found) return v;
  }
  error = "'" + s.object->path() + "' has no field '" + std::string(field) + "'";
  return nullptr;
}

// Statics come first, then a selected component. With only an object selected, its own properties
// are tried before a component is picked by field name. False means `error` holds the reason.
bool WriteSelectedField(const Selection& s, std::string_view field, const Json& value, std::string& error) {
  if (s.statics) {
    auto it = s.statics->fields.find(std::string(field));
    // A field without a setter can be read but not written.
    if (it == s.statics->fields.end() || !it->second.set) {
      error = "no writable static field '" + std::string(field) + "'";
      return false;
    }
    return it->second.set(value, error);
  }
  Component* c = s.component;
  if (!c && s.object) {
    Transform* t = s.object->transform();
    Vector3 v;
    bool on = false;
    if (field == "active") {
      if (!ReadValue(value, on, field, error)) return false;
      s.object->SetActive(on);
      return true;
    }
    if (field == "position" || field == "rotation" || field == "scale") {
      if (!ReadValue(value, v, field, error)) return false;
      // Position and rotation use the same accessors as reading does, and scale is the local one,
      // so a value read can be written back unchanged.
      if (field == "position") t->set_position(v);
      if (field == "rotation") t->set_eulerAngles(v);
      if (field == "scale") t->set_localScale(v);
      return true;
    }
    if (field == "enabled") {
      if (!(c = FirstComponent(*s.object))) {
        error = "'" + s.object->path() + "' has no component to enable";
        return false;
      }
    } else {
      for (const auto& comp : s.object->components())
        if (comp->typeInfo() && comp->typeInfo()->FindField(field)) {
          c = comp.get();
          break;
        }
    }
  }
  if (!c) {
    error = "no component with field '" + std::string(field) + "'";
    return false;
  }
  if (field == "enabled") {
    bool on = false;
    if (!ReadValue(value, on, field, error)) return false;
    c->set_enabled(on);
    return true;
  }
  if (!c->typeInfo()) {
    error = "'" + c->typeName() + "' has no registered fields";
    return false;
  }
  // The value is wrapped as a one-key object, for example {"speed": 8}, so that it passes through
  // the same ReadFields as a component entry in a scene file.
  Json obj = Json::object();
  obj[std::string(field)] = value;
  SceneContext ctx;
  ctx.where = "set " + std::string(field);
  if (!ReadFields(*c, *c->typeInfo(), obj, ctx, error)) return false;
  // References put off by ReadFields are settled at once, since no further objects are about to be
  // built.
  for (auto& d : ctx.deferred())
    if (!d.fixup(error)) return false;
  return true;
}

Json CallSelected(const Selection& s, std::string_view method, const Json& args, std::string& error) {
  if (s.component) return CallMethod(*s.component, method, args, error);
  if (s.statics) {
    auto it = s.statics->methods.find(std::string(method));
    if (it == s.statics->methods.end()) {
      error = "'" + s.statics->name + "' has no static operation '" + std::string(method) + "'";
      return nullptr;
    }
    // Static operations take a list, so a lone argument 5 is passed as [5], while a list goes
    // through as it is.
    return it->second(args.is_array() ? args : Json::array({args}), error);
  }
  if (!s.object) {
    error = "nothing selected";
    return nullptr;
  }
  // Components are searched before the built-in SetActive below, so a component's method of that
  // name takes precedence.
  for (const auto& c : s.object->components())
    if (c->typeInfo() && c->typeInfo()->FindMethod(method)) return CallMethod(*c, method, args, error);
  // Only a list of exactly one boolean, such as [true], fits; a bare true ends in the error below.
  // Success also returns null, so only `error` tells the two apart.
  if (method == "SetActive" && args.is_array() && args.size() == 1 && args[0].is_boolean()) {
    s.object->SetActive(args[0].get<bool>());
    return nullptr;
  }
  error = "'" + s.object->path() + "' has no operation '" + std::string(method) + "'";
  return nullptr;
}

}  // namespace wr
