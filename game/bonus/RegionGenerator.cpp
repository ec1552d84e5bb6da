/*
 * Holds a patch of sand as a grid of densities and carves discs and quadrilaterals out of it.
 * Awake has to come first: it settles the grid size, fills the map and has the MeshGenerator mesh
 * it. Start may then add an obstacle set and hands the region to the Stamps on its child objects.
 * Both Cut methods lower cells of the map, track the rectangle of points they changed and pass it
 * to Rebuild, so the mesher gets only that part to redo.
 */
#include "game/bonus/RegionGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/bonus/GameManagerb.h"
#include "game/bonus/MeshGenerator.h"
#include "game/bonus/Stamp.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

using namespace wr;

namespace {
// Half the absolute cross product of two sides, so the winding of the corners does not matter.
float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}
}  // namespace

void RegionGenerator::Awake() {
  // A grid of up to 2048 x 2048 points; scene data asking for more is cut down with an error.
  constexpr int kMaxPoints = 2048;
  if (width > kMaxPoints || height > kMaxPoints)
    Log::Error("RegionGenerator on '" + gameObject()->path() + "': a grid of " + std::to_string(width) +
               " x " + std::to_string(height) + " points is larger than " + std::to_string(kMaxPoints) +
               " on a side; it is cut down");
  // At least 2 points a side, so the grid has a cell to mesh.
  width = std::clamp(width, 2, kMaxPoints);
  height = std::clamp(height, 2, kMaxPoints);
  // Written as a negation so that NaN falls back to 1 as well as zero and negative values.
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  // Half the grid's extent, which centres it on the object: 5 points at scale 0.5 span 2 units, so
  // offset.x is 1.
  offset = {(width - 1) * scale / 2, (height - 1) * scale / 2, -scale};
  if (randomObstacle && obstacleSets.empty())
    if (Engine* engine = Engine::Current())
      for (GameObject* t : engine->LoadAllTemplates("Prebuilds")) obstacleSets.push_back(t);
  // Solid everywhere except the outermost ring of points. With that ring empty, the sand's
  // outlines close inside the grid, and since cuts only lower densities it stays empty.
  map.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 1.0f);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) map[static_cast<size_t>(y * width + x)] = 0;
  if (!meshGenerator) meshGenerator = GetComponent<MeshGenerator>();
  if (MeshGenerator* m = meshGenerator.get()) m->GenerateMesh(map, width, height, scale);
  built_ = true;
}

void RegionGenerator::Start() {
  if (randomObstacle && !obstacleSets.empty()) {
    const GameManagerb* manager = GameManagerb::Instance();
    const int level = manager ? manager->level : 1;
    // Seeding from the level and the height truncated to an integer repeats the same pick each
    // time a level is played, while regions at different heights get different seeds.
    Random::InitState(static_cast<uint32_t>(level + static_cast<int>(transform()->position().y)));
    const int pick = Random::Range(0, static_cast<int>(obstacleSets.size()));
    if (GameObject* set = obstacleSets[static_cast<size_t>(pick)].get())
      Instantiate(set, transform()->position(), Quaternion{1, 0, 0, 0}, transform());
  }
  // Runs after the obstacle set is instantiated under this transform, and looks only at direct
  // children.
  for (Transform* child : transform()->children())
    if (Stamp* stamp = child->gameObject()->GetComponent<Stamp>()) stamp->CutStamp(this);
}

void RegionGenerator::Rebuild(int x0, int y0, int x1, int y1) {
  if (MeshGenerator* m = meshGenerator.get()) m->UpdateMesh(map, x0, y0, x1, y1);
}

bool RegionGenerator::Cut(const Vector3& position, float radius) {
  lastChanged_ = 0;
  if (!built_ || !(radius > 0) || !std::isfinite(radius) || !std::isfinite(position.x) ||
      !std::isfinite(position.y))
    return false;
  const Vector3 here = transform()->position();
  // From world position to distance from grid point (0, 0), still in world units. Only the
  // object's position is taken into account, not its rotation or scale.
  const Vector2 p{position.x - here.x + offset.x, position.y - here.y + offset.y};
  // The disc's bounding box in grid points, clipped to the grid. A disc wholly to one side leaves
  // a start above its end, so the loops do not run.
  const int x0 = std::max(0, static_cast<int>(std::floor((p.x - radius) / scale)));
  const int x1 = std::min(width - 1, static_cast<int>(std::ceil((p.x + radius) / scale)));
  const int y0 = std::max(0, static_cast<int>(std::floor((p.y - radius) / scale)));
  const int y1 = std::min(height - 1, static_cast<int>(std::ceil((p.y + radius) / scale)));
  // Starts inside out, so the first changed point sets all four bounds.
  int cx0 = width, cy0 = height, cx1 = -1, cy1 = -1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(p.x - x * scale, p.y - y * scale);
      if (d >= radius) continue;
      // With radius 2, a point 1 unit away drops to 0.5, below the mesher's iso level of 0.7, and
      // becomes empty. One 1.5 away drops to 0.75 and stays solid, but still shifts the outline.
      const float v = d / radius;
      float& cell = map[static_cast<size_t>(y * width + x)];
      if (v < cell) {
        cell = v;
        ++lastChanged_;
        cx0 = std::min(cx0, x), cx1 = std::max(cx1, x), cy0 = std::min(cy0, y), cy1 = std::max(cy1, y);
      }
    }
  if (lastChanged_ == 0) return false;
  Rebuild(cx0, cy0, cx1, cy1);
  return true;
}

bool RegionGenerator::Cut(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  lastChanged_ = 0;
  if (!built_) return false;
  const Vector2 qa{a.x, a.y}, qb{b.x, b.y}, qc{c.x, c.y}, qd{d.x, d.y};
  // The four triangles a point makes with the sides add up to the quadrilateral's area inside it and to
  // more outside (by the distance times the side's length). Points where they add up to less than
  // kRectangleCutArea are emptied: a quadrilateral of just under that area is cut with a thin rim, a
  // smaller one with a wider rim, and one of that area or more not at all. Stamps are sized for it.
  const Vector3 here = transform()->position();
  // World position of grid point (0, 0). The corners stay in world space and each grid point is
  // brought to them.
  const Vector2 origin{here.x - offset.x, here.y - offset.y};
  int cx0 = width, cy0 = height, cx1 = -1, cy1 = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Vector2 q{origin.x + x * scale, origin.y + y * scale};
      // The corners must run in order round the outline, as each triangle stands on one side. For
      // a 2 x 2 square, a point 0.5 outside the middle of a side sums to 4 + 0.5 * 2 = 5 and is
      // emptied; at distance 1 the sum is 6 and it stays.
      const float sum = TriangleArea(qa, q, qd) + TriangleArea(qd, q, qc) + TriangleArea(qc, q, qb) +
                        TriangleArea(q, qb, qa);
      if (!(sum < kRectangleCutArea)) continue;
      float& cell = map[static_cast<size_t>(y * width + x)];
      // Points already empty are not counted, so repeating a cut rebuilds nothing.
      if (cell > 0) {
        cell = 0;
        ++lastChanged_;
        cx0 = std::min(cx0, x), cx1 = std::max(cx1, x), cy0 = std::min(cy0, y), cy1 = std::max(cy1, y);
      }
    }
  if (lastChanged_ == 0) return false;
  Rebuild(cx0, cy0, cx1, cy1);
  return true;
}

WR_COMPONENT(RegionGenerator, t) {
  t.field("scale", &RegionGenerator::scale);
  t.field("width", &RegionGenerator::width);
  t.field("height", &RegionGenerator::height);
  t.field("randomObstacle", &RegionGenerator::randomObstacle);
  t.field("obstacleSets", &RegionGenerator::obstacleSets);
  t.field("meshGenerator", &RegionGenerator::meshGenerator);
  t.field("offset", &RegionGenerator::offset);
  t.getter("map", [](const RegionGenerator& r) { return r.map; });
  // The casts choose between the two overloads registered under the same name.
  t.method("Cut", static_cast<bool (RegionGenerator::*)(const wr::Vector3&, float)>(&RegionGenerator::Cut));
  t.method("Cut",
           static_cast<bool (RegionGenerator::*)(const wr::Vector3&, const wr::Vector3&, const wr::Vector3&,
                                                 const wr::Vector3&)>(&RegionGenerator::Cut));
}
