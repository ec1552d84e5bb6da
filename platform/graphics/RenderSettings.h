#pragma once
// Fog and ambient light of the current scene. Put one on any object of a scene's data; game code reaches
// the one in force through RenderSettings::Active(), which makes one (on an object "RenderSettings" of the
// scene) when the scene has none. A scene load replaces it with the new scene's.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace wr {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public Component {
 public:
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;    // Exponential modes, per world unit
  float fogStartDistance = 0;  // Linear mode, world units from the camera
  float fogEndDistance = 300;
  Color ambientLight{0.45f, 0.47f, 0.52f, 1};  // sky-side ambient; the ground side is a darker shade
  float ambientIntensity = 1;

  // The settings in force (made on first use when the scene has none).
  static RenderSettings& Active();
  // The settings in force, or null when the scene has none (for the renderer: defaults apply).
  static RenderSettings* Find();
  // How much fog covers a point at `distance` from the camera: 0 none .. 1 only fog.
  float FogAmount(float distance) const;
};

template <>
struct EnumTraits<FogMode> {
  static constexpr std::array names = {"Linear", "Exponential", "ExponentialSquared"};
};

}  // namespace wr
