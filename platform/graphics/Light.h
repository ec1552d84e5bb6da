#pragma once
// A directional light: shines along its object's forward (+z). The renderer uses the first enabled one.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace wr {

enum class LightType { Directional };
enum class LightShadows { None, Soft };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 0.6f;  // 0 no darkening .. 1 full

  // The first enabled light on an active object, or null.
  static Light* main();
  Vector3 direction() const;
};

template <>
struct EnumTraits<LightType> {
  static constexpr std::array names = {"Directional"};
};
template <>
struct EnumTraits<LightShadows> {
  static constexpr std::array names = {"None", "Soft"};
};

}  // namespace wr
