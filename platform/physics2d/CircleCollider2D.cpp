/*
 * Describes the circle to reflection: everything from Collider2D, plus its radius.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include "platform/engine/Reflection.h"

namespace wr {

WR_COMPONENT(CircleCollider2D, t) {
  t.base<Collider2D>();
  t.field("radius", &CircleCollider2D::radius);
}

}  // namespace wr
