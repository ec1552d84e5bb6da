/*
 * Works out a graphic's local box and final colour on demand, and reports to RaycastTargets when
 * the graphic is enabled, disabled or destroyed.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RaycastTargets.h"
#include "platform/ui/RectTransform.h"

namespace wr {

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Rect Graphic::rect() const {
  if (const RectTransform* rt = rectTransform()) return rt->rect();
  // Without a RectTransform, size and lower corner come from the static content queries, so
  // callers get a box either way.
  Vector2 size = RectTransform::ContentSize(gameObject());
  Vector2 min = RectTransform::ContentMin(gameObject());
  return Rect{min.x, min.y, size.x, size.y};
}

Color Graphic::drawColor() const {
  float a = CanvasGroup::AlphaOf(gameObject());
  // The tint and group alpha are applied only here, leaving the authored colour intact: alphas
  // 0.8, 0.5 and 0.5 draw at 0.2.
  return Color{color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
               color.a * stateTint_.a * a};
}

Graphic::~Graphic() {
  RaycastTargets::MarkChanged();
}
void Graphic::OnEnable() {
  RaycastTargets::MarkChanged();
}
void Graphic::OnDisable() {
  RaycastTargets::MarkChanged();
}
void Graphic::OnDestroy() {
  RaycastTargets::MarkChanged();
}

WR_COMPONENT(Graphic, t) {
  t.field("color", &Graphic::color);
  t.field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace wr
