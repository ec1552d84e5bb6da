/*
 * Describes a capsule in unscaled units, with dims as radius, height and an unused zero.
 */
#include "platform/physics3d/CapsuleCollider.h"

#include "platform/engine/Reflection.h"

namespace wr {

WR_COMPONENT(CapsuleCollider, t) {
  t.base<Collider>();
  t.field("radius", &CapsuleCollider::radius);
  t.field("height", &CapsuleCollider::height);
  t.field("direction", &CapsuleCollider::direction);
}

detail::ShapeDesc3D CapsuleCollider::shapeDesc() const {
  // World3D::SigOf later clamps the axis to 0..2 and takes two radii off the scaled height: 0.5
  // and 2 leave 1.
  return {detail::ShapeDesc3D::Kind::Capsule, {radius.get(), height.get(), 0}, direction};
}

}  // namespace wr
