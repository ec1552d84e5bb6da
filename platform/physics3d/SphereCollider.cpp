/*
 * Registers the sphere's radius after the base collider's fields and describes it as a sphere
 * shape.
 */
#include "platform/physics3d/SphereCollider.h"

#include "platform/engine/Reflection.h"

namespace wr {

WR_COMPONENT(SphereCollider, t) {
  t.base<Collider>();
  t.field("radius", &SphereCollider::radius);
}

detail::ShapeDesc3D SphereCollider::shapeDesc() const {
  return {detail::ShapeDesc3D::Kind::Sphere, {radius.get(), 0, 0}, 1};
}

}  // namespace wr
