#pragma once
// A view of the scene. Enabled cameras on active objects draw in order of `depth` (lower first); a
// camera that clears with a solid colour paints `backgroundColor` first. The camera looks along its
// object's forward (+z). Screen points are pixels from the bottom left of the window; their z is the
// distance in front of the camera in world units.
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/graphics/Rect.h"

namespace wr {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  int cullingMask = -1;  // bit n set: objects on layer n are drawn (-1 all, 0 none: only the clear)
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  // Normalised viewport: x, y, width, height in 0..1 of the screen.
  Rect rect{0, 0, 1, 1};

  // The enabled camera on an active object tagged "MainCamera" (the first one), or null.
  static Camera* main();
  // Enabled cameras on active objects, by depth, then creation order.
  static std::vector<Camera*> allCameras();

  bool Sees(const GameObject* go) const;
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // World to view space, with the view looking down -z as OpenGL expects.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector2& screen) const;
};

template <>
struct EnumTraits<CameraClearFlags> {
  static constexpr std::array names = {"SolidColor", "Depth", "Nothing"};
};

}  // namespace wr
