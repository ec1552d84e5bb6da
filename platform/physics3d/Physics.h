#pragma once
// Queries and global settings of the 3D simulation, on the current engine's world.
#include <limits>

#include "platform/engine/Math.h"
#include "platform/physics3d/RaycastHit.h"

namespace wr {

enum class QueryTriggerInteraction { Ignore, Collide };

namespace Physics {

inline constexpr int AllLayers = ~0;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The closest collider along the ray within `maxDistance`, among the layers in `layerMask` (bit n = layer
// n). Colliders that contain the origin are not hit. Sees the poses of the last step and colliders added
// since; call SyncTransforms first to see transforms written since the last step.
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
             RaycastHit* hit = nullptr, int layerMask = AllLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

// Switches collisions (and trigger reports) between objects on `layer1` and objects on `layer2` off or on
// again, for every object, until the engine goes.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);

// Metres per second², (0, -9.81, 0) by default.
Vector3 gravity();
void set_gravity(const Vector3& gravity);

// Pushes transforms written by game code into the simulation now, instead of before the next step.
void SyncTransforms();

}  // namespace Physics
}  // namespace wr
