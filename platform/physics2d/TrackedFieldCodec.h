#pragma once
// Scene data and scripts read and write a TrackedField as its value; a value that fails to load leaves
// the field as it was.
#include "platform/engine/Reflection.h"
#include "platform/physics2d/TrackedField.h"

namespace wr {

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

}  // namespace wr
