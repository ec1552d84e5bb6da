#pragma once
// A surface look shared by the renderers that use it: named colours ("_BaseColor", "_EmissionColor"),
// named floats ("_Smoothness") and a texture name. Recolouring a shared material recolours every renderer
// that holds it. Named materials live in the Materials registry.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace wr {

class Material {
 public:
  static constexpr const char* kBaseColor = "_BaseColor";
  static constexpr const char* kEmissionColor = "_EmissionColor";

  Material();
  explicit Material(std::string name);

  const std::string& name() const { return name_; }

  void SetColor(std::string_view property, const Color& c);
  // Black with alpha 1 for "_EmissionColor" when unset, white for other unset colours.
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float v);
  float GetFloat(std::string_view property, float fallback = 0) const;

  // The "_BaseColor" shortcut.
  Color color() const { return GetColor(kBaseColor); }
  void set_color(const Color& c) { SetColor(kBaseColor, c); }

  // A procedural texture or image file name (see SpriteRenderer), "" for none.
  const std::string& texture() const { return texture_; }
  void set_texture(std::string name);

  // A copy with the same values and name (plus " (Instance)").
  std::shared_ptr<Material> Clone() const;
  // Copies every value of `other` (not the name).
  void CopyPropertiesFrom(const Material& other);

  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  uint64_t version() const { return version_; }

 private:
  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::string texture_;
  uint64_t version_ = 1;
};

// Scene data: a registered name ("snake"; see Materials), or a definition
// {"name": "food_red", "_BaseColor": "#ff3b30", "_EmissionColor": [0.2, 0, 0], "_Smoothness": 0.5,
//  "texture": "circle"} which registers the material under that name (or updates its values) and uses it.
// Written back as the name.
template <>
struct CodecOf<std::shared_ptr<Material>> {
  static const ValueCodec& get();
};

}  // namespace wr
