#pragma once
// A shape pre-cut out of its parent region at level start: a disc of `radius` or a `size` rectangle
// (turned with the object, corners drawn in to 0.7 of the half sizes).
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

class RegionGenerator;

enum class CutterType { Circle = 0, Rectangle = 1 };

class Stamp : public wr::Component {
 public:
  CutterType cutterType = CutterType::Circle;
  float radius = 1;
  wr::Vector2 size{1, 1};

  void CutStamp(RegionGenerator* region);
};

template <>
struct wr::EnumTraits<CutterType> {
  static constexpr std::array names = {"Circle", "Rectangle"};
};
