/*
 * One table of component types drives both the entry declarations and the registering calls, and a
 * guard at the top ends repeat calls early.
 */
#include "platform/physics2d/Physics2DTypes.h"

#include "platform/engine/Reflection.h"

#define WR_PHYSICS2D_TYPES(C, S) \
  C(BoxCollider2D)               \
  C(CircleCollider2D)            \
  C(Collider2D)                  \
  C(PolygonCollider2D)           \
  C(Rigidbody2D)

WR_DECLARE_ENTRIES(WR_PHYSICS2D_TYPES)

namespace wr {

void RegisterPhysics2DTypes() {
  if (!::wr::FirstRegistration(&RegisterPhysics2DTypes)) return;
  WR_CALL_ENTRIES(WR_PHYSICS2D_TYPES)
}

}  // namespace wr
