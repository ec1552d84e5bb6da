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
//
// This header does not see the JSON library: a field's type reaches its reader and writer through
// CodecOf<F>, whose forms for lists, arrays, references, enumerations and tracked fields are here and whose
// plain values (numbers, texts, vectors, colours, bound calls) are compiled once, in Reflection.cpp. Code
// that reads or writes JSON itself, or describes the codec of a type of its own (FieldCodec), includes
// ReflectionCodecs.h.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

// How a value of one type is read from data, written for snapshots and remapped in a copied hierarchy.
struct ValueCodec {
  bool (*read)(const Json& j, void* value, LoadContext& ctx, std::string& err);
  void (*write)(const void* value, Json& out);
  void (*remap)(void* value, const CloneMap& map);
};
// The codec of type T. Plain values are compiled in Reflection.cpp; a type with a FieldCodec of its own gets
// its codec where ReflectionCodecs.h is included.
template <class T, class = void>
struct CodecOf {
  static const ValueCodec& get();
};

// A JSON value held by pointer, so that headers need not see the JSON library (an empty list when made).
class JsonBox {
 public:
  JsonBox();
  JsonBox(const JsonBox& other);
  JsonBox(JsonBox&& other) noexcept;
  JsonBox& operator=(const JsonBox& other);
  JsonBox& operator=(JsonBox&& other) noexcept;
  ~JsonBox();
  Json& get() { return *value_; }
  const Json& get() const { return *value_; }

 private:
  std::unique_ptr<Json> value_;
};

namespace detail {
// The JSON side of the generic codecs below (Reflection.cpp).
bool ReadList(const Json& j, std::optional<size_t> fixedSize, std::string& err,
              const std::function<void(size_t)>& resize,
              const std::function<bool(size_t, const Json&, std::string&)>& readAt);
void WriteList(size_t size, const std::function<void(size_t, Json&)>& writeAt, Json& out);
bool ReadEnum(const Json& j, const char* const* names, size_t count, int& out, std::string& err);
void WriteEnum(int value, const char* const* names, size_t count, Json& out);
// A reference by object path ("" or null for none), resolved once every object of the load exists: `assign`
// gets the object and returns false (with an error) when it does not fit.
bool ReadRef(const Json& j, LoadContext& ctx, std::string& err,
             std::function<bool(GameObject*, const std::string& path, std::string&)> assign);
void WriteRef(const GameObject* go, Json& out);
void SetNull(Json& out);
size_t ArgCount(const Json& args);
const Json& ArgAt(const Json& args, size_t index);
// Runs and clears the queued reference fix-ups of `ctx`; false (with the error) at the first that fails.
bool RunDeferred(LoadContext& ctx, std::string& err);
}  // namespace detail

template <class T>
struct CodecOf<std::vector<T>> {
  static bool Read(const Json& j, void* p, LoadContext& ctx, std::string& err) {
    auto& v = *static_cast<std::vector<T>*>(p);
    return detail::ReadList(
        j, std::nullopt, err,
        [&](size_t n) {
          v.clear();
          v.resize(n);
        },
        [&](size_t i, const Json& e, std::string& er) { return CodecOf<T>::get().read(e, &v[i], ctx, er); });
  }
  static void Write(const void* p, Json& out) {
    const auto& v = *static_cast<const std::vector<T>*>(p);
    detail::WriteList(
        v.size(), [&](size_t i, Json& e) { CodecOf<T>::get().write(&v[i], e); }, out);
  }
  static void Remap(void* p, const CloneMap& m) {
    for (auto& e : *static_cast<std::vector<T>*>(p)) CodecOf<T>::get().remap(&e, m);
  }
  static const ValueCodec& get() {
    static const ValueCodec c{&Read, &Write, &Remap};
    return c;
  }
};

template <class T, size_t N>
struct CodecOf<std::array<T, N>> {
  static bool Read(const Json& j, void* p, LoadContext& ctx, std::string& err) {
    auto& v = *static_cast<std::array<T, N>*>(p);
    return detail::ReadList(
        j, N, err, [](size_t) {},
        [&](size_t i, const Json& e, std::string& er) { return CodecOf<T>::get().read(e, &v[i], ctx, er); });
  }
  static void Write(const void* p, Json& out) {
    const auto& v = *static_cast<const std::array<T, N>*>(p);
    detail::WriteList(
        N, [&](size_t i, Json& e) { CodecOf<T>::get().write(&v[i], e); }, out);
  }
  static void Remap(void* p, const CloneMap& m) {
    for (auto& e : *static_cast<std::array<T, N>*>(p)) CodecOf<T>::get().remap(&e, m);
  }
  static const ValueCodec& get() {
    static const ValueCodec c{&Read, &Write, &Remap};
    return c;
  }
};

// Object and component references: the path of the object in data (null or "" for none).
template <class T>
struct CodecOf<Ref<T>> {
  static bool Read(const Json& j, void* p, LoadContext& ctx, std::string& err) {
    Ref<T>* target = static_cast<Ref<T>*>(p);
    *target = nullptr;
    return detail::ReadRef(j, ctx, err, [target](GameObject* go, const std::string& path, std::string& e) {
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
    });
  }
  static void Write(const void* p, Json& out) {
    const T* r = static_cast<const Ref<T>*>(p)->get();
    if constexpr (std::is_same_v<T, GameObject>)
      detail::WriteRef(r, out);
    else
      detail::WriteRef(r ? r->gameObject() : nullptr, out);
  }
  static void Remap(void* p, const CloneMap& m) {
    Ref<T>& r = *static_cast<Ref<T>*>(p);
    if (Object* mapped = m.Find(r.address())) r = static_cast<T*>(mapped);
  }
  static const ValueCodec& get() {
    static const ValueCodec c{&Read, &Write, &Remap};
    return c;
  }
};

// Enumerations with names (EnumTraits): a name, or the value's number.
template <class E>
struct CodecOf<E, std::enable_if_t<std::is_enum_v<E> && HasEnumTraits<E>::value>> {
  static bool Read(const Json& j, void* p, LoadContext&, std::string& err) {
    const auto& names = EnumTraits<E>::names;
    int v = 0;
    if (!detail::ReadEnum(j, names.data(), names.size(), v, err)) return false;
    *static_cast<E*>(p) = static_cast<E>(v);
    return true;
  }
  static void Write(const void* p, Json& out) {
    const auto& names = EnumTraits<E>::names;
    detail::WriteEnum(static_cast<int>(*static_cast<const E*>(p)), names.data(), names.size(), out);
  }
  static void Remap(void*, const CloneMap&) {}
  static const ValueCodec& get() {
    static const ValueCodec c{&Read, &Write, &Remap};
    return c;
  }
};

// Scene data and scripts read and write a tracked field as its value; a value that fails to load leaves
// the field as it was.
template <class T, class Owner>
struct CodecOf<TrackedField<T, Owner>> {
  static bool Read(const Json& j, void* p, LoadContext& ctx, std::string& err) {
    auto& field = *static_cast<TrackedField<T, Owner>*>(p);
    T value = field.get();
    if (!CodecOf<T>::get().read(j, &value, ctx, err)) return false;
    field = value;
    return true;
  }
  static void Write(const void* p, Json& out) {
    const T value = static_cast<const TrackedField<T, Owner>*>(p)->get();
    CodecOf<T>::get().write(&value, out);
  }
  static void Remap(void*, const CloneMap&) {}
  static const ValueCodec& get() {
    static const ValueCodec c{&Read, &Write, &Remap};
    return c;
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
  JsonBox args;  // a list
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

struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const Json&, LoadContext&, std::string&)> read;  // null: read-only
  std::function<void(const Component&, Json&)> write;
  std::function<void(const Component&, Component&)> copy;  // null: not copied by Instantiate
  std::function<void(Component&, const CloneMap&)> remap;
};

struct MethodInfo {
  std::string name;
  int arity = 0;
  // Arguments as a JSON array; the result into `result` (null for none). Errors go to `err` with a null
  // result.
  std::function<void(Component&, const Json& args, LoadContext& ctx, std::string& err, Json& result)> call;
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
    std::function<void(Json&)> get;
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
  // Every registered component type's name, sorted.
  std::vector<std::string> TypeNames() const;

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
  if (index >= ArgCount(args)) {
    err = "missing argument " + std::to_string(index + 1);
    ok = false;
    return value;
  }
  if constexpr (std::is_same_v<std::decay_t<T>, CallList>) {
    ok = false;
    err = "unsupported argument type";
  } else {
    if (!CodecOf<std::decay_t<T>>::get().read(ArgAt(args, index), &value, ctx, err)) {
      err = "argument " + std::to_string(index + 1) + ": " + err;
      ok = false;
    }
    if (ok && !RunDeferred(ctx, err)) ok = false;
    ctx.deferred().clear();
  }
  return value;
}
template <class R>
void ResultToJson(const R& r, Json& out) {
  CodecOf<std::decay_t<R>>::get().write(&r, out);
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
      return CodecOf<F>::get().read(j, &(static_cast<T&>(c).*member), ctx, err);
    };
    f.write = [member](const Component& c, Json& out) {
      CodecOf<F>::get().write(&(static_cast<const T&>(c).*member), out);
    };
    f.copy = [member](const Component& src, Component& dst) {
      if constexpr (std::is_copy_assignable_v<F>)
        static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
    };
    f.remap = [member](Component& c, const CloneMap& m) {
      CodecOf<F>::get().remap(&(static_cast<T&>(c).*member), m);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A read-only value for snapshots (not loaded, not copied).
  template <class G>
  TypeBuilder& getter(const char* name, G get) {
    FieldInfo f;
    f.name = name;
    f.write = [get](const Component& c, Json& out) {
      detail::ResultToJson(get(static_cast<const T&>(c)), out);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class R, class... A>
  TypeBuilder& method(const char* name, R (T::*fn)(A...)) {
    MethodInfo m;
    m.name = name;
    m.arity = sizeof...(A);
    m.call = [fn](Component& c, const Json& args, LoadContext& ctx, std::string& err, Json& result) {
      CallImpl(static_cast<T&>(c), fn, args, ctx, err, result, std::index_sequence_for<A...>{});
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
    m.call = [fn](Component& c, const Json& args, LoadContext& ctx, std::string& err, Json& result) {
      CallImpl(static_cast<const T&>(c), fn, args, ctx, err, result, std::index_sequence_for<A...>{});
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
  static void CallImpl(Self& self, Fn fn, const Json& args, LoadContext& ctx, std::string& err, Json& result,
                       std::index_sequence<I...>) {
    detail::SetNull(result);
    bool ok = true;
    [[maybe_unused]] auto values = ReadArgs(fn, args, ctx, err, ok, std::index_sequence<I...>{});
    if (!ok) return;
    using R = decltype((self.*fn)(std::get<I>(values)...));
    if constexpr (std::is_void_v<R>) {
      (self.*fn)(std::get<I>(values)...);
    } else {
      detail::ResultToJson((self.*fn)(std::get<I>(values)...), result);
    }
  }
  template <class R, class... A, size_t... I>
  static std::tuple<std::decay_t<A>...> ReadArgs(R (T::*)(A...), const Json& args, LoadContext& ctx,
                                                 std::string& err, bool& ok, std::index_sequence<I...>) {
    return {detail::ArgFromJson<A>(args, I, ctx, err, ok)...};
  }
  template <class R, class... A, size_t... I>
  static std::tuple<std::decay_t<A>...> ReadArgs(R (T::*)(A...) const, const Json& args, LoadContext& ctx,
                                                 std::string& err, bool& ok, std::index_sequence<I...>) {
    return {detail::ArgFromJson<A>(args, I, ctx, err, ok)...};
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
    f.get = [get](Json& out) { detail::ResultToJson(get(), out); };
    if (set)
      f.set = [set](const Json& j, std::string& err) {
        std::decay_t<V> v{};
        struct NoRefs : LoadContext {
          GameObject* ResolvePath(std::string_view, std::string& e) override {
            e = "references are not supported here";
            return nullptr;
          }
        } ctx;
        if (!CodecOf<std::decay_t<V>>::get().read(j, &v, ctx, err)) return false;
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
