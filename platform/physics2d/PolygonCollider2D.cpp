/*
 * Stores a collider's paths and reports edits made by its setters through ShapeChanged, so the
 * world can rebuild the outline before its next step.
 */
#include "platform/physics2d/PolygonCollider2D.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Reflection.h"

namespace wr {

WR_COMPONENT(PolygonCollider2D, t) {
  t.base<Collider2D>();
  t.field("paths", PolygonCollider2D::PathsMember());
}

PolygonCollider2D::Paths PolygonCollider2D::*PolygonCollider2D::PathsMember() {
  return &PolygonCollider2D::paths_;
}

void PolygonCollider2D::set_pathCount(int count) {
  // A negative count becomes 0 and empties the collider; going from 3 to 2 drops the last path.
  paths_.resize(static_cast<size_t>(std::max(0, count)));
  ShapeChanged();
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0 || index >= pathCount()) {
    Log::Error("PolygonCollider2D.SetPath: index " + std::to_string(index) + " is outside the " +
               std::to_string(pathCount()) + " paths");
    return;
  }
  paths_[static_cast<size_t>(index)] = std::move(points);
  ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
  // Static, so the reference returned for a bad index stays valid after the call.
  static const std::vector<Vector2> empty;
  return index >= 0 && index < pathCount() ? paths_[static_cast<size_t>(index)] : empty;
}

}  // namespace wr
