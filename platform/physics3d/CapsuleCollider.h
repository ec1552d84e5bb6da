#pragma once
#include "platform/physics3d/Collider.h"

namespace wr {

class CapsuleCollider : public Collider {
 public:
  Field<float> radius{this, 0.5f};  // scaled by the larger of the two axes across the capsule
  Field<float> height{this, 2.0f};  // end to end, caps included; never less than two radii
  Field<int> direction{this, 1};    // the capsule's axis in the object's space: 0 x, 1 y, 2 z

 private:
  detail::ShapeDesc3D shapeDesc() const override;
};

}  // namespace wr
