#pragma once
// The geometry of one sand region, without the engine: marching squares over a density grid at the iso
// level 0.7, the filled sand triangles, the side walls and the outlines (closed loops of edge points).
//
// The grid is cut into chunks of kChunk × kChunk cells. Build() meshes every chunk; Update() remeshes only
// the chunks that hold cells of the dirty rectangle and re-traces only the outlines that ran through them,
// so a cut costs the cells it touched, not the region. Outlines keep their slot (index) unless they
// changed; `loopChanged(i)` tells the caller which collider paths to hand on. After warm-up neither call
// allocates: every buffer keeps its capacity.
//
// Coordinates: grid point (x, y) lies at (-(w-1)·s/2 + x·s, -(h-1)·s/2 + y·s, 0), so the grid is centred on
// the origin. An edge point sits where the density crosses 0.7 on the straight line between two grid
// points; a point beyond the last row or column counts as empty.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

class SandMesher {
 public:
  static constexpr float kIso = 0.7f;
  static constexpr int kChunk = 16;

  struct CellRect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive cell coordinates; empty when x1 < x0
    bool empty() const { return x1 < x0 || y1 < y0; }
  };
  struct Chunk {
    std::vector<wr::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<wr::Vector3> wallVertices;
    std::vector<int> wallTriangles;
  };

  // Meshes the whole grid of `width` × `height` points (row-major, y up) with spacing `s`.
  void Build(const float* map, int width, int height, float s, float wallHeight);
  // Remeshes the chunks under `dirtyCells` from the current densities of the same grid.
  void Update(const float* map, CellRect dirtyCells);
  // The cells whose shape depends on the grid points of the (inclusive) point rectangle.
  CellRect CellsOfPoints(int px0, int py0, int px1, int py1) const;

  int width() const { return w_; }
  int height() const { return h_; }
  float spacing() const { return s_; }
  const std::vector<Chunk>& chunks() const { return chunks_; }
  int vertexCount() const { return vertexCount_; }
  int triangleIndexCount() const { return triangleCount_; }
  int wallVertexCount() const { return wallVertexCount_; }
  // Chunks rebuilt by the last Build or Update, and which (indices into chunks(), row-major).
  int rebuiltChunks() const { return rebuilt_; }
  const std::vector<int>& rebuiltChunkList() const { return rebuiltList_; }

  int loopCount() const { return static_cast<int>(loops_.size()); }
  // The outline's points (x, y), in order, not closed (the first point is not repeated).
  const std::vector<wr::Vector2>& loop(int i) const { return loops_[static_cast<size_t>(i)].points; }
  bool loopChanged(int i) const { return loops_[static_cast<size_t>(i)].changed; }
  // Outlines that could not be closed (a broken chain; never expected): skipped, counted here.
  int brokenLoops() const { return broken_; }

  // The position of grid point (x, y).
  wr::Vector3 PointPosition(int x, int y) const { return {x0_ + x * s_, y0_ + y * s_, 0}; }

 private:
  struct Loop {
    std::vector<int> nodes;
    std::vector<wr::Vector2> points;
    bool changed = true;
  };
  float Density(int x, int y) const { return map_[y * w_ + x]; }
  // Edge node e: 2p is the node towards the right neighbour of grid point p, 2p + 1 the one towards the
  // upper neighbour.
  wr::Vector3 EdgePosition(int e) const;
  void MeshChunk(int cx, int cy);
  void ClearChunkSegments(int cx, int cy);
  void TraceFrom(int start);
  void PlaceTraced();
  void SetLoopOf(const Loop& l, int index);
  void RemoveSlot(int index);
  struct DeadLoop {
    int slot;
    Loop loop;
  };

  const float* map_ = nullptr;
  int w_ = 0, h_ = 0;
  float s_ = 1, x0_ = 0, y0_ = 0, wallHeight_ = 0;
  int chunksX_ = 0, chunksY_ = 0;
  std::vector<Chunk> chunks_;
  // Per cell: up to two outline segments (from, to) as edge node ids.
  std::vector<int> cellSeg_;       // 4 per cell
  std::vector<uint8_t> cellSegN_;  // 0..2
  std::vector<int> next_;          // per edge node: the next node along its outline, or -1
  std::vector<int> loopOf_;        // per edge node: its outline's slot, or -1
  // Vertex keys of one chunk: 3 per grid point of the chunk and its upper and right borders.
  static constexpr int kKeyRow = kChunk + 1;
  static constexpr int kKeys = 3 * kKeyRow * kKeyRow;
  std::vector<int> localIndex_;  // per vertex key: the index in the chunk being meshed
  std::vector<uint32_t> stamp_;  // per vertex key: which meshing pass (one per chunk) set localIndex_
  uint32_t pass_ = 0;
  // One chunk's geometry while it is meshed (each sized for the most a chunk can hold).
  std::vector<wr::Vector3> vertexScratch_;
  std::vector<int> triangleScratch_;
  std::vector<wr::Vector3> wallVertexScratch_;
  std::vector<int> wallTriangleScratch_;
  std::vector<Loop> loops_;
  std::vector<Loop> spare_;   // freed outlines, kept for their capacity
  std::vector<Loop> traced_;  // outlines traced by this update, not yet in a slot
  std::vector<DeadLoop> dead_;
  std::vector<uint8_t> placedFlags_;
  std::vector<int> starts_;  // outline starts of the rebuilt chunks
  std::vector<int> rebuiltList_;
  int vertexCount_ = 0, triangleCount_ = 0, wallVertexCount_ = 0, wallTriangleCount_ = 0;
  int rebuilt_ = 0, broken_ = 0;
};
