#pragma once
// The JSON side of the reflection registry (Reflection.h): the codecs of field types (FieldCodec), calls by
// name and field reads as JSON. Included by the code that reads or writes JSON itself (loaders, scripts,
// snapshots) and by types that describe a codec of their own:
//
//   template <> struct wr::FieldCodec<MyValue> { static bool Read(...); static Json Write(...); ... };
//
// after which CodecOf<MyValue> (and a field of that type) works in that source file.
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/Reflection.h"

namespace wr {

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
  // The same reading as the reflected fields' (the path resolved once the whole load is in place).
  static bool Read(const Json& j, Ref<T>& out, LoadContext& ctx, std::string& err) {
    return CodecOf<Ref<T>>::Read(j, &out, ctx, err);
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

// The codec of a type through its FieldCodec. A header that declares `CodecOf<X>` for a type of its own (so
// that it need not include this one) defines `get()` in its source file as `return
// CodecThroughFieldCodec<X>();`.
template <class T>
const ValueCodec& CodecThroughFieldCodec() {
  static const ValueCodec c{
      [](const Json& j, void* p, LoadContext& ctx, std::string& err) {
        return FieldCodec<T>::Read(j, *static_cast<T*>(p), ctx, err);
      },
      [](const void* p, Json& out) { out = FieldCodec<T>::Write(*static_cast<const T*>(p)); },
      [](void* p, const CloneMap& m) { FieldCodec<T>::Remap(*static_cast<T*>(p), m); }};
  return c;
}
// Plain values are compiled once, in Reflection.cpp.
template <class T, class E>
const ValueCodec& CodecOf<T, E>::get() {
  return CodecThroughFieldCodec<T>();
}

// Calls an operation by name with JSON arguments (an overload is chosen by the number of arguments).
Json CallMethod(Component& c, std::string_view method, const Json& args, std::string& err);
// Reads one field by name as JSON (null when unknown; `found` tells).
Json ReadField(const Component& c, std::string_view field, bool& found);

}  // namespace wr
