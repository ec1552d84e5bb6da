/*
 * Folds the clock and then one record per object into a single running 64-bit value, so the result
 * depends on order as well as content.
 */
#include "platform/engine/StateHash.h"

#include <cstring>
#include <string_view>

#include "platform/engine/Engine.h"

namespace wr {
namespace {

// FNV-1a, 64 bits.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  }
  template <class T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  // The length goes in first so that neighbouring strings cannot run together: "ab" then "c"
  // hashes differently from "a" then "bc".
  void Text(std::string_view s) {
    Value(s.size());
    Bytes(s.data(), s.size());
  }
};

}  // namespace

uint64_t HashWorldState(const Engine& engine) {
  Hasher h;
  h.Value(engine.time().time);
  h.Value(engine.time().frameCount);
  for (const auto& object : engine.objects()) {
    const GameObject& go = *object;
    if (go.destroyRequested()) continue;
    h.Text(go.name());
    h.Text(go.tag());
    h.Value(go.activeInHierarchy());
    Transform* t = go.transform();
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    // Bytes are compared, not values, so 0.0 and -0.0 count as different poses.
    const float pose[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    h.Bytes(pose, sizeof pose);
  }
  return h.h;
}

}  // namespace wr
