/*
 * Free functions that give game code access to the 2D physics. Each one fetches the world through
 * PhysicsWorld2D::Get() at the time of the call and hands its arguments unchanged to the
 * implementation. No state, default or check lives here, so layer masks, trigger filtering and
 * gravity have to be changed in the world itself.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/PhysicsWorld2D_local.h"

namespace wr::Physics2D {

RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                     bool hitTriggers) {
  return PhysicsWorld2D::Get().impl().Raycast(origin, direction, distance, layerMask, hitTriggers);
}

Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask, bool hitTriggers) {
  return PhysicsWorld2D::Get().impl().OverlapCircle(point, radius, layerMask, hitTriggers);
}

void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsWorld2D::Get().impl().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool GetIgnoreLayerCollision(int layer1, int layer2) {
  return PhysicsWorld2D::Get().impl().GetIgnoreLayerCollision(layer1, layer2);
}

Vector2 gravity() {
  return PhysicsWorld2D::Get().impl().gravity();
}

void set_gravity(const Vector2& gravity) {
  PhysicsWorld2D::Get().impl().set_gravity(gravity);
}

void SyncTransforms() {
  PhysicsWorld2D::Get().impl().SyncTransforms();
}

}  // namespace wr::Physics2D
