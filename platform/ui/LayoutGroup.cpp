/*
 * Lines up the active child boxes of an object by writing their anchors, pivots and positions, and
 * can then size the object's own box to what they filled. Arrange works from the current settings
 * and sizes on each call and keeps no result of its own. The constructor, destructor and lifecycle
 * methods only report to Canvas, so that its next pass does not rely on an outdated record.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace wr {

void LayoutGroup::Arrange() {
  auto* own = GetComponent<RectTransform>();
  if (!own) return;
  const float left = padding[0], right = padding[1], top = padding[2], bottom = padding[3];
  std::vector<RectTransform*> kids;
  // Inactive children and those without a RectTransform take no slot, so the others close up.
  for (Transform* c : transform()->children())
    if (c->gameObject()->activeSelf())
      if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) kids.push_back(rt);

  Vector2 size = own->size();
  float along = 0;  // content length along the direction
  if (direction == LayoutDirection::Grid) {
    // A row of n cells has n - 1 gaps, hence the one added spacing: width 320 without padding,
    // cells of 100 and spacing 10 give 330 / 110 = 3 columns. The inner max prevents a division by
    // zero, the outer one keeps a column in a box that is too narrow.
    int cols = columns > 0 ? columns
                           : std::max(1, static_cast<int>(std::floor((size.x - left - right + spacing) /
                                                                     std::max(cellSize.x + spacing, 1.0f))));
    for (size_t i = 0; i < kids.size(); ++i) {
      RectTransform* k = kids[i];
      int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
      k->anchorMin = k->anchorMax = {0, 1};
      k->pivot = {0, 1};
      k->sizeDelta = cellSize;
      // Positions count from the parent's top left corner with y pointing up, so lower rows have a
      // more negative y.
      k->set_anchoredPosition({left + col * (cellSize.x + spacing), -(top + row * (cellSize.y + spacing))});
    }
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    int rows = kids.empty() ? 0 : (static_cast<int>(kids.size()) + cols - 1) / cols;
    along = top + bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing;
  } else {
    const bool vertical = direction == LayoutDirection::Vertical;
    float pos = vertical ? top : left;
    for (RectTransform* k : kids) {
      // With both anchors on one point, sizeDelta is the child's whole size, which the sum in pos
      // relies on.
      k->anchorMin = k->anchorMax = {0, 1};
      k->pivot = {0, 1};
      if (childForceExpand) {
        if (vertical)
          k->sizeDelta.x = size.x - left - right;
        else
          k->sizeDelta.y = size.y - top - bottom;
      }
      k->set_anchoredPosition(vertical ? Vector2{left, -pos} : Vector2{pos, -top});
      pos += (vertical ? k->sizeDelta.y : k->sizeDelta.x) + spacing;
    }
    // Takes back the gap added after the last child: heights 50 and 70, spacing 10 and padding 5
    // end at pos 145, and 145 - 10 + 5 = 140.
    along = pos - (kids.empty() ? 0 : spacing) + (vertical ? bottom : right);
  }
  if (fitContent) {
    const int axis = direction == LayoutDirection::Horizontal ? 0 : 1;
    // The share of the size that the anchors take from the parent. With 300 stretched and 500
    // needed, sizeDelta becomes 200.
    float stretched = own->size()[axis] - own->sizeDelta[axis];
    own->sizeDelta[axis] = along - stretched;
  }
}

LayoutGroup::LayoutGroup() {
  Canvas::MarkLayoutChanged();
}
LayoutGroup::~LayoutGroup() {
  Canvas::MarkLayoutChanged();
}
void LayoutGroup::OnEnable() {
  Canvas::MarkLayoutChanged();
}
void LayoutGroup::OnDisable() {
  Canvas::MarkLayoutChanged();
}
void LayoutGroup::OnDestroy() {
  Canvas::MarkLayoutChanged();
}

WR_COMPONENT(LayoutGroup, t) {
  t.field("direction", &LayoutGroup::direction);
  t.field("spacing", &LayoutGroup::spacing);
  t.field("padding", &LayoutGroup::padding);
  t.field("childForceExpand", &LayoutGroup::childForceExpand);
  t.field("cellSize", &LayoutGroup::cellSize);
  t.field("columns", &LayoutGroup::columns);
  t.field("fitContent", &LayoutGroup::fitContent);
}

}  // namespace wr
