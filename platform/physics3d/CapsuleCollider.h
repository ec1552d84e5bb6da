#pragma once
#include "platform/physics3d/Collider.h"

namespace wr {

class CapsuleCollider : public Collider {
 public:
  detail::Watched3D<float> radius = 0.5f;  // scaled by the larger of the two axes across the capsule
  detail::Watched3D<float> height = 2.0f;  // end to end, caps included; never less than two radii
  detail::Watched3D<int> direction = 1;    // the capsule's axis in the object's space: 0 x, 1 y, 2 z

 private:
  detail::ShapeDesc3D shapeDesc() const override;
};

}  // namespace wr
