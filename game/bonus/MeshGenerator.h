#pragma once
// Turns a region's density grid into what the player sees and the balls touch: the sand mesh, the side
// walls and one collider path per outline on `wallCollider`. The sand and the walls are drawn in chunks
// (child objects of this object and of `walls`, with their renderers' materials), so a cut re-sends only
// the chunks it touched; only the outlines that changed are handed to the collider, so the paths of
// untouched sand (and the contacts of balls resting on them) stay as they are.
#include <vector>

#include "game/bonus/SandMesher.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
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
  // Vertices and triangle indices drawn for the sand and for the walls, over every chunk.
  int sandVertexCount() const;
  int wallVertexCount() const;

 private:
  void MakeChunkObjects();
  void PublishChunk(int index);
  void PublishPaths(bool all);
  SandMesher mesher_;
  std::vector<wr::Ref<wr::MeshFilter>> sandChunks_, wallChunks_;
};
