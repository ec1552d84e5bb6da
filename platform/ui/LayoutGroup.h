#pragma once
// Arranges the active children of its object in a column, a row or a grid, in child order (lists of copied
// rows, shop cards, a chest grid). It drives the children's anchors and positions (top-left first); with
// fitContent it sizes its own box to hold them (a scroll list's content).
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace wr {

enum class LayoutDirection { Vertical, Horizontal, Grid };

class LayoutGroup final : public Component {
 public:
  LayoutDirection direction = LayoutDirection::Vertical;
  float spacing = 0;                         // canvas units between children (grids: both ways)
  std::array<float, 4> padding{0, 0, 0, 0};  // left, right, top, bottom
  bool childForceExpand = true;              // columns: children as wide as the box; rows: as high
  Vector2 cellSize{100, 100};                // grids: every child's size
  int columns = 0;                           // grids: 0 = as many as fit
  bool fitContent = false;                   // grow or shrink the own box along the direction to fit

  // Places the children now (the canvas layout pass calls this).
  void Arrange();

  // Made, deleted, switched on or off: the canvas layout walks again (Canvas::MarkLayoutChanged).
  LayoutGroup();
  ~LayoutGroup() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

template <>
struct EnumTraits<LayoutDirection> {
  static constexpr std::array names = {"Vertical", "Horizontal", "Grid"};
};

}  // namespace wr
