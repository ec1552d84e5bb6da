#pragma once
// Queries and global settings of the 2D simulation, on the current engine's world.
#include <limits>

#include "platform/engine/Math.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace wr {

class Collider2D;

namespace Physics2D {

inline constexpr int AllLayers = ~0;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The closest collider along the ray within `distance`, among the layers in `layerMask` (bit n = layer n);
// triggers only with `hitTriggers`. A ray that starts inside a shape (or in a polygon collider's filled
// area) does not hit it. Sees the poses of the last step and colliders added since (SyncTransforms pushes
// newer transform writes).
RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Infinity,
                     int layerMask = AllLayers, bool hitTriggers = false);
// A collider overlapping the circle (the one made first when several do), or null. A polygon collider
// counts where the circle touches its outline.
Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask = AllLayers,
                          bool hitTriggers = false);

// Switches contacts between objects on `layer1` and objects on `layer2` off or on again, until the engine
// goes.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);

// Metres per second², (0, -9.81) by default.
Vector2 gravity();
void set_gravity(const Vector2& gravity);

void SyncTransforms();

}  // namespace Physics2D
}  // namespace wr
