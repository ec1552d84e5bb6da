#pragma once
// A collider made of closed paths, such as the outline of a terrain that is cut at run time. Each path is
// a loop (do not repeat the first point at the end; a repeat is dropped). The paths bound a filled area by
// the even-odd rule: a path inside another one is a hole. Collision happens along the outline, from the
// empty side, so bodies rest on and roll along it smoothly; the winding of a path does not matter.
//
// Paths are chain loops: they give a rigidbody no mass, and two polygon colliders never meet. Points
// closer than 0.0075 units to the previous one are dropped; a path left with fewer than 3 points is
// skipped with a warning.
//
// Setting paths between steps rebuilds the collider before the next step; bodies touching it wake up.
#include <vector>

#include "platform/physics2d/Collider2D.h"

namespace wr {

class PolygonCollider2D : public Collider2D {
 public:
  int pathCount() const { return static_cast<int>(paths_.size()); }
  // Keeps the first `count` paths; new paths are empty.
  void set_pathCount(int count);
  // Points in the object's space. `index` must be below pathCount.
  void SetPath(int index, std::vector<Vector2> points);
  // An empty path for an index out of range.
  const std::vector<Vector2>& GetPath(int index) const;

  // The field table's access to the paths ("paths" in scene data).
  using Paths = std::vector<std::vector<Vector2>>;
  static Paths PolygonCollider2D::*PathsMember();

 private:
  Paths paths_;
};

}  // namespace wr
