#include "game/bonus/SandMesher.h"

#include <algorithm>
#include <array>
#include <cstring>

using wr::Vector2;
using wr::Vector3;

namespace {

// Square point codes: the corners, then the edge points between them.
enum Code : uint8_t { TL, TR, BR, BL, CT, CR, CB, CL };

struct Shape {
  uint8_t n = 0;
  std::array<uint8_t, 6> points{};
  uint8_t segs = 0;  // outline segments: pairs of positions in `points`
  std::array<std::array<uint8_t, 2>, 2> seg{};
};

// The polygon of each square configuration (8 top-left, 4 top-right, 2 bottom-right, 1 bottom-left
// solid), points in clockwise order seen from the camera. Its outline segments are the polygon's edges
// between two edge points: they keep the sand on their right.
constexpr std::array<Shape, 16> MakeShapes() {
  constexpr uint8_t table[16][7] = {
      {0},
      {3, CB, BL, CL},
      {3, CR, BR, CB},
      {4, CR, BR, BL, CL},
      {3, CT, TR, CR},
      {6, CT, TR, CR, CB, BL, CL},
      {4, CT, TR, BR, CB},
      {5, CT, TR, BR, BL, CL},
      {3, TL, CT, CL},
      {4, TL, CT, CB, BL},
      {6, TL, CT, CR, BR, CB, CL},
      {5, TL, CT, CR, BR, BL},
      {4, TL, TR, CR, CL},
      {5, TL, TR, CR, CB, BL},
      {5, TL, TR, BR, CB, CL},
      {4, TL, TR, BR, BL},
  };
  std::array<Shape, 16> out{};
  for (int c = 0; c < 16; ++c) {
    Shape& s = out[c];
    s.n = table[c][0];
    for (int i = 0; i < s.n; ++i) s.points[i] = table[c][i + 1];
    for (int i = 0; i < s.n; ++i) {
      const int j = (i + 1) % s.n;
      if (s.points[i] >= CT && s.points[j] >= CT) {
        s.seg[s.segs][0] = static_cast<uint8_t>(i);
        s.seg[s.segs][1] = static_cast<uint8_t>(j);
        ++s.segs;
      }
    }
  }
  return out;
}
constexpr std::array<Shape, 16> kShapes = MakeShapes();

}  // namespace

SandMesher::CellRect SandMesher::CellsOfPoints(int px0, int py0, int px1, int py1) const {
  CellRect r{std::max(0, px0 - 1), std::max(0, py0 - 1), std::min(w_ - 2, px1), std::min(h_ - 2, py1)};
  return r;
}

Vector3 SandMesher::EdgePosition(int e) const {
  const int p = e >> 1;
  const int px = p % w_, py = p / w_;
  const float v = Density(px, py);
  Vector3 pos = PointPosition(px, py);
  float vn;
  if (e & 1)
    vn = py + 1 < h_ ? Density(px, py + 1) : 0.0f;
  else
    vn = px + 1 < w_ ? Density(px + 1, py) : 0.0f;
  const float denom = vn - v;
  // Equal densities never meet the iso level between them; the middle keeps the point finite.
  float t = denom == 0.0f ? 0.5f : (kIso - v) / denom;
  t = std::clamp(t, 0.0f, 1.0f);
  if (e & 1)
    pos.y += t * s_;
  else
    pos.x += t * s_;
  return pos;
}

void SandMesher::ClearChunkSegments(int cx, int cy) {
  const int cw = w_ - 1;
  const int x0 = cx * kChunk;
  const int xe = std::min((cx + 1) * kChunk, w_ - 1), ye = std::min((cy + 1) * kChunk, h_ - 1);
  for (int y = cy * kChunk; y < ye; ++y) {
    uint8_t* const counts = cellSegN_.data() + static_cast<size_t>(y) * static_cast<size_t>(cw);
    for (int x = x0; x < xe; ++x) {
      // Most cells hold no segment: eight of them are passed at a time.
      if (x + 8 <= xe) {
        uint64_t eight;
        std::memcpy(&eight, counts + x, sizeof eight);
        if (eight == 0) {
          x += 7;
          continue;
        }
      }
      const int segs = counts[x];
      if (segs == 0) continue;
      counts[x] = 0;
      const int cell = y * cw + x;
      for (int k = 0; k < segs; ++k) {
        const int from = cellSeg_[static_cast<size_t>(cell * 4 + k * 2)];
        const int owner = loopOf_[static_cast<size_t>(from)];
        if (owner >= 0) starts_.push_back(~owner);  // negative entries: outlines to drop
        loopOf_[static_cast<size_t>(from)] = -1;
        next_[static_cast<size_t>(from)] = -1;
      }
    }
  }
}

void SandMesher::MeshChunk(int cx, int cy) {
  if (++pass_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0u);
    pass_ = 1;
  }
  // The chunk is written into scratch buffers that stay in cache, through pointers held in registers,
  // and copied into the chunk's own buffers at the end. Growing those element by element cost a check
  // and a reload of the vector's end on every write.
  Vector3* const vertices = vertexScratch_.data();
  int* const triangles = triangleScratch_.data();
  Vector3* const wallVertices = wallVertexScratch_.data();
  int* const wallTriangles = wallTriangleScratch_.data();
  int nv = 0, nt = 0, nwv = 0, nwt = 0;
  uint32_t* const stamp = stamp_.data();
  int* const localIndex = localIndex_.data();
  const uint32_t pass = pass_;
  // Members read into locals: the compiler cannot tell that the writes above leave them alone.
  const int w = w_;
  const float step = s_, left0 = x0_, bottom0 = y0_;
  // The vertex under `key`: the one a neighbour made in this pass, or a new one. It runs up to six times
  // per cell, and usually only finds the vertex a neighbour made.
  const auto vertexOf = [&](int key, int edge, int px, int py) {
    if (stamp[key] == pass) return localIndex[key];
    const int index = nv;
    vertices[nv++] = edge >= 0 ? EdgePosition(edge) : Vector3{left0 + px * step, bottom0 + py * step, 0};
    stamp[key] = pass;
    localIndex[key] = index;
    return index;
  };
  const int cw = w - 1;
  const int xe = std::min((cx + 1) * kChunk, w - 1), ye = std::min((cy + 1) * kChunk, h_ - 1);
  for (int y = cy * kChunk; y < ye; ++y) {
    const float* row = map_ + y * w;
    const float* up = row + w;
    bool fullRun = false;  // the cell before was solid: lastBR and lastTR are its right corners
    int lastBR = 0, lastTR = 0;
    // The left corners of a cell are the right corners of the one before (top-right 4 becomes
    // top-left 8, bottom-right 2 becomes bottom-left 1).
    int left = (up[cx * kChunk] >= kIso ? 8 : 0) | (row[cx * kChunk] >= kIso ? 1 : 0);
    for (int x = cx * kChunk; x < xe; ++x) {
      const int right = (up[x + 1] >= kIso ? 4 : 0) | (row[x + 1] >= kIso ? 2 : 0);
      const int config = left | right;
      left = (right & 4) << 1 | (right & 2) >> 1;
      if (config == 0) {
        fullRun = false;
        continue;
      }
      const int p = y * w + x;
      // Vertex keys are local to the chunk, 3 per point: the point itself, the edge to its right, the
      // edge above it.
      const int lp = (y - cy * kChunk) * kKeyRow + (x - cx * kChunk);
      if (config == 15) {
        // A solid cell: two triangles, no outline. Along a run of them the left corners are the right
        // corners of the cell before.
        // (In the general path's order, so the vertices come out in the same order.)
        const int tl = fullRun ? lastTR : vertexOf(3 * (lp + kKeyRow), -1, x, y + 1);
        const int tr = vertexOf(3 * (lp + kKeyRow + 1), -1, x + 1, y + 1);
        const int br = vertexOf(3 * (lp + 1), -1, x + 1, y);
        const int bl = fullRun ? lastBR : vertexOf(3 * lp, -1, x, y);
        int* t = triangles + nt;
        t[0] = tl;
        t[1] = tr;
        t[2] = br;
        t[3] = tl;
        t[4] = br;
        t[5] = bl;
        nt += 6;
        lastBR = br;
        lastTR = tr;
        fullRun = true;
        continue;
      }
      fullRun = false;
      const Shape& shape = kShapes[static_cast<size_t>(config)];
      int idx[6];
      for (int i = 0; i < shape.n; ++i) {
        switch (shape.points[static_cast<size_t>(i)]) {
          case TL:
            idx[i] = vertexOf(3 * (lp + kKeyRow), -1, x, y + 1);
            break;
          case TR:
            idx[i] = vertexOf(3 * (lp + kKeyRow + 1), -1, x + 1, y + 1);
            break;
          case BR:
            idx[i] = vertexOf(3 * (lp + 1), -1, x + 1, y);
            break;
          case BL:
            idx[i] = vertexOf(3 * lp, -1, x, y);
            break;
          case CT:
            idx[i] = vertexOf(3 * (lp + kKeyRow) + 1, 2 * (p + w), 0, 0);
            break;
          case CR:
            idx[i] = vertexOf(3 * (lp + 1) + 2, 2 * (p + 1) + 1, 0, 0);
            break;
          case CB:
            idx[i] = vertexOf(3 * lp + 1, 2 * p, 0, 0);
            break;
          default:
            idx[i] = vertexOf(3 * lp + 2, 2 * p + 1, 0, 0);
            break;
        }
      }
      for (int i = 2; i < shape.n; ++i) {
        triangles[nt++] = idx[0];
        triangles[nt++] = idx[i - 1];
        triangles[nt++] = idx[i];
      }
      const int cell = y * cw + x;
      for (int k = 0; k < shape.segs; ++k) {
        int edge[2];
        for (int e = 0; e < 2; ++e) {
          switch (shape.points[shape.seg[static_cast<size_t>(k)][static_cast<size_t>(e)]]) {
            case CT:
              edge[e] = 2 * (p + w);
              break;
            case CR:
              edge[e] = 2 * (p + 1) + 1;
              break;
            case CB:
              edge[e] = 2 * p;
              break;
            default:
              edge[e] = 2 * p + 1;
              break;
          }
        }
        cellSeg_[static_cast<size_t>(cell * 4 + k * 2)] = edge[0];
        cellSeg_[static_cast<size_t>(cell * 4 + k * 2 + 1)] = edge[1];
        next_[static_cast<size_t>(edge[0])] = edge[1];
        starts_.push_back(edge[0]);
        // The wall below this outline segment, pushed away from the camera (+z).
        const Vector3 l = vertices[idx[shape.seg[k][0]]];
        const Vector3 r = vertices[idx[shape.seg[k][1]]];
        const int base = nwv;
        const Vector3 down{0, 0, wallHeight_};
        wallVertices[nwv++] = l;
        wallVertices[nwv++] = r;
        wallVertices[nwv++] = l + down;
        wallVertices[nwv++] = r + down;
        for (int t : {0, 2, 3, 3, 1, 0}) wallTriangles[nwt++] = base + t;
      }
      cellSegN_[static_cast<size_t>(cell)] = shape.segs;
    }
  }
  Chunk& c = chunks_[static_cast<size_t>(cy * chunksX_ + cx)];
  c.vertices.assign(vertices, vertices + nv);
  c.triangles.assign(triangles, triangles + nt);
  c.wallVertices.assign(wallVertices, wallVertices + nwv);
  c.wallTriangles.assign(wallTriangles, wallTriangles + nwt);
}

namespace {
// The same outline traced from another start: same nodes and points, rotated.
template <class L>
bool SameRotated(const L& a, const L& b) {
  const size_t n = a.nodes.size();
  if (n != b.nodes.size() || n == 0) return n == b.nodes.size();
  const auto start = std::find(b.nodes.begin(), b.nodes.end(), a.nodes[0]);
  if (start == b.nodes.end()) return false;
  const size_t offset = static_cast<size_t>(start - b.nodes.begin());
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + offset) % n;
    if (a.nodes[i] != b.nodes[j] || a.points[i] != b.points[j]) return false;
  }
  return true;
}
}  // namespace

void SandMesher::SetLoopOf(const Loop& l, int index) {
  for (int n : l.nodes) loopOf_[static_cast<size_t>(n)] = index;
}

void SandMesher::RemoveSlot(int index) {
  const int last = static_cast<int>(loops_.size()) - 1;
  if (index != last) {
    std::swap(loops_[static_cast<size_t>(index)], loops_[static_cast<size_t>(last)]);
    Loop& moved = loops_[static_cast<size_t>(index)];
    SetLoopOf(moved, index);
    moved.changed = true;  // its collider path moved to another slot
  }
  // The slot's own outline already went back to the pool; what is left here is empty.
  loops_.pop_back();
}

void SandMesher::TraceFrom(int start) {
  Loop l;
  if (!spare_.empty()) {
    l = std::move(spare_.back());
    spare_.pop_back();
  }
  l.nodes.clear();
  l.points.clear();
  l.changed = true;
  // Nodes of outlines traced in this pass carry a marker below -1 until their slot is known.
  const int marker = -2 - static_cast<int>(traced_.size());
  const size_t limit = next_.size();
  int cur = start;
  do {
    l.nodes.push_back(cur);
    loopOf_[static_cast<size_t>(cur)] = marker;
    const Vector3 p = EdgePosition(cur);
    l.points.push_back({p.x, p.y});
    cur = next_[static_cast<size_t>(cur)];
  } while (cur != start && cur >= 0 && loopOf_[static_cast<size_t>(cur)] == -1 && l.nodes.size() < limit);
  if (cur != start) {
    ++broken_;
    SetLoopOf(l, -1);
    spare_.push_back(std::move(l));
    return;
  }
  traced_.push_back(std::move(l));
}

void SandMesher::PlaceTraced() {
  // Unchanged outlines back into their own slots, then new ones into the free slots, then at the end;
  // slots left over are closed up.
  std::vector<DeadLoop>& dead = dead_;
  std::fill(placedFlags_.begin(), placedFlags_.end(), 0);
  placedFlags_.resize(traced_.size(), 0);
  for (size_t k = 0; k < traced_.size(); ++k)
    for (DeadLoop& d : dead)
      if (d.slot >= 0 && SameRotated(traced_[k], d.loop)) {
        // The slot keeps its outline as it was (same start), so its collider path is left alone.
        d.loop.changed = false;
        loops_[static_cast<size_t>(d.slot)] = std::move(d.loop);
        SetLoopOf(loops_[static_cast<size_t>(d.slot)], d.slot);
        spare_.push_back(std::move(traced_[k]));
        d.slot = -1;
        placedFlags_[k] = 1;
        break;
      }
  size_t di = 0;
  for (size_t k = 0; k < traced_.size(); ++k) {
    if (placedFlags_[k]) continue;
    while (di < dead.size() && dead[di].slot < 0) ++di;
    int slot;
    if (di < dead.size()) {
      slot = dead[di].slot;
      spare_.push_back(std::move(dead[di].loop));
      dead[di].slot = -1;
      loops_[static_cast<size_t>(slot)] = std::move(traced_[k]);
    } else {
      slot = static_cast<int>(loops_.size());
      loops_.push_back(std::move(traced_[k]));
    }
    loops_[static_cast<size_t>(slot)].changed = true;
    SetLoopOf(loops_[static_cast<size_t>(slot)], slot);
  }
  // dead_ is sorted by slot, highest first: closing up from the top never moves a slot still to close.
  for (DeadLoop& d : dead)
    if (d.slot >= 0) {
      spare_.push_back(std::move(d.loop));
      RemoveSlot(d.slot);
      d.slot = -1;
    }
  traced_.clear();
}

void SandMesher::Build(const float* map, int width, int height, float s, float wallHeight) {
  map_ = map;
  const bool sameGrid = std::max(width, 2) == w_ && std::max(height, 2) == h_ && !cellSegN_.empty();
  w_ = std::max(width, 2);
  h_ = std::max(height, 2);
  s_ = s;
  wallHeight_ = wallHeight;
  x0_ = -(w_ - 1) * s_ / 2;
  y0_ = -(h_ - 1) * s_ / 2;
  chunksX_ = (w_ - 1 + kChunk - 1) / kChunk;
  chunksY_ = (h_ - 1 + kChunk - 1) / kChunk;
  chunks_.resize(static_cast<size_t>(chunksX_ * chunksY_));
  const size_t points = static_cast<size_t>(w_) * static_cast<size_t>(h_);
  const size_t cells = static_cast<size_t>(w_ - 1) * static_cast<size_t>(h_ - 1);
  // A cell's segments are read only up to its count, and a vertex's local index only when its stamp is
  // the current pass: neither needs clearing (the stamps are cleared when the pass counter wraps).
  if (sameGrid) {
    // Clearing the per-node tables of a large grid cost more than meshing it. Of the last build's
    // entries, the outlines' nodes are cleared here and every segment's start by the remesh of all
    // chunks below (it clears what each cell's segments set), which leaves the tables as new.
    for (const Loop& l : loops_) SetLoopOf(l, -1);
  } else {
    cellSeg_.resize(cells * 4);
    cellSegN_.assign(cells, 0);
    next_.assign(points * 2, -1);
    loopOf_.assign(points * 2, -1);
  }
  if (stamp_.empty()) {
    localIndex_.resize(kKeys);
    stamp_.assign(kKeys, 0u);
    // A chunk's most: a vertex per key, four triangles per cell, two outline segments per cell.
    vertexScratch_.resize(kKeys);
    triangleScratch_.resize(kChunk * kChunk * 12);
    wallVertexScratch_.resize(kChunk * kChunk * 2 * 4);
    wallTriangleScratch_.resize(kChunk * kChunk * 2 * 6);
  }
  broken_ = 0;
  while (!loops_.empty()) {
    spare_.push_back(std::move(loops_.back()));
    loops_.pop_back();
  }
  Update(map, CellRect{0, 0, w_ - 2, h_ - 2});
}

void SandMesher::Update(const float* map, CellRect dirty) {
  map_ = map;
  rebuilt_ = 0;
  rebuiltList_.clear();
  for (Loop& l : loops_) l.changed = false;
  dirty.x0 = std::max(dirty.x0, 0);
  dirty.y0 = std::max(dirty.y0, 0);
  dirty.x1 = std::min(dirty.x1, w_ - 2);
  dirty.y1 = std::min(dirty.y1, h_ - 2);
  if (dirty.empty() || map_ == nullptr) return;
  const int cx0 = dirty.x0 / kChunk, cx1 = dirty.x1 / kChunk;
  const int cy0 = dirty.y0 / kChunk, cy1 = dirty.y1 / kChunk;

  // Outlines through the chunks go first (as negative entries in starts_), then the chunks are remeshed
  // (adding their outline starts), then the outlines are traced again from those starts.
  starts_.clear();
  for (int cy = cy0; cy <= cy1; ++cy)
    for (int cx = cx0; cx <= cx1; ++cx) ClearChunkSegments(cx, cy);
  auto firstStart = std::partition(starts_.begin(), starts_.end(), [](int v) { return v < 0; });
  std::sort(starts_.begin(), firstStart);  // ~index ascending = index descending
  auto deadEnd = std::unique(starts_.begin(), firstStart);
  // Outlines through the chunks leave their slots for now; one traced again unchanged gets its slot back.
  dead_.clear();
  for (auto it = starts_.begin(); it != deadEnd; ++it) {
    const int slot = ~*it;
    Loop& l = loops_[static_cast<size_t>(slot)];
    SetLoopOf(l, -1);
    dead_.push_back({slot, std::move(l)});
  }
  starts_.clear();

  for (int cy = cy0; cy <= cy1; ++cy)
    for (int cx = cx0; cx <= cx1; ++cx) {
      MeshChunk(cx, cy);
      rebuiltList_.push_back(cy * chunksX_ + cx);
      ++rebuilt_;
    }
  traced_.clear();
  for (int start : starts_)
    if (loopOf_[static_cast<size_t>(start)] == -1 && next_[static_cast<size_t>(start)] >= 0) TraceFrom(start);
  PlaceTraced();

  vertexCount_ = triangleCount_ = wallVertexCount_ = wallTriangleCount_ = 0;
  for (const Chunk& c : chunks_) {
    vertexCount_ += static_cast<int>(c.vertices.size());
    triangleCount_ += static_cast<int>(c.triangles.size());
    wallVertexCount_ += static_cast<int>(c.wallVertices.size());
    wallTriangleCount_ += static_cast<int>(c.wallTriangles.size());
  }
}
