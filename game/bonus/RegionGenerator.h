#pragma once
// One sand region of a bonus level: a width × height density grid (1 solid, 0 empty) centred on the
// object, meshed by the MeshGenerator on the same object. Cuts only ever lower densities, and a cut that
// lowers nothing (a finger held still) rebuilds nothing.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class MeshGenerator;

class RegionGenerator : public wr::Component {
 public:
  float scale = 1;                // grid spacing, world units
  int32_t width = 0, height = 0;  // grid points across and up
  bool randomObstacle = false;
  std::vector<wr::Ref<wr::GameObject>> obstacleSets;  // templates; loaded from "Prebuilds" when random
  std::vector<float> map;                             // width × height, row-major, y up
  wr::Ref<MeshGenerator> meshGenerator;
  wr::Vector3 offset{0, 0, 0};

  void Awake() override;
  void Start() override;

  // Erases a disc: each grid point within `radius` of `position` drops to its distance / radius.
  // Returns whether any density went down.
  bool Cut(const wr::Vector3& position, float radius);
  // Erases the quadrilateral leftTop, rightTop, rightBottom, leftBottom (world positions) and a rim around
  // it: the grid points whose triangles with its sides add up to less than kRectangleCutArea.
  bool Cut(const wr::Vector3& a, const wr::Vector3& b, const wr::Vector3& c, const wr::Vector3& d);
  static constexpr float kRectangleCutArea = 6;

  float Density(int x, int y) const { return map[static_cast<size_t>(y * width + x)]; }
  // Densities lowered by the last cut, and the grid points that changed (inclusive; empty when nothing did).
  int lastChangedPoints() const { return lastChanged_; }

 private:
  void Rebuild(int x0, int y0, int x1, int y1);
  int lastChanged_ = 0;
  bool built_ = false;
};
