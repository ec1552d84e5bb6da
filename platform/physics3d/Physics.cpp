/*
 * Forwards each call to the current engine's world, looked up anew every time, so an engine must
 * be current.
 */
#include "platform/physics3d/Physics.h"

#include "platform/physics3d/PhysicsWorld3D.h"
#include "platform/physics3d/PhysicsWorld3D_local.h"

namespace wr::Physics {

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
             int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld3D::Get().impl().Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

// Layers outside 0..31 are logged and change nothing. The rule holds in both orders.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsWorld3D::Get().impl().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool GetIgnoreLayerCollision(int layer1, int layer2) {
  return PhysicsWorld3D::Get().impl().GetIgnoreLayerCollision(layer1, layer2);
}

Vector3 gravity() {
  return PhysicsWorld3D::Get().impl().gravity();
}

// A non-finite vector is ignored. Bodies take the new value when the next step polls for changes.
void set_gravity(const Vector3& gravity) {
  PhysicsWorld3D::Get().impl().set_gravity(gravity);
}

void SyncTransforms() {
  PhysicsWorld3D::Get().impl().SyncTransforms();
}

}  // namespace wr::Physics
