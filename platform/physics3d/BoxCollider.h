#pragma once
#include "platform/physics3d/Collider.h"

namespace wr {

class BoxCollider : public Collider {
 public:
  detail::Watched3D<Vector3> size = Vector3{1, 1, 1};  // edge lengths along the object's axes

 private:
  detail::ShapeDesc3D shapeDesc() const override;
};

}  // namespace wr
