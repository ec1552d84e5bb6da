#pragma once
// Turns a region's density grid into what the player sees and the balls touch: the sand mesh on this
// object's MeshFilter, the side walls on `walls`, and one collider path per outline on `wallCollider`.
// A cut remeshes only the chunks it touched and hands on only the outlines that changed, so the collider
// paths of untouched sand (and the contacts of balls resting on them) stay as they are.
#include <vector>

#include "game/bonus/SandMesher.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace wr {
class MeshFilter;
class PolygonCollider2D;
}  // namespace wr

class MeshGenerator : public wr::Component {
 public:
  wr::Ref<wr::MeshFilter> walls;
  float wallHeight = 1;
  wr::Ref<wr::PolygonCollider2D> wallCollider;

  // Rebuilds everything from a width × height grid (row-major, y up) with spacing s.
  void GenerateMesh(const std::vector<float>& map, int width, int height, float s);
  // Rebuilds what depends on the grid points of the inclusive rectangle (after a cut).
  void UpdateMesh(const std::vector<float>& map, int px0, int py0, int px1, int py1);

  const SandMesher& mesher() const { return mesher_; }

 private:
  void Publish(bool allPaths);
  SandMesher mesher_;
  std::vector<wr::Vector2> pathScratch_;
};
