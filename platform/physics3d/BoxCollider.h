#pragma once
#include "platform/physics3d/Collider.h"

namespace wr {

class BoxCollider : public Collider {
 public:
  Field<Vector3> size{this, Vector3{1, 1, 1}};  // edge lengths along the object's axes

 private:
  detail::ShapeDesc3D shapeDesc() const override;
};

}  // namespace wr
