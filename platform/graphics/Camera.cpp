/*
 * Finds the scene's cameras and converts points between world, viewport and window pixels. The
 * conversions work in a camera-local space with +z ahead, taken from the transform's position and
 * rotation, while the matrices turn z around for OpenGL. Pixel sizes derive from the window size
 * and the camera's viewport rectangle on each call, so results follow a resize.
 */
#include "platform/graphics/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"

namespace wr {

Camera* Camera::main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (Camera* c : e->FindObjectsOfType<Camera>())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  Engine* e = Engine::Current();
  if (!e) return {};
  std::vector<Camera*> cams = e->FindObjectsOfType<Camera>();
  // The stable sort keeps cameras of equal depth in the order they were found, so their drawing
  // order doesn't flicker.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

bool Camera::Sees(const GameObject* go) const {
  // The unsigned cast makes a mask of -1 all ones. With mask 8, only layer 3 passes. Layers must
  // be 0 to 31, as a wider shift is undefined.
  return (static_cast<unsigned>(cullingMask) >> static_cast<unsigned>(go->layer())) & 1u;
}

// At least one pixel, so aspect and the screen conversions never divide by zero.
int Camera::pixelWidth() const {
  return std::max(1, static_cast<int>(std::lround(Screen::width() * rect.width)));
}
int Camera::pixelHeight() const {
  return std::max(1, static_cast<int>(std::lround(Screen::height() * rect.height)));
}
float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// Object scale is left out, so a scaled parent doesn't distort the view. A point 5 units ahead
// ends at z = -5.
glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  glm::mat4 world = glm::translate(glm::mat4(1), t->position()) * glm::mat4_cast(t->rotation());
  return glm::scale(glm::mat4(1), Vector3{1, 1, -1}) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
  // Keeps near above zero and far beyond near, since equal planes would divide by zero.
  float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    return glm::ortho(-w, w, -h, h, n, f);
  }
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect(), n, f);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
  float x = vp.x * 2 - 1, y = vp.y * 2 - 1, d = vp.z;
  Vector3 local;
  if (orthographic) {
    local = {x * orthographicSize * aspect(), y * orthographicSize, d};
  } else {
    // Half the view height at distance 1. At 60 degrees it is about 0.577, so the top edge at
    // distance 10 is 5.77 units up.
    float ty = std::tan(glm::radians(fieldOfView) * 0.5f);
    local = {x * ty * aspect() * d, y * ty * d, d};
  }
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
  // With a 1280-pixel window and a rectangle starting at 0.5 with width 0.5, pixel 960 gives (960
  // - 640) / 640 = 0.5.
  float vx = (s.x - rect.x * Screen::width()) / pixelWidth();
  float vy = (s.y - rect.y * Screen::height()) / pixelHeight();
  return ViewportToWorldPoint({vx, vy, s.z});
}

Vector3 Camera::WorldToScreenPoint(const Vector3& w) const {
  Vector3 local = glm::inverse(transform()->rotation()) * (w - transform()->position());
  float x, y;
  if (orthographic) {
    x = local.x / (orthographicSize * aspect());
    y = local.y / orthographicSize;
  } else {
    float ty = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Avoids dividing by zero in the camera's plane. Points behind the camera come out mirrored,
    // so callers must check that the returned z is positive.
    float d = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    x = local.x / (ty * aspect() * d);
    y = local.y / (ty * d);
  }
  return {rect.x * Screen::width() + (x + 1) * 0.5f * pixelWidth(),
          rect.y * Screen::height() + (y + 1) * 0.5f * pixelHeight(), local.z};
}

Ray Camera::ScreenPointToRay(const Vector2& s) const {
  Ray r;
  // Orthographic rays are parallel and start on the near plane; perspective rays all start at the
  // camera.
  if (orthographic) {
    r.origin = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
    r.direction = transform()->forward();
  } else {
    r.origin = transform()->position();
    r.direction = glm::normalize(ScreenToWorldPoint({s.x, s.y, 1}) - r.origin);
  }
  return r;
}

WR_COMPONENT(Camera, t) {
  t.field("backgroundColor", &Camera::backgroundColor);
  t.field("clearFlags", &Camera::clearFlags);
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("nearClipPlane", &Camera::nearClipPlane);
  t.field("farClipPlane", &Camera::farClipPlane);
  t.field("depth", &Camera::depth);
  t.field("cullingMask", &Camera::cullingMask);
  t.field("orthographic", &Camera::orthographic);
  t.field("orthographicSize", &Camera::orthographicSize);
  t.field("rect", &Camera::rect);
}

}  // namespace wr
