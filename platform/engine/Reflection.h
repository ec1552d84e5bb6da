#pragma once
// The reflection registry. Each component type describes itself once, in its own source file, with its
// name, its serialisable fields and its callable operations:
//
//   WR_COMPONENT(Rotator, t) {
//     t.field("rotateAngle", &Rotator::rotateAngle);
//     t.method("Spin", &Rotator::Spin);
//   }
//
// Static classes describe their fields and operations for scripts with WR_STATIC_CLASS. Registration is
// explicit: each library lists its types once, in its registration function (see WR_REGISTRATION_FUNCTION
// below), and the executable calls those functions at start-up. A name registered twice is an error.
//
// The same tables serve scene loading, cloning (Instantiate), delayed calls by name, button bindings and
// the scenario runner's snapshots and calls.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TrackedField.h"

namespace wr {

using Json = nlohmann::json;

// Maps objects of a copied hierarchy to their copies.
struct CloneMap {
  std::unordered_map<const Object*, Object*> map;
  Object* Find(const Object* o) const {
    auto it = map.find(o);
    return it == map.end() ? nullptr : it->second;
  }
};

// Resolves object paths found in data. References are resolved after every object of the file exists.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // "Root/Child" (from the roots of the file being loaded, then the scene), or "@templates/x.json" (a
  // template root). Null and an error text when nothing matches.
  virtual GameObject* ResolvePath(std::string_view path, std::string& error) = 0;
  // Queues work to run once all objects exist (reference fix-ups).
  void Defer(std::function<bool(std::string& error)> fixup, std::string where) {
    deferred_.push_back({std::move(fixup), std::move(where)});
  }
  struct Deferred {
    std::function<bool(std::string&)> fixup;
    std::string where;
  };
  std::vector<Deferred>& deferred() { return deferred_; }
  std::string where;  // "file: object 'path': field 'name'", for error texts

 private:
  std::vector<Deferred> deferred_;
};

// Resolves paths against the current scene (including switched-off objects) and "@file" templates: for
// scripts, calls by name and anything that reads fields outside a file load.
class SceneContext final : public LoadContext {
 public:
  GameObject* ResolvePath(std::string_view path, std::string& error) override;
};

// Names of an enumeration's values, indexed by value. Specialise with `static constexpr std::array names`.
template <class E>
struct EnumTraits;

template <class T, class = void>
struct HasEnumTraits : std::false_type {};
template <class T>
struct HasEnumTraits<T, std::void_t<decltype(EnumTraits<T>::names)>> : std::true_type {};

template <class T, class = void>
struct FieldCodec;  // Read(json, T&, ctx, err) -> bool; Write(const T&) -> json; Remap(T&, map)

namespace detail {
// A JSON number as an integer of type T: an integer, or a double with no fraction, within T's range.
// Nothing else (a cast of an out-of-range double is undefined; a wider integer would wrap).
template <class T>
std::optional<T> IntegerIn(const Json& j) {
  using Limits = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(Limits::max())) return std::nullopt;
    return static_cast<T>(u);
  }
  if (j.is_number_integer()) {
    const auto i = j.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(Limits::max())) return std::nullopt;
    } else {
      if (i < static_cast<int64_t>(Limits::min()) || i > static_cast<int64_t>(Limits::max()))
        return std::nullopt;
    }
    return static_cast<T>(i);
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // max() + 1 is a power of two, exact as a double even where max() itself is not.
    const double upper = (static_cast<double>(Limits::max() / 2) + 1.0) * 2.0;
    if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(Limits::min()) || d >= upper)
      return std::nullopt;
    return static_cast<T>(d);
  }
  return std::nullopt;
}
template <class T>
std::string IntegerRangeError(const Json& j) {
  if (j.is_number_float() && j.get<double>() != std::trunc(j.get<double>())) return "expected an integer";
  return "expected an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
         std::to_string(std::numeric_limits<T>::max());
}
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Json& j, T& out, LoadContext&, std::string& err) {
    if (!j.is_number()) {
      err = "expected a number";
      return false;
    }
    if constexpr (std::is_integral_v<T>) {
      std::optional<T> value = detail::IntegerIn<T>(j);
      if (!value) {
        err = detail::IntegerRangeError<T>(j);
        return false;
      }
      out = *value;
    } else {
      // A double beyond the field's range has no value of the field's type.
      const double d = j.get<double>();
      if (!std::isfinite(d) || d < -static_cast<double>(std::numeric_limits<T>::max()) ||
          d > static_cast<double>(std::numeric_limits<T>::max())) {
        err = "number out of range";
        return false;
      }
      out = static_cast<T>(d);
    }
    return true;
  }
  static Json Write(const T& v) { return v; }
  static void Remap(T&, const CloneMap&) {}
};

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& j, bool& out, LoadContext&, std::string& err) {
    if (!j.is_boolean()) {
      err = "expected true or false";
      return false;
    }
    out = j.get<bool>();
    return true;
  }
  static Json Write(const bool& v) { return v; }
  static void Remap(bool&, const CloneMap&) {}
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& j, std::string& out, LoadContext&, std::string& err) {
    if (!j.is_string()) {
      err = "expected a text";
      return false;
    }
    out = j.get<std::string>();
    return true;
  }
  static Json Write(const std::string& v) { return v; }
  static void Remap(std::string&, const CloneMap&) {}
};

namespace detail {
bool ReadFloats(const Json& j, float* out, int n, std::string& err);
}

template <>
struct FieldCodec<Color> {
  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static bool Read(const Json& j, Color& out, LoadContext&, std::string& err);
  static Json Write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
  static void Remap(Color&, const CloneMap&) {}
};
template <>
struct FieldCodec<Vector3> {
  static bool Read(const Json& j, Vector3& out, LoadContext&, std::string& err) {
    return detail::ReadFloats(j, &out.x, 3, err);
  }
  static Json Write(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
  static void Remap(Vector3&, const CloneMap&) {}
};
template <>
struct FieldCodec<Vector2> {
  static bool Read(const Json& j, Vector2& out, LoadContext&, std::string& err) {
    return detail::ReadFloats(j, &out.x, 2, err);
  }
  static Json Write(const Vector2& v) { return Json::array({v.x, v.y}); }
  static void Remap(Vector2&, const CloneMap&) {}
};
template <>
struct FieldCodec<Quaternion> {
  // Euler degrees [x, y, z], or {"x", "y", "z", "w"}.
  static bool Read(const Json& j, Quaternion& out, LoadContext&, std::string& err);
  static Json Write(const Quaternion& q) {
    Vector3 e = Quat::ToEuler(q);
    return Json::array({e.x, e.y, e.z});
  }
  static void Remap(Quaternion&, const CloneMap&) {}
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E> && HasEnumTraits<E>::value>> {
  static bool Read(const Json& j, E& out, LoadContext&, std::string& err) {
    const auto& names = EnumTraits<E>::names;
    if (j.is_number()) {
      const std::optional<int> i = detail::IntegerIn<int>(j);
      if (!i || *i < 0 || static_cast<size_t>(*i) >= names.size()) {
        err = "expected one of the enumeration's names or a number from 0 to " +
              std::to_string(names.size() - 1);
        return false;
      }
      out = static_cast<E>(*i);
      return true;
    }
    if (j.is_string()) {
      for (size_t i = 0; i < names.size(); ++i)
        if (j.get<std::string>() == names[i]) {
          out = static_cast<E>(i);
          return true;
        }
    }
    err = "expected one of the enumeration's names";
    return false;
  }
  static Json Write(const E& v) {
    const auto& names = EnumTraits<E>::names;
    auto i = static_cast<size_t>(v);
    return i < names.size() ? Json(names[i]) : Json(static_cast<int>(v));
  }
  static void Remap(E&, const CloneMap&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const Json& j, std::vector<T>& out, LoadContext& ctx, std::string& err) {
    if (!j.is_array()) {
      err = "expected a list";
      return false;
    }
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (!FieldCodec<T>::Read(j[i], out[i], ctx, err)) {
        err = "element " + std::to_string(i) + ": " + err;
        return false;
      }
    }
    return true;
  }
  static Json Write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::Write(e));
    return a;
  }
  static void Remap(std::vector<T>& v, const CloneMap& m) {
    for (auto& e : v) FieldCodec<T>::Remap(e, m);
  }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static bool Read(const Json& j, std::array<T, N>& out, LoadContext& ctx, std::string& err) {
    if (!j.is_array() || j.size() != N) {
      err = "expected a list of " + std::to_string(N);
      return false;
    }
    for (size_t i = 0; i < N; ++i)
      if (!FieldCodec<T>::Read(j[i], out[i], ctx, err)) {
        err = "element " + std::to_string(i) + ": " + err;
        return false;
      }
    return true;
  }
  static Json Write(const std::array<T, N>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::Write(e));
    return a;
  }
  static void Remap(std::array<T, N>& v, const CloneMap& m) {
    for (auto& e : v) FieldCodec<T>::Remap(e, m);
  }
};

// Object and component references: the path of the object in data (null or "" for none).
template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const Json& j, Ref<T>& out, LoadContext& ctx, std::string& err) {
    out = nullptr;
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return true;
    if (!j.is_string()) {
      err = "expected an object path";
      return false;
    }
    std::string path = j.get<std::string>();
    Ref<T>* target = &out;
    ctx.Defer(
        [&ctx, path, target](std::string& e) {
          GameObject* go = ctx.ResolvePath(path, e);
          if (!go) return false;
          if constexpr (std::is_same_v<T, GameObject>) {
            *target = go;
          } else {
            T* c = go->GetComponent<T>();
            if (!c) {
              e = "object '" + path + "' has no component of the field's type";
              return false;
            }
            *target = c;
          }
          return true;
        },
        ctx.where);
    return true;
  }
  static Json Write(const Ref<T>& r) {
    const T* p = r.get();
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
      return p->isTemplate() ? Json("@" + p->name()) : Json(p->path());
    else
      return p->gameObject()->path();
  }
  static void Remap(Ref<T>& r, const CloneMap& m) {
    if (Object* mapped = m.Find(r.address())) r = static_cast<T*>(mapped);
  }
};

// A list of calls bound in data (button clicks and the like) plus listeners added by code.
// Data form: [{"target": "Canvas/Ui", "component": "UiHandler", "method": "PlayButton", "args": []}]. Without
// a target the call goes to the registered instance of the component type (`t.instance(...)`), else to the
// first active component of that type.
struct PersistentCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  Json args = Json::array();
};
class CallList {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Runs the bound calls, then the listeners; a failing bound call logs an error and the rest still run.
  void Invoke() const;
  std::vector<PersistentCall> calls;
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<std::function<void()>> listeners_;
};
// Whether a bound call resolves: its component type is registered and has the operation with as many
// arguments as the call gives, and its target (when it names one) has that component.
bool CheckBoundCall(const PersistentCall& call, std::string& err);
template <>
struct FieldCodec<PersistentCall> {
  static bool Read(const Json& j, PersistentCall& out, LoadContext& ctx, std::string& err);
  static Json Write(const PersistentCall& c);
  static void Remap(PersistentCall& c, const CloneMap& m) { FieldCodec<Ref<GameObject>>::Remap(c.target, m); }
};
template <>
struct FieldCodec<CallList> {
  static bool Read(const Json& j, CallList& out, LoadContext& ctx, std::string& err) {
    return FieldCodec<std::vector<PersistentCall>>::Read(j, out.calls, ctx, err);
  }
  static Json Write(const CallList& c) { return FieldCodec<std::vector<PersistentCall>>::Write(c.calls); }
  static void Remap(CallList& c, const CloneMap& m) {
    FieldCodec<std::vector<PersistentCall>>::Remap(c.calls, m);
  }
};

// Scene data and scripts read and write a tracked field as its value; a value that fails to load leaves
// the field as it was.
template <class T, class Owner>
struct FieldCodec<TrackedField<T, Owner>> {
  static bool Read(const Json& j, TrackedField<T, Owner>& out, LoadContext& ctx, std::string& err) {
    T value = out.get();
    if (!FieldCodec<T>::Read(j, value, ctx, err)) return false;
    out = value;
    return true;
  }
  static Json Write(const TrackedField<T, Owner>& v) { return FieldCodec<T>::Write(v.get()); }
  static void Remap(TrackedField<T, Owner>&, const CloneMap&) {}
};

struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const Json&, LoadContext&, std::string&)> read;  // null: read-only
  std::function<Json(const Component&)> write;
  std::function<void(const Component&, Component&)> copy;  // null: not copied by Instantiate
  std::function<void(Component&, const CloneMap&)> remap;
};

struct MethodInfo {
  std::string name;
  int arity = 0;
  // Arguments as a JSON array; the result (null for none). Errors go to `err` with a null result.
  std::function<Json(Component&, const Json& args, LoadContext& ctx, std::string& err)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // null for abstract types
  uint8_t frameCallbacks = kAllFrameCallbacks;         // of the instances `create` makes
  const void* typeId = nullptr;                        // Component::TypeIdOf<the type>()
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::optional<std::type_index> base;
  // The registered live instance ("_instance" of a page switcher), for scripts; null when none.
  std::function<Component*()> instance;

  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  // An operation of that name taking `arity` arguments (overloads differ in their number of arguments);
  // null when there is none.
  const MethodInfo* FindMethod(std::string_view name, int arity) const;
  // Own fields and the bases', base first.
  std::vector<const FieldInfo*> AllFields() const;
  const TypeInfo* baseInfo() const;
};

// Static operations and fields of a class, for scripts ("StaticVariablels._iSelectedLevel").
struct StaticInfo {
  std::string name;
  struct Field {
    std::function<Json()> get;
    std::function<bool(const Json&, std::string&)> set;  // null: read-only
  };
  std::unordered_map<std::string, Field> fields;
  std::unordered_map<std::string, std::function<Json(const Json& args, std::string& err)>> methods;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();
  TypeInfo& Add(std::string name, std::type_index type);
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  StaticInfo& AddStatic(std::string name);
  const StaticInfo* FindStatic(std::string_view name) const;

 private:
  friend bool FirstRegistration(void (*fn)());
  std::vector<void (*)()> registrations_;
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::string, std::unique_ptr<StaticInfo>> statics_;
};

namespace detail {
template <class T>
std::decay_t<T> ArgFromJson(const Json& args, size_t index, LoadContext& ctx, std::string& err, bool& ok) {
  std::decay_t<T> value{};
  if (!ok) return value;
  if (index >= args.size()) {
    err = "missing argument " + std::to_string(index + 1);
    ok = false;
    return value;
  }
  if constexpr (std::is_same_v<std::decay_t<T>, CallList>) {
    ok = false;
    err = "unsupported argument type";
  } else {
    if (!FieldCodec<std::decay_t<T>>::Read(args[index], value, ctx, err)) {
      err = "argument " + std::to_string(index + 1) + ": " + err;
      ok = false;
    }
    for (auto& d : ctx.deferred())
      if (ok && !d.fixup(err)) ok = false;
    ctx.deferred().clear();
  }
  return value;
}
template <class R>
Json ResultToJson(R&& r) {
  return FieldCodec<std::decay_t<R>>::Write(r);
}
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class F>
  TypeBuilder& field(const char* name, F T::*member) {
    FieldInfo f;
    f.name = name;
    f.read = [member](Component& c, const Json& j, LoadContext& ctx, std::string& err) {
      return FieldCodec<F>::Read(j, static_cast<T&>(c).*member, ctx, err);
    };
    f.write = [member](const Component& c) { return FieldCodec<F>::Write(static_cast<const T&>(c).*member); };
    f.copy = [member](const Component& src, Component& dst) {
      if constexpr (std::is_copy_assignable_v<F>)
        static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
    };
    f.remap = [member](Component& c, const CloneMap& m) {
      FieldCodec<F>::Remap(static_cast<T&>(c).*member, m);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A read-only value for snapshots (not loaded, not copied).
  template <class G>
  TypeBuilder& getter(const char* name, G get) {
    FieldInfo f;
    f.name = name;
    f.write = [get](const Component& c) { return detail::ResultToJson(get(static_cast<const T&>(c))); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class R, class... A>
  TypeBuilder& method(const char* name, R (T::*fn)(A...)) {
    MethodInfo m;
    m.name = name;
    m.arity = sizeof...(A);
    m.call = [fn](Component& c, const Json& args, LoadContext& ctx, std::string& err) -> Json {
      return CallWith(static_cast<T&>(c), fn, args, ctx, err, std::index_sequence_for<A...>{});
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }
  // How scripts find "the" instance of this type: a function returning the static instance field.
  TypeBuilder& instance(std::function<T*()> get) {
    info_.instance = [get]() -> Component* { return get(); };
    return *this;
  }
  template <class R, class... A>
  TypeBuilder& method(const char* name, R (T::*fn)(A...) const) {
    MethodInfo m;
    m.name = name;
    m.arity = sizeof...(A);
    m.call = [fn](Component& c, const Json& args, LoadContext& ctx, std::string& err) -> Json {
      return CallWith(static_cast<const T&>(c), fn, args, ctx, err, std::index_sequence_for<A...>{});
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }
  template <class B>
  TypeBuilder& base() {
    info_.base = std::type_index(typeid(B));
    return *this;
  }

 private:
  template <class Self, class Fn, size_t... I>
  static Json CallWith(Self& self, Fn fn, const Json& args, LoadContext& ctx, std::string& err,
                       std::index_sequence<I...> seq) {
    return CallImpl(self, fn, args, ctx, err, seq);
  }
  template <class Self, class R, class... A, size_t... I>
  static Json CallImpl(Self& self, R (T::*fn)(A...) const, const Json& args, LoadContext& ctx,
                       std::string& err, std::index_sequence<I...>) {
    bool ok = true;
    [[maybe_unused]] std::tuple<std::decay_t<A>...> values{detail::ArgFromJson<A>(args, I, ctx, err, ok)...};
    if (!ok) return nullptr;
    if constexpr (std::is_void_v<R>) {
      (self.*fn)(std::get<I>(values)...);
      return nullptr;
    } else {
      return detail::ResultToJson((self.*fn)(std::get<I>(values)...));
    }
  }
  template <class Self, class R, class... A, size_t... I>
  static Json CallImpl(Self& self, R (T::*fn)(A...), const Json& args, LoadContext& ctx, std::string& err,
                       std::index_sequence<I...>) {
    bool ok = true;
    [[maybe_unused]] std::tuple<std::decay_t<A>...> values{detail::ArgFromJson<A>(args, I, ctx, err, ok)...};
    if (!ok) return nullptr;
    if constexpr (std::is_void_v<R>) {
      (self.*fn)(std::get<I>(values)...);
      return nullptr;
    } else {
      return detail::ResultToJson((self.*fn)(std::get<I>(values)...));
    }
  }
  TypeInfo& info_;
};

// True the first time a library's registration function `fn` asks; false on every later call.
bool FirstRegistration(void (*fn)());

template <class T>
bool RegisterComponent(const char* name, void (*describe)(TypeBuilder<T>&)) {
  TypeInfo& info = TypeRegistry::Get().Add(name, typeid(T));
  if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Component>(new T()); };
  info.frameCallbacks = Component::FrameCallbacksOf<T>();
  info.typeId = Component::TypeIdOf<T>();
  TypeBuilder<T> builder(info);
  describe(builder);
  return true;
}

class StaticBuilder {
 public:
  explicit StaticBuilder(StaticInfo& info) : info_(info) {}
  template <class V>
  StaticBuilder& property(const char* name, V (*get)(), void (*set)(V) = nullptr) {
    StaticInfo::Field f;
    f.get = [get] { return detail::ResultToJson(get()); };
    if (set)
      f.set = [set](const Json& j, std::string& err) {
        std::decay_t<V> v{};
        struct NoRefs : LoadContext {
          GameObject* ResolvePath(std::string_view, std::string& e) override {
            e = "references are not supported here";
            return nullptr;
          }
        } ctx;
        if (!FieldCodec<std::decay_t<V>>::Read(j, v, ctx, err)) return false;
        set(v);
        return true;
      };
    info_.fields[name] = std::move(f);
    return *this;
  }
  StaticBuilder& method(const char* name, std::function<Json(const Json& args, std::string& err)> fn) {
    info_.methods[name] = std::move(fn);
    return *this;
  }

 private:
  StaticInfo& info_;
};

// Reads fields of `type` from a JSON object onto `component`; unknown keys are errors ("type" is skipped).
bool ReadFields(Component& component, const TypeInfo& type, const Json& data, LoadContext& ctx,
                std::string& err);
// Copies every registered field (Instantiate).
void CopyFields(const Component& src, Component& dst);
void RemapFields(Component& c, const CloneMap& map);
// Calls an operation by name with JSON arguments.
Json CallMethod(Component& c, std::string_view method, const Json& args, std::string& err);
// Reads one field by name as JSON (null when unknown; `found` tells).
Json ReadField(const Component& c, std::string_view field, bool& found);

}  // namespace wr

#define WR_CONCAT_INNER(a, b) a##b
#define WR_CONCAT(a, b) WR_CONCAT_INNER(a, b)
// Describes component type `Type` under its own name; the block that follows describes it with `t`. The
// macro defines the registration entry `wrRegister_<Type>()` that the library's registration function calls.
#define WR_COMPONENT(Type, t)                                            \
  static void WR_CONCAT(wrDescribe_, Type)(::wr::TypeBuilder<Type> & t); \
  extern "C" void WR_CONCAT(wrRegister_, Type)() {                       \
    ::wr::RegisterComponent<Type>(#Type, &WR_CONCAT(wrDescribe_, Type)); \
  }                                                                      \
  static void WR_CONCAT(wrDescribe_, Type)(::wr::TypeBuilder<Type> & t)
// Describes the static fields and operations of class `Type` for scripts (entry `wrRegisterStatic_<Type>()`).
#define WR_STATIC_CLASS(Type, s)                                           \
  static void WR_CONCAT(wrDescribeStatic_, Type)(::wr::StaticBuilder & s); \
  extern "C" void WR_CONCAT(wrRegisterStatic_, Type)() {                   \
    ::wr::StaticBuilder b(::wr::TypeRegistry::Get().AddStatic(#Type));     \
    WR_CONCAT(wrDescribeStatic_, Type)(b);                                 \
  }                                                                        \
  static void WR_CONCAT(wrDescribeStatic_, Type)(::wr::StaticBuilder & s)

// A component type of an executable's own sources (a test or a benchmark), registered when the program
// starts. Libraries never use it: their types are registered by their registration function.
#define WR_LOCAL_COMPONENT(Type, t)                                        \
  static void WR_CONCAT(wrDescribe_, Type)(::wr::TypeBuilder<Type> & t);   \
  [[maybe_unused]] static const bool WR_CONCAT(wrRegistered_, Type) =      \
      ::wr::RegisterComponent<Type>(#Type, &WR_CONCAT(wrDescribe_, Type)); \
  static void WR_CONCAT(wrDescribe_, Type)(::wr::TypeBuilder<Type> & t)

// A static class of an executable's own sources, registered when the program starts.
#define WR_LOCAL_STATIC_CLASS(Type, s)                                           \
  static void WR_CONCAT(wrDescribeStatic_, Type)(::wr::StaticBuilder & s);       \
  [[maybe_unused]] static const bool WR_CONCAT(wrRegisteredStatic_, Type) = [] { \
    ::wr::StaticBuilder b(::wr::TypeRegistry::Get().AddStatic(#Type));           \
    WR_CONCAT(wrDescribeStatic_, Type)(b);                                       \
    return true;                                                                 \
  }();                                                                           \
  static void WR_CONCAT(wrDescribeStatic_, Type)(::wr::StaticBuilder & s)

// A library's registration function lists the library's types once, as an X-macro (C for component types,
// S for static classes), declares their entries at namespace scope and calls them:
//
//   #define WR_UI_TYPES(C, S) C(Button) C(Canvas) S(SomeStaticClass)
//   WR_DECLARE_ENTRIES(WR_UI_TYPES)
//   void RegisterUiTypes() {
//     if (!wr::FirstRegistration(&RegisterUiTypes)) return;
//     RegisterGraphicsTypes();  // the libraries this one builds on
//     WR_CALL_ENTRIES(WR_UI_TYPES)
//   }
#define WR_DECLARE_COMPONENT_ENTRY(Type) extern "C" void WR_CONCAT(wrRegister_, Type)();
#define WR_DECLARE_STATIC_ENTRY(Type) extern "C" void WR_CONCAT(wrRegisterStatic_, Type)();
#define WR_CALL_COMPONENT_ENTRY(Type) WR_CONCAT(wrRegister_, Type)();
#define WR_CALL_STATIC_ENTRY(Type) WR_CONCAT(wrRegisterStatic_, Type)();
#define WR_DECLARE_ENTRIES(LIST) LIST(WR_DECLARE_COMPONENT_ENTRY, WR_DECLARE_STATIC_ENTRY)
#define WR_CALL_ENTRIES(LIST) LIST(WR_CALL_COMPONENT_ENTRY, WR_CALL_STATIC_ENTRY)
