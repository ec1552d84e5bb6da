/*
 * Describes the box to reflection: everything from Collider2D, plus its size.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include "platform/engine/Reflection.h"

namespace wr {

WR_COMPONENT(BoxCollider2D, t) {
  t.base<Collider2D>();
  t.field("size", &BoxCollider2D::size);
}

}  // namespace wr
