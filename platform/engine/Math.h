#pragma once
// Vector, rotation and colour types of the engine, and the scalar helpers game code uses.
// Conventions: +z is forward, +y is up, +x is right; Euler angles are in degrees and apply about z, then x,
// then y (yaw last), so a yaw of +20 degrees turns forward towards +x.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wr {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color Lerp(const Color& a, const Color& b, float t);
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
inline float Clamp(float v, float lo, float hi) {
  return std::min(std::max(v, lo), hi);
}
inline int Clamp(int v, int lo, int hi) {
  return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
  return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
// Shortest signed difference from `current` to `target`, in -180..180 degrees.
float DeltaAngle(float current, float target);
// Interpolates angles in degrees along the shorter arc; t is clamped to 0..1.
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
}  // namespace Mathf

namespace Vec3 {
inline const Vector3 zero{0, 0, 0};
inline const Vector3 one{1, 1, 1};
inline const Vector3 forward{0, 0, 1};
inline const Vector3 up{0, 1, 0};
inline const Vector3 right{1, 0, 0};
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
inline float Distance(const Vector3& a, const Vector3& b) {
  return glm::length(a - b);
}
}  // namespace Vec3

namespace Quat {
inline const Quaternion identity{1, 0, 0, 0};
// Degrees; z first, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
  return Euler(Vector3{x, y, z});
}
// The inverse of Euler: each angle in 0..360.
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Forward along `forward`, up as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3{0, 1, 0});
float Angle(const Quaternion& a, const Quaternion& b);  // degrees
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
}  // namespace Quat

}  // namespace wr
