/*
 * Stores a material's colours, floats and texture name, and converts shared materials to and from
 * scene data. Each setter replaces one value and raises the version number. Reading a field goes
 * through the Materials registry, so fields that give the same name within one engine share one
 * object. Clone makes a separate object that is not entered in the registry.
 */
#include "platform/graphics/Material.h"

#include "platform/engine/ReflectionCodecs.h"

#include "platform/graphics/Materials.h"

namespace wr {

// Declared ahead of CodecOf::get because a specialisation must be visible before the code that
// instantiates it.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static bool Read(const Json& j, std::shared_ptr<Material>& out, LoadContext& ctx, std::string& err);
  static Json Write(const std::shared_ptr<Material>& m) { return m ? Json(m->name()) : Json(); }
  static void Remap(std::shared_ptr<Material>&, const CloneMap&) {}
};

const ValueCodec& CodecOf<std::shared_ptr<Material>>::get() {
  return CodecThroughFieldCodec<std::shared_ptr<Material>>();
}

Material::Material() : Material("Material") {}

Material::Material(std::string name) : name_(std::move(name)) {
  colors_[kBaseColor] = Color{1, 1, 1, 1};
  colors_[kEmissionColor] = Color{0, 0, 0, 1};
}

void Material::SetColor(std::string_view property, const Color& c) {
  auto it = colors_.find(property);
  if (it == colors_.end())
    colors_.emplace(std::string(property), c);
  else
    it->second = c;
  // Goes up even when the same colour is set again.
  ++version_;
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  if (it != colors_.end()) return it->second;
  return property == kEmissionColor ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
}

void Material::SetFloat(std::string_view property, float v) {
  auto it = floats_.find(property);
  if (it == floats_.end())
    floats_.emplace(std::string(property), v);
  else
    it->second = v;
  ++version_;
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

void Material::set_texture(std::string name) {
  texture_ = std::move(name);
  ++version_;
}

std::shared_ptr<Material> Material::Clone() const {
  // The new material starts at version 1 and CopyPropertiesFrom takes it to 2; the source's
  // version is not carried over.
  auto m = std::make_shared<Material>(name_ + " (Instance)");
  m->CopyPropertiesFrom(*this);
  return m;
}

void Material::CopyPropertiesFrom(const Material& other) {
  // The maps are replaced whole, not merged, so a property that only this material had is gone
  // afterwards.
  colors_ = other.colors_;
  floats_ = other.floats_;
  texture_ = other.texture_;
  ++version_;
}

bool FieldCodec<std::shared_ptr<Material>>::Read(const Json& j, std::shared_ptr<Material>& out, LoadContext&,
                                                 std::string& err) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (j.is_string()) {
    // On an unknown name the field is left null as well as reported through err.
    out = Materials::Get(j.get<std::string>());
    if (!out) err = "unknown material '" + j.get<std::string>() + "'";
    return out != nullptr;
  }
  out = Materials::Define(j, err);
  return out != nullptr;
}

}  // namespace wr
