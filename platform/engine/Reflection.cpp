/*
 * Keeps the registry of component types and static classes, and uses its tables to read, write,
 * copy and call components through JSON. Registration fills TypeInfo tables; lookups walk from a
 * type to its bases, and the functions at the end run the stored accessors on a live Component.
 * Codecs turn JSON into values, but object references and bound calls only queue fix-ups in the
 * LoadContext. Those fix-ups hold pointers to the values being filled, so the values must stay in
 * place until the queue has run.
 */
#include "platform/engine/ReflectionCodecs.h"

#include <cmath>
#include <limits>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection_local.h"

namespace wr {

// ---------------------------------------------------------------------------------------------
// Registry
// ---------------------------------------------------------------------------------------------

TypeRegistry& TypeRegistry::Get() {
  // Built on first use, so registrations that run during static initialisation, such as the
  // Transform one below, find a ready registry whatever order the source files are initialised in.
  static TypeRegistry registry;
  return registry;
}

// Two libraries registering one name would silently replace one type with another; that is a build fault,
// so it stops the program at start-up with the name.
[[noreturn]] static void DuplicateRegistration(const std::string& kind, const std::string& name) {
  // Printed before the throw because registration can run during static initialisation, where no
  // handler in main can catch the exception and show its text.
  std::string text = kind + " \"" + name + "\" is registered twice";
  std::fprintf(stderr, "error: %s\n", text.c_str());
  throw std::logic_error(text);
}

// The function is recorded before its body has registered anything. When two libraries both call
// the registration function of a third, the second call gets false and returns early instead of
// hitting the duplicate check.
bool FirstRegistration(void (*fn)()) {
  auto& done = TypeRegistry::Get().registrations_;
  if (std::find(done.begin(), done.end(), fn) != done.end()) return false;
  done.push_back(fn);
  return true;
}

// Both keys must be new: one name for two types and one type under two names are refused alike.
// The caller fills in the rest of the returned entry.
TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
  if (byName_.count(name) || byType_.count(type)) DuplicateRegistration("component type", name);
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  TypeInfo* raw = info.get();
  // The map owns the entry through a unique_ptr, so its address survives rehashing. The raw
  // pointer in byType_ and the reference handed to the caller depend on that.
  byName_[name] = std::move(info);
  byType_[type] = raw;
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  // The map is keyed by std::string and has no lookup by view, hence the temporary string.
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

StaticInfo& TypeRegistry::AddStatic(std::string name) {
  // Indexing creates an empty slot for a new name, so a non-null slot means that the name is
  // already taken.
  auto& slot = statics_[name];
  if (slot) DuplicateRegistration("static class", name);
  slot = std::make_unique<StaticInfo>();
  slot->name = name;
  return *slot;
}

const StaticInfo* TypeRegistry::FindStatic(std::string_view name) const {
  auto it = statics_.find(std::string(name));
  return it == statics_.end() ? nullptr : it->second.get();
}

std::vector<std::string> TypeRegistry::TypeNames() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : byName_) out.push_back(name);
  // Hash map order is unspecified; sorting gives callers a stable list.
  std::sort(out.begin(), out.end());
  return out;
}

// The base is stored as a type index and looked up on each call, so a base may be registered after
// the types derived from it. A base that is not registered gives null, which ends the chain walks
// below.
const TypeInfo* TypeInfo::baseInfo() const {
  return base ? TypeRegistry::Get().Find(*base) : nullptr;
}

// The search starts at the type itself, so a derived field hides a base field of the same name.
// The pointer refers into the type's own vector and stays valid only while no more fields are
// added to it.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->baseInfo())
    for (const auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

// With overloads, this returns the one registered first in the nearest type that has the name. Use
// the arity form to pick a particular one.
const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->baseInfo())
    for (const auto& m : t->methods)
      if (m.name == n) return &m;
  return nullptr;
}

// A nearer type hides a base operation only when the arity matches too: if the derived type has a
// one-argument form and the base a two-argument form, asking for two finds the base's.
const MethodInfo* TypeInfo::FindMethod(std::string_view n, int arity) const {
  for (const TypeInfo* t = this; t; t = t->baseInfo())
    for (const auto& m : t->methods)
      if (m.name == n && m.arity == arity) return &m;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->baseInfo()) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  // The chain was collected from derived to base, so it is walked backwards: for C derived from B
  // derived from A, the result holds A's fields, then B's, then C's.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& f : (*it)->fields) out.push_back(&f);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Codecs
// ---------------------------------------------------------------------------------------------

JsonBox::JsonBox() : value_(std::make_unique<Json>(Json::array())) {}
JsonBox::JsonBox(const JsonBox& other) : value_(std::make_unique<Json>(*other.value_)) {}
// Moves the JSON value into a new allocation instead of taking the pointer. The source box keeps a
// valid pointer, so get() on it still works after the move.
JsonBox::JsonBox(JsonBox&& other) noexcept : value_(std::make_unique<Json>(std::move(*other.value_))) {}
JsonBox& JsonBox::operator=(const JsonBox& other) {
  *value_ = *other.value_;
  return *this;
}
// Only the value moves; each box keeps its own allocation, so value_ stays non-null on both sides.
JsonBox& JsonBox::operator=(JsonBox&& other) noexcept {
  *value_ = std::move(*other.value_);
  return *this;
}
JsonBox::~JsonBox() = default;

// The plain values' codecs, compiled once here.
template struct CodecOf<bool>;
// char, signed char and unsigned char are three distinct types in C++, as are long and long long
// even at equal width, so each needs its own line. Code that sees only Reflection.h has just the
// declaration of get(), so a plain type left out of this list would fail to link there.
template struct CodecOf<char>;
template struct CodecOf<signed char>;
template struct CodecOf<unsigned char>;
template struct CodecOf<short>;
template struct CodecOf<unsigned short>;
template struct CodecOf<int>;
template struct CodecOf<unsigned>;
template struct CodecOf<long>;
template struct CodecOf<unsigned long>;
template struct CodecOf<long long>;
template struct CodecOf<unsigned long long>;
template struct CodecOf<float>;
template struct CodecOf<double>;
template struct CodecOf<std::string>;
template struct CodecOf<Color>;
template struct CodecOf<Vector2>;
template struct CodecOf<Vector3>;
template struct CodecOf<Quaternion>;
template struct CodecOf<PersistentCall>;
template struct CodecOf<CallList>;

namespace detail {
// Shared by the vector and array codecs: `fixedSize` is set for arrays, whose `resize` does
// nothing. A failure part way leaves the earlier elements already written.
bool ReadList(const Json& j, std::optional<size_t> fixedSize, std::string& err,
              const std::function<void(size_t)>& resize,
              const std::function<bool(size_t, const Json&, std::string&)>& readAt) {
  if (!j.is_array() || (fixedSize && j.size() != *fixedSize)) {
    err = fixedSize ? "expected a list of " + std::to_string(*fixedSize) : "expected a list";
    return false;
  }
  // The whole size is set before any element is read. Reference and call codecs queue pointers to
  // the elements, and growing the vector step by step would move them and leave those pointers
  // dangling.
  resize(j.size());
  for (size_t i = 0; i < j.size(); ++i)
    if (!readAt(i, j[i], err)) {
      // Nested lists build up a path: a bad value at [2][0] reads "element 2: element 0: ...".
      err = "element " + std::to_string(i) + ": " + err;
      return false;
    }
  return true;
}

void WriteList(size_t size, const std::function<void(size_t, Json&)>& writeAt, Json& out) {
  out = Json::array();
  for (size_t i = 0; i < size; ++i) {
    Json e;
    writeAt(i, e);
    out.push_back(std::move(e));
  }
}

bool ReadEnum(const Json& j, const char* const* names, size_t count, int& out, std::string& err) {
  if (j.is_number()) {
    const std::optional<int> i = IntegerIn<int>(j);
    // With three names, 0, 1 and 2 pass; -1 and 3 are refused, so a number cannot produce a value
    // without a name.
    if (!i || *i < 0 || static_cast<size_t>(*i) >= count) {
      err = "expected one of the enumeration's names or a number from 0 to " + std::to_string(count - 1);
      return false;
    }
    out = *i;
    return true;
  }
  if (j.is_string())
    for (size_t i = 0; i < count; ++i)
      if (j.get<std::string>() == names[i]) {
        out = static_cast<int>(i);
        return true;
      }
  err = "expected one of the enumeration's names";
  return false;
}

void WriteEnum(int value, const char* const* names, size_t count, Json& out) {
  const auto i = static_cast<size_t>(value);
  // A value outside the table is written as its number, which keeps it visible in a snapshot and
  // avoids indexing past the names.
  out = value >= 0 && i < count ? Json(names[i]) : Json(value);
}

bool ReadRef(const Json& j, LoadContext& ctx, std::string& err,
             std::function<bool(GameObject*, const std::string&, std::string&)> assign) {
  // No reference counts as success and `assign` is not called. The Ref codec sets its target to
  // null beforehand, so the field ends up empty.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return true;
  if (!j.is_string()) {
    err = "expected an object path";
    return false;
  }
  std::string path = j.get<std::string>();
  // Only the path is checked now; a missing object or component shows up when the queue runs. The
  // lambda holds `ctx` by reference, so it must run while that context is alive. `ctx.where` is
  // copied at this point because it will have moved on to other fields by then.
  ctx.Defer(
      [&ctx, path, assign = std::move(assign)](std::string& e) {
        GameObject* go = ctx.ResolvePath(path, e);
        return go && assign(go, path, e);
      },
      ctx.where);
  return true;
}

void WriteRef(const GameObject* go, Json& out) {
  if (!go)
    out = nullptr;
  else
    out = go->isTemplate() ? Json("@" + go->name()) : Json(go->path());
}

void SetNull(Json& out) {
  out = nullptr;
}
size_t ArgCount(const Json& args) {
  return args.is_array() ? args.size() : 0;
}
// Uses the checked at(), which throws on a bad index; ArgFromJson compares the index with ArgCount
// first.
const Json& ArgAt(const Json& args, size_t index) {
  return args.at(index);
}

// Fix-ups run in the order they were queued, which bound calls rely on: the target is assigned
// before the call is checked. ArgFromJson runs this right after reading each argument, while the
// value that the fix-ups point to still exists.
bool RunDeferred(LoadContext& ctx, std::string& err) {
  for (auto& d : ctx.deferred())
    if (!d.fixup(err)) return false;
  return true;
}

bool ReadFloats(const Json& j, float* out, int n, std::string& err) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) {
    err = "expected a list of " + std::to_string(n) + " numbers";
    return false;
  }
  for (int i = 0; i < n; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) {
      err = "expected a list of " + std::to_string(n) + " numbers";
      return false;
    }
    const double d = j[static_cast<size_t>(i)].get<double>();
    // JSON numbers arrive as doubles. One such as 1e39 exceeds the largest float, about 3.4e38,
    // and converting it would be undefined, so it is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
      err = "element " + std::to_string(i) + ": number out of range";
      return false;
    }
    out[i] = static_cast<float>(d);
  }
  return true;
}
}  // namespace detail

bool FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext&, std::string& err) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length is tested as well because sscanf would also accept shorter digits or trailing
    // text. "#ff8000" has 7 characters and gives r 255, g 128, b 0, with alpha left at 255, so the
    // colour is (1, 0.502, 0, 1).
    bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
              (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
    if (!ok) {
      err = "expected a colour \"#rrggbb\" or [r, g, b, a]";
      return false;
    }
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
  }
  // Numbers go into a local array first, so a bad list leaves `out` unchanged. A list of three
  // keeps the preset alpha of 1.
  float v[4] = {1, 1, 1, 1};
  if (j.is_array() && j.size() == 3) {
    if (!detail::ReadFloats(j, v, 3, err)) return false;
  } else if (!detail::ReadFloats(j, v, 4, err)) {
    err = "expected a colour \"#rrggbb\" or [r, g, b, a]";
    return false;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool FieldCodec<Quaternion>::Read(const Json& j, Quaternion& out, LoadContext&, std::string& err) {
  if (j.is_object()) {
    // Presence is tested before indexing because operator[] on a const JSON object must not be
    // given a missing key.
    for (const char* k : {"x", "y", "z", "w"})
      if (!j.contains(k) || !j[k].is_number()) {
        err = "expected {\"x\", \"y\", \"z\", \"w\"} or Euler degrees [x, y, z]";
        return false;
      }
    // The constructor takes w first, unlike the x, y, z, w order of the data. Normalising lets
    // rounded values from a file still give a unit rotation.
    out = glm::normalize(
        Quaternion(j["w"].get<float>(), j["x"].get<float>(), j["y"].get<float>(), j["z"].get<float>()));
    return true;
  }
  Vector3 e;
  // Writes three floats starting at e.x, which relies on x, y and z lying next to each other in
  // Vector3.
  if (!detail::ReadFloats(j, &e.x, 3, err)) {
    err = "expected Euler degrees [x, y, z] or {\"x\", \"y\", \"z\", \"w\"}";
    return false;
  }
  out = Quat::Euler(e);
  return true;
}

bool FieldCodec<PersistentCall>::Read(const Json& j, PersistentCall& out, LoadContext& ctx,
                                      std::string& err) {
  if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) {
    err = "a call needs {\"target\", \"component\", \"method\"}";
    return false;
  }
  // A missing target is read as null, which is allowed: Invoke then looks for a component by type.
  if (!FieldCodec<Ref<GameObject>>::Read(j.value("target", Json()), out.target, ctx, err)) return false;
  out.component = j.value("component", std::string());
  out.method = j["method"].get<std::string>();
  Json& args = out.args.get();
  args = j.value("args", Json::array());
  // A single argument may be given without a list, so 5 becomes [5]. The check and the call both
  // count the elements of this list.
  if (!args.is_array()) args = Json::array({args});
  // The bound operation is checked once the target exists: a name that does not resolve is a load error
  // naming the file, object and operation, not a log line at the first press.
  PersistentCall* call = &out;
  // Queued after the target's own fix-up, so the check sees the resolved object. `out` must not
  // move before then.
  ctx.Defer([call](std::string& e) { return CheckBoundCall(*call, e); }, ctx.where);
  return true;
}

bool CheckBoundCall(const PersistentCall& call, std::string& err) {
  if (call.component.empty()) {
    err = "the call to '" + call.method + "' names no component";
    return false;
  }
  const TypeInfo* type = TypeRegistry::Get().Find(call.component);
  if (!type) {
    err = "the call to '" + call.method + "': unknown component type '" + call.component + "'";
    return false;
  }
  const MethodInfo* m = type->FindMethod(call.method);
  if (!m) {
    err = "'" + call.component + "' has no operation '" + call.method + "'";
    return false;
  }
  // The lookup by name alone comes first to tell an unknown operation from a wrong argument count.
  // With overloads, the arity in the message is that of the first one found.
  if (!type->FindMethod(call.method, static_cast<int>(call.args.get().size()))) {
    err = "'" + call.method + "' takes " + std::to_string(m->arity) + " argument(s), the call gives " +
          std::to_string(call.args.get().size());
    return false;
  }
  // Without a target this test is skipped, so a call that finds no instance is reported by Invoke
  // instead.
  if (const GameObject* go = call.target.get(); go && !go->GetComponent(call.component)) {
    err = "the call to '" + call.method + "': '" + go->path() + "' has no component '" + call.component + "'";
    return false;
  }
  return true;
}

Json FieldCodec<PersistentCall>::Write(const PersistentCall& c) {
  return Json{{"target", FieldCodec<Ref<GameObject>>::Write(c.target)},
              {"component", c.component},
              {"method", c.method},
              {"args", c.args.get()}};
}

void CallList::Invoke() const {
  for (const PersistentCall& call : calls) {
    GameObject* go = call.target.get();
    if (!go) {
      // No target object: the registered instance of the component type (a page switcher, a facade).
      const TypeInfo* type = call.component.empty() ? nullptr : TypeRegistry::Get().Find(call.component);
      // A type may have registered no instance function, or the function may return null because
      // no instance is live; both lead to the search through the scene.
      Component* c = type && type->instance ? type->instance() : nullptr;
      if (!c && type && Engine::Current()) {  // else the first active component of that type
        for (const auto& o : Engine::Current()->objects()) {
          // Destroyed and inactive objects are passed over, so a call without a target cannot land
          // on a hidden copy of the component.
          if (o->isDestroyed() || !o->activeInHierarchy()) continue;
          if ((c = o->GetComponent(type->name))) break;
        }
      }
      if (!c) {
        Log::Error("A bound call to '" + call.method + "' has no target");
        continue;
      }
      std::string err;
      CallMethod(*c, call.method, call.args.get(), err);
      // CallMethod reports failure through the text alone, so each call gets a fresh `err`. The
      // result is dropped, and the loop goes on to the next call.
      if (!err.empty()) Log::Error("A bound call to '" + call.method + "': " + err);
      continue;
    }
    Component* c = call.component.empty() ? nullptr : go->GetComponent(call.component);
    if (!c) {
      Log::Error("A bound call to '" + call.method + "': '" + go->path() + "' has no component '" +
                 call.component + "'");
      continue;
    }
    std::string err;
    CallMethod(*c, call.method, call.args.get(), err);
    if (!err.empty()) Log::Error("A bound call to '" + call.method + "' on '" + go->path() + "': " + err);
  }
  auto listeners = listeners_;  // a listener may change the list
  for (auto& fn : listeners) fn();
}

// ---------------------------------------------------------------------------------------------
// Operations on components
// ---------------------------------------------------------------------------------------------

bool ReadFields(Component& component, const TypeInfo& type, const Json& data, LoadContext& ctx,
                std::string& err) {
  // Fields are applied in the order the JSON object yields them, and those set before a failing
  // one keep their new values.
  std::string where = ctx.where;
  for (auto it = data.begin(); it != data.end(); ++it) {
    // These two keys describe the component entry itself and are not registered fields.
    if (it.key() == "type" || it.key() == "enabled") continue;
    const FieldInfo* f = type.FindField(it.key());
    // A getter has no reader, so trying to load one, such as Transform's "position", gives the
    // same error as a name that does not exist.
    if (!f || !f->read) {
      err = where + ": field '" + it.key() + "': unknown field";
      return false;
    }
    // Codecs pass this text to Defer, so a reference that fails to resolve later can still be
    // traced to its field.
    ctx.where = where + ": field '" + it.key() + "'";
    std::string e;
    if (!f->read(component, it.value(), ctx, e)) {
      err = ctx.where + ": " + e;
      ctx.where = where;
      return false;
    }
  }
  ctx.where = where;
  return true;
}

// Both components must be of the source's type, because the stored copy functions cast `dst`
// without a check. Getters have no copy function and are skipped.
void CopyFields(const Component& src, Component& dst) {
  if (!src.typeInfo()) return;
  for (const FieldInfo* f : src.typeInfo()->AllFields())
    if (f->copy) f->copy(src, dst);
}

// Meant to follow CopyFields: copied references still point into the source hierarchy, and those
// found in `map` are switched to the copies. References to objects outside it stay as they are.
void RemapFields(Component& c, const CloneMap& map) {
  if (!c.typeInfo()) return;
  for (const FieldInfo* f : c.typeInfo()->AllFields())
    if (f->remap) f->remap(c, map);
}

GameObject* SceneContext::ResolvePath(std::string_view path, std::string& error) {
  Engine* e = Engine::Current();
  if (!e) {
    error = "no engine";
    return nullptr;
  }
  if (!path.empty() && path[0] == '@') {
    // The '@' is dropped before loading: "@templates/x.json" asks for "templates/x.json".
    GameObject* t = e->LoadTemplate(path.substr(1));
    if (!t) error = "template '" + std::string(path.substr(1)) + "' cannot be loaded";
    return t;
  }
  if (GameObject* go = e->FindIncludingInactive(path)) return go;
  error = "no object at path '" + std::string(path) + "'";
  return nullptr;
}

// `err` is written only on failure, so pass it in empty if you test it afterwards. A null result
// alone does not mean failure, since an operation returning void gives null too.
Json CallMethod(Component& c, std::string_view method, const Json& args, std::string& err) {
  const MethodInfo* m = c.typeInfo() ? c.typeInfo()->FindMethod(method) : nullptr;
  if (!m) {
    err = "'" + c.typeName() + "' has no operation '" + std::string(method) + "'";
    return nullptr;
  }
  // A lone value counts as one argument. That includes null, which becomes [null], so an operation
  // without arguments needs an empty list.
  Json list = args.is_array() ? args : Json::array({args});
  // Picks the overload that fits the number of arguments: given forms taking one and two, a list
  // of two selects the second. If none fits, `m` stays the first by name and the test below
  // reports its arity.
  if (const MethodInfo* overload = c.typeInfo()->FindMethod(method, static_cast<int>(list.size())))
    m = overload;
  if (static_cast<int>(list.size()) != m->arity) {
    err = "'" + std::string(method) + "' takes " + std::to_string(m->arity) + " argument(s), got " +
          std::to_string(list.size());
    return nullptr;
  }
  // Path arguments are resolved against the current scene, and ArgFromJson does so before the
  // operation runs.
  SceneContext ctx;
  Json result;
  m->call(c, list, ctx, err, result);
  return result;
}

// `found` separates a field whose value is null, such as an empty reference, from a name that is
// not registered.
Json ReadField(const Component& c, std::string_view field, bool& found) {
  found = false;
  const FieldInfo* f = c.typeInfo() ? c.typeInfo()->FindField(field) : nullptr;
  if (!f || !f->write) return nullptr;
  found = true;
  Json out;
  f->write(c, out);
  return out;
}

// The transform is built into every object; its values are readable by name.
[[maybe_unused]] static const bool kTransformRegistered = [] {
  // Added directly instead of through RegisterComponent, so `create` stays empty and the type
  // cannot be built by name. Its values are getters only, so ReadFields, CopyFields and
  // RemapFields leave them alone.
  TypeInfo& t = TypeRegistry::Get().Add("Transform", typeid(Transform));
  TypeBuilder<Transform> b(t);
  b.getter("position", [](const Transform& x) { return x.position(); });
  b.getter("localPosition", [](const Transform& x) { return x.localPosition(); });
  b.getter("eulerAngles", [](const Transform& x) { return x.eulerAngles(); });
  b.getter("localScale", [](const Transform& x) { return x.localScale(); });
  return true;
}();

}  // namespace wr
