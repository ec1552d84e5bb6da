/*
 * Registers the box's size under its field name and passes it on unscaled; World3D::SigOf applies
 * the scale.
 */
#include "platform/physics3d/BoxCollider.h"

#include "platform/engine/Reflection.h"

namespace wr {

WR_COMPONENT(BoxCollider, t) {
  t.base<Collider>();
  t.field("size", &BoxCollider::size);
}

detail::ShapeDesc3D BoxCollider::shapeDesc() const {
  return {detail::ShapeDesc3D::Kind::Box, size, 1};
}

}  // namespace wr
