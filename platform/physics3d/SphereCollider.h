#pragma once
#include "platform/physics3d/Collider.h"

namespace wr {

class SphereCollider : public Collider {
 public:
  detail::Watched3D<float> radius = 0.5f;  // scaled by the largest axis of the lossy scale

 private:
  detail::ShapeDesc3D shapeDesc() const override;
};

}  // namespace wr
