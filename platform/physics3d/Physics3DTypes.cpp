/*
 * Keeps one list of the component types, from which both the entry declarations and the
 * registration calls are expanded, so a new type is added once.
 */
#include "platform/physics3d/Physics3DTypes.h"

#include "platform/engine/Reflection.h"

#define WR_PHYSICS3D_TYPES(C, S) \
  C(BoxCollider)                 \
  C(CapsuleCollider)             \
  C(Collider)                    \
  C(Rigidbody)                   \
  C(SphereCollider)

WR_DECLARE_ENTRIES(WR_PHYSICS3D_TYPES)

namespace wr {

void RegisterPhysics3DTypes() {
  if (!::wr::FirstRegistration(&RegisterPhysics3DTypes)) return;
  WR_CALL_ENTRIES(WR_PHYSICS3D_TYPES)
}

}  // namespace wr
