#pragma once
#include "platform/physics3d/Collider.h"

namespace wr {

class SphereCollider : public Collider {
 public:
  Field<float> radius{this, 0.5f};  // scaled by the largest axis of the lossy scale

 private:
  detail::ShapeDesc3D shapeDesc() const override;
};

}  // namespace wr
