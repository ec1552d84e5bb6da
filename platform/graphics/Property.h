#pragma once
// Registers a value reached through a getter and a setter as a scene-data field (WR_COMPONENT's `field`
// needs a public member). Call it inside the WR_COMPONENT block, after the type is registered:
//   AddProperty<Slider, float>("value", &Slider::value, &Slider::set_value);
// Loading calls the setter; snapshots and Instantiate use the getter (Instantiate copies through both).
#include <string>

#include "platform/engine/Reflection.h"

namespace wr {

template <class T, class V, class G, class S>
void AddProperty(const char* name, G get, S set) {
  auto* info = const_cast<TypeInfo*>(TypeRegistry::Get().Find(std::type_index(typeid(T))));
  if (!info) return;
  FieldInfo f;
  f.name = name;
  f.read = [set](Component& c, const Json& j, LoadContext& ctx, std::string& err) {
    V v{};
    if (!CodecOf<V>::get().read(j, &v, ctx, err)) return false;
    (static_cast<T&>(c).*set)(v);
    return true;
  };
  f.write = [get](const Component& c, Json& out) {
    const V v = (static_cast<const T&>(c).*get)();
    CodecOf<V>::get().write(&v, out);
  };
  f.copy = [get, set](const Component& src, Component& dst) {
    (static_cast<T&>(dst).*set)((static_cast<const T&>(src).*get)());
  };
  f.remap = [](Component&, const CloneMap&) {};
  info->fields.push_back(std::move(f));
}

}  // namespace wr
