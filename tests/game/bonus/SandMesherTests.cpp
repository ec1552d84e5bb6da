// The sand geometry without the engine: outlines, remeshing only what a cut touched, and sound arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "game/bonus/SandMesher.h"

namespace {

// Points are stored row by row, (x, y) at y * w + x. The border is 0 and the inside 1, so the
// sand's outline closes within the grid and never runs off its edge.
std::vector<float> FreshGrid(int w, int h) {
  std::vector<float> map(static_cast<size_t>(w * h), 1.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) map[static_cast<size_t>(y * w + x)] = 0;
  return map;
}

void CutDisc(std::vector<float>& map, int w, int h, float s, float cx, float cy, float r, int& x0, int& y0,
             int& x1, int& y1) {
  // The box of changed points starts inverted. If the cut lowers nothing it stays so, with x1 = -1
  // below x0 = w, and callers can tell an empty cut by that.
  x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float d = std::hypot(cx - x * s, cy - y * s);
      float& v = map[static_cast<size_t>(y * w + x)];
      // The same rule as the region's own cut: with r = 4 a point 1 away drops to 0.25, and a
      // point already lower is left alone and kept out of the box.
      if (d < r && d / r < v) {
        v = d / r;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
}

// The outlines as a comparable set: each loop's points rounded, sorted (start and slot do not matter).
std::multiset<std::vector<std::pair<int, int>>> Outlines(const SandMesher& m) {
  std::multiset<std::vector<std::pair<int, int>>> out;
  for (int i = 0; i < m.loopCount(); ++i) {
    std::vector<std::pair<int, int>> pts;
    for (const auto& p : m.loop(i))
      pts.push_back({static_cast<int>(std::lround(p.x * 1000)), static_cast<int>(std::lround(p.y * 1000))});
    // Sorting also drops the order of the points along the loop, so this compares where outlines
    // run, not their direction. Rounding to thousandths absorbs small float differences.
    std::sort(pts.begin(), pts.end());
    out.insert(pts);
  }
  return out;
}

TEST(SandMesher, AFreshRegionIsOneOutlineSevenTenthsOfAStepInsideItsBorder) {
  const int w = 6, h = 5;
  auto map = FreshGrid(w, h);
  SandMesher m;
  m.Build(map.data(), w, h, 1.0f, 0.5f);
  ASSERT_EQ(m.loopCount(), 1);
  // Six by five points at step 1 span 5 × 4 units around the origin, from -2.5 to 2.5 and from -2
  // to 2. Moving in by 0.7 puts the outline at ±1.8 and ±1.3.
  const float left = -2.5f + 0.7f, right = 2.5f - 0.7f, bottom = -2.0f + 0.7f, top = 2.0f - 0.7f;
  const auto& loop = m.loop(0);
  // Four inner columns meet the top and bottom borders and three inner rows meet the sides: 2 × 7
  // = 14 points. The corners get no point of their own, as the grid edges there join two empty
  // points.
  EXPECT_EQ(loop.size(), 2u * (4 + 3)) << "one edge point per border grid edge that meets the solid inside";
  for (const auto& p : loop) {
    const bool onSide = std::abs(p.x - left) < 1e-5f || std::abs(p.x - right) < 1e-5f;
    const bool onEnd = std::abs(p.y - bottom) < 1e-5f || std::abs(p.y - top) < 1e-5f;
    EXPECT_TRUE(onSide || onEnd) << p.x << ", " << p.y;
    EXPECT_GE(p.x, left - 1e-5f);
    EXPECT_LE(p.x, right + 1e-5f);
  }
  // Inside the outline: 3 x 2 full squares plus the partly filled ring around them.
  EXPECT_GT(m.triangleIndexCount(), 3 * 2 * 6);
  EXPECT_EQ(m.wallVertexCount(), 4 * static_cast<int>(loop.size())) << "one wall quad per outline segment";
}

TEST(SandMesher, RemeshingTheChunksOfACutGivesWhatAFullRebuildGives) {
  const int w = 96, h = 80;
  const float s = 0.5f;
  auto map = FreshGrid(w, h);
  // One mesher is carried through the whole list of cuts, so a mistake left by an early update
  // would still show after the later ones.
  SandMesher incremental;
  incremental.Build(map.data(), w, h, s, 1);
  const int allChunks = static_cast<int>(incremental.chunks().size());
  // A tunnel through the middle, an island left standing, a cut across a chunk corner, holes that merge.
  const float cuts[][3] = {{24, 20, 2.5f},      {24, 22, 2.5f}, {24, 24, 2.5f}, {8, 8, 1.2f},
                           {16, 16, 3.0f},      {17, 16, 3.0f}, {40, 30, 5.0f}, {34, 30, 5.0f},
                           {23.9f, 3.1f, 2.2f}, {1, 39, 1.5f}};
  for (const auto& c : cuts) {
    int x0, y0, x1, y1;
    CutDisc(map, w, h, s, c[0], c[1], c[2], x0, y0, x1, y1);
    // With nothing changed the box would be inverted and make no sense as input to CellsOfPoints.
    ASSERT_GE(x1, x0);
    // Points are turned into cells first, because a changed point alters the squares around it,
    // and these may belong to neighbouring chunks.
    incremental.Update(map.data(), incremental.CellsOfPoints(x0, y0, x1, y1));
    EXPECT_LT(incremental.rebuiltChunks(), allChunks) << "a cut remeshes only the chunks it touched";
    SandMesher full;
    full.Build(map.data(), w, h, s, 1);
    EXPECT_EQ(incremental.vertexCount(), full.vertexCount());
    EXPECT_EQ(incremental.triangleIndexCount(), full.triangleIndexCount());
    EXPECT_EQ(incremental.wallVertexCount(), full.wallVertexCount());
    // Equal counts could hide a misplaced edge, so the outlines themselves are compared as well.
    EXPECT_EQ(Outlines(incremental), Outlines(full)) << "after the cut at " << c[0] << ", " << c[1];
    EXPECT_EQ(incremental.brokenLoops(), 0);
  }
}

// Everything a mesher hands on, exactly: every chunk's buffers and every outline in its slot.
void ExpectSameGeometry(const SandMesher& a, const SandMesher& b) {
  ASSERT_EQ(a.chunks().size(), b.chunks().size());
  for (size_t i = 0; i < a.chunks().size(); ++i) {
    const SandMesher::Chunk &ca = a.chunks()[i], &cb = b.chunks()[i];
    EXPECT_TRUE(ca.vertices == cb.vertices && ca.triangles == cb.triangles &&
                ca.wallVertices == cb.wallVertices && ca.wallTriangles == cb.wallTriangles)
        << "chunk " << i;
  }
  ASSERT_EQ(a.loopCount(), b.loopCount());
  for (int i = 0; i < a.loopCount(); ++i) EXPECT_EQ(a.loop(i), b.loop(i)) << "outline " << i;
}

TEST(SandMesher, ABuildOverAnEarlierOneGivesWhatAFreshMesherGives) {
  const int w = 70, h = 50;
  auto first = FreshGrid(w, h);
  int x0, y0, x1, y1;
  CutDisc(first, w, h, 1, 20, 20, 6, x0, y0, x1, y1);
  CutDisc(first, w, h, 1, 50, 30, 8, x0, y0, x1, y1);
  SandMesher reused;
  reused.Build(first.data(), w, h, 1, 1);
  // Cuts move outlines between slots before the next build.
  CutDisc(first, w, h, 1, 35, 25, 9, x0, y0, x1, y1);
  reused.Update(first.data(), reused.CellsOfPoints(x0, y0, x1, y1));
  ASSERT_GT(reused.loopCount(), 1);

  // Another grid of the same size (other holes, outlines where there were none), then another size.
  auto second = FreshGrid(w, h);
  CutDisc(second, w, h, 1, 10, 40, 5, x0, y0, x1, y1);
  CutDisc(second, w, h, 1, 60, 10, 4, x0, y0, x1, y1);
  const int w3 = 40, h3 = 90;
  auto third = FreshGrid(w3, h3);
  CutDisc(third, w3, h3, 1, 20, 45, 7, x0, y0, x1, y1);
  for (const auto& [grid, gw, gh] : {std::tuple{&second, w, h}, std::tuple{&third, w3, h3}}) {
    SCOPED_TRACE(gw);
    reused.Build(grid->data(), gw, gh, 1, 1);
    SandMesher fresh;
    fresh.Build(grid->data(), gw, gh, 1, 1);
    ExpectSameGeometry(reused, fresh);
    EXPECT_EQ(reused.brokenLoops(), 0);
  }
}

TEST(SandMesher, OutlinesAwayFromACutKeepTheirSlotsAndAreNotHandedOnAgain) {
  const int w = 96, h = 40;
  auto map = FreshGrid(w, h);
  // Two separate holes far apart, then a new hole next to the second, in the same chunks.
  int x0, y0, x1, y1;
  // The box from these two cuts is not needed, since Build meshes the whole grid. It counts only
  // for the third cut, which goes through Update.
  CutDisc(map, w, h, 1, 10, 20, 4, x0, y0, x1, y1);
  CutDisc(map, w, h, 1, 80, 20, 4, x0, y0, x1, y1);
  SandMesher m;
  m.Build(map.data(), w, h, 1, 1);
  // The outer border and the two holes.
  ASSERT_EQ(m.loopCount(), 3);
  std::vector<std::vector<wr::Vector2>> before;
  // Copies, because Update works on the mesher's own loops and the old ones are needed for
  // comparison.
  for (int i = 0; i < m.loopCount(); ++i) before.push_back(m.loop(i));
  // The new hole stays separate: outlines lie at 0.7 of the radius, so 2.8 and 2.1 add up to 4.9,
  // less than the 6 between the centres. Closer in, the two would merge and the loop count would
  // stay at 3.
  CutDisc(map, w, h, 1, 80, 26, 3, x0, y0, x1, y1);
  m.Update(map.data(), m.CellsOfPoints(x0, y0, x1, y1));
  int changed = 0;
  for (int i = 0; i < m.loopCount(); ++i) {
    if (m.loopChanged(i)) {
      ++changed;
      continue;
    }
    // Users of the outlines may skip a slot that is not marked changed, so such a slot must still
    // hold exactly what it held before.
    EXPECT_EQ(m.loop(i), before[static_cast<size_t>(i)]) << "an unchanged slot holds the same outline";
  }
  EXPECT_EQ(m.loopCount(), 4);
  EXPECT_EQ(changed, 1) << "only the new hole is handed on; the outlines traced again unchanged are not";
}

TEST(SandMesher, EqualNeighbourDensitiesAndTheIsoLevelItselfGiveFinitePoints) {
  const int w = 5, h = 5;
  // Rows of exactly 0.7, of equal values on both sides of the iso level, and a lone point.
  std::vector<float> map = {0, 0,   0,   0,   0,  //
                            0, 0.7, 0.7, 0.7, 0,  //
                            0, 0.5, 0.5, 0.9, 0,  //
                            0, 0.7, 0.9, 0.7, 0,  //
                            0, 0,   0,   0,   0};
  SandMesher m;
  // An edge point is placed by how far the iso level lies between two densities, so equal
  // neighbours would mean dividing by their difference of 0.
  m.Build(map.data(), w, h, 1, 1);
  // Without this, a mesh with no vertices would pass the loop below unchecked.
  EXPECT_GT(m.vertexCount(), 0);
  for (const auto& c : m.chunks())
    for (const auto& v : c.vertices) {
      EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << v.x << ", " << v.y;
      // Five points at step 1 reach from -2 to 2, so a vertex beyond that was placed outside its
      // own grid edge.
      EXPECT_LE(std::abs(v.x), 2.0f + 1e-5f);
      EXPECT_LE(std::abs(v.y), 2.0f + 1e-5f);
    }
  EXPECT_EQ(m.brokenLoops(), 0);
}

}  // namespace
