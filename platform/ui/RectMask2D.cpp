/*
 * Intersects the boxes of the enabled masks above an object into one screen rectangle. The climb
 * starts at the parent, so a mask does not clip a graphic on its own object.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace wr {

bool RectMask2D::ClipRectOf(const GameObject* go, Rect& out) {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Transform* t = go->transform()->parent(); t; t = t->parent()) {
    auto* m = t->gameObject()->GetComponent<RectMask2D>();
    auto* rt = t->gameObject()->GetComponent<RectTransform>();
    if (!m || !m->enabled() || !rt) continue;
    Vector3 c[4];
    rt->GetWorldCorners(c);
    float ax = std::min(c[0].x, c[2].x), ay = std::min(c[0].y, c[2].y);
    float bx = std::max(c[0].x, c[2].x), by = std::max(c[0].y, c[2].y);
    if (!any) {
      x0 = ax, y0 = ay, x1 = bx, y1 = by;
      any = true;
    } else {
      x0 = std::max(x0, ax), y0 = std::max(y0, ay), x1 = std::min(x1, bx), y1 = std::min(y1, by);
    }
  }
  // Masks that do not overlap give an empty rectangle: x ranges 0 to 100 and 150 to 250 leave
  // width 0, not -50.
  if (any) out = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  return any;
}

WR_COMPONENT(RectMask2D, t) {
  (void)t;
}

}  // namespace wr
