/*
 * Works out a box's size and place from its parent's box and writes the place to the Transform as
 * a local position. ContentSize and ContentMin supply the parent's box, climbing through plain
 * objects until they meet a box, a root canvas or the top. ApplyLayout looks that box up itself,
 * while LayoutIn takes it from the caller. Since other code can move the Transform too, written_
 * holds the last position laid out, and Absorb turns any difference into a change of anchored_.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Property.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RaycastTargets.h"

namespace wr {

namespace {
Vector2 ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
// Only a canvas on an object without a parent counts; a nested one is laid out like other boxes.
const Canvas* RootCanvasOn(const GameObject* go) {
  if (go->transform()->parent()) return nullptr;
  return go->GetComponent<Canvas>();
}
}  // namespace

Vector2 RectTransform::ContentSize(const GameObject* go) {
  // The canvas is asked first, so a RectTransform on the same object has no say in the size.
  if (const Canvas* c = RootCanvasOn(go)) return c->size();
  if (const auto* rt = go->GetComponent<RectTransform>()) return rt->size();
  if (const Transform* p = go->transform()->parent()) return ContentSize(p->gameObject());
  return ScreenSize();
}

// The lower left corner of the box in the local space of `go`: size (200, 100) with pivot (0.5, 1)
// gives (-100, -100).
Vector2 RectTransform::ContentMin(const GameObject* go) {
  if (const Canvas* c = RootCanvasOn(go)) return -c->size() * 0.5f;
  if (const auto* rt = go->GetComponent<RectTransform>()) return -rt->pivot * rt->size();
  if (const Transform* p = go->transform()->parent()) {
    // A plain object covers its parent's box.
    Vector3 local = go->transform()->localPosition();
    // Shifts the corner from the parent's space into this object's: a parent minimum of x -100 and
    // a local x of 30 give -130. Only the position is taken into account, not scale or rotation.
    return ContentMin(p->gameObject()) - Vector2{local.x, local.y};
  }
  return {0, 0};
}

// If written_ has x 50 and the Transform is now at 65, anchored_ grows by 15. Before the first
// layout there is nothing to compare with, so nothing is absorbed.
void RectTransform::Absorb() const {
  if (!hasWritten_ || !gameObject()) return;
  Vector3 cur = transform()->localPosition();
  Vector2 now{cur.x, cur.y};
  if (now != written_) {
    anchored_ += now - written_;
    written_ = now;
  }
}

Vector2 RectTransform::anchoredPosition() const {
  Absorb();
  return anchored_;
}

void RectTransform::set_anchoredPosition(const Vector2& p) {
  // Brings written_ up to date before anchored_ is replaced; otherwise the Absorb in LayoutIn
  // would add an earlier outside move on top of p.
  Absorb();
  anchored_ = p;
  if (gameObject()) ApplyLayout();
}

Vector2 RectTransform::size() const {
  const Transform* p = gameObject() ? transform()->parent() : nullptr;
  Vector2 parentSize = p ? ContentSize(p->gameObject()) : ScreenSize();
  // A parent 1000 wide with anchors 0.25 and 0.75 and a sizeDelta of -20 gives 500 - 20 = 480.
  // Nothing is cached, so each call climbs the parents again.
  return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::ApplyLayout() {
  if (!gameObject() || RootCanvasOn(gameObject())) return;
  const Transform* p = transform()->parent();
  LayoutIn(p ? ContentSize(p->gameObject()) : ScreenSize(), p ? ContentMin(p->gameObject()) : Vector2{0, 0});
}

void RectTransform::LayoutIn(const Vector2& parentSize, const Vector2& parentMin) {
  if (!gameObject() || RootCanvasOn(gameObject())) return;
  Absorb();
  // The reference point lies between the anchors at the pivot's share: parent minimum -500, width
  // 1000, anchors 0 and 1 and pivot 0.5 give 0.
  Vector2 anchorRef = parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
  Vector2 local = anchorRef + anchored_;
  if (hasWritten_ && local == written_) return;  // already there (Absorb took in any move)
  Vector3 cur = transform()->localPosition();
  transform()->set_localPosition({local.x, local.y, cur.z});
  // Must match what was just stored, or the next Absorb would take this layout for an outside
  // move.
  written_ = local;
  hasWritten_ = true;
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  // Comes last because it runs the layout, which reads the anchors set above.
  set_anchoredPosition({0, 0});
}

// The order is bottom left, top left, top right, bottom right, as seen in the box's own space.
void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect r = rect();
  const Transform* t = transform();
  corners[0] = t->TransformPoint({r.x, r.y, 0});
  corners[1] = t->TransformPoint({r.x, r.y + r.height, 0});
  corners[2] = t->TransformPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = t->TransformPoint({r.x + r.width, r.y, 0});
}

// Takes screen pixels as world x and y at the box's own depth; the result is relative to the
// pivot, like rect().
Vector2 RectTransform::ScreenToLocal(const Vector2& s) const {
  Vector3 local = transform()->InverseTransformPoint({s.x, s.y, transform()->position().z});
  return {local.x, local.y};
}

// A box coming or going changes the box of the graphic on its object.
// So does it for the canvas layout's record of the boxes it read.
RectTransform::RectTransform() {
  Canvas::MarkLayoutChanged();
}
RectTransform::~RectTransform() {
  RaycastTargets::MarkChanged();
  Canvas::MarkLayoutChanged();
}
void RectTransform::Awake() {
  RaycastTargets::MarkChanged();
  Canvas::MarkLayoutChanged();
  // Places the box now instead of waiting for the next canvas pass.
  ApplyLayout();
}
void RectTransform::OnDestroy() {
  RaycastTargets::MarkChanged();
  Canvas::MarkLayoutChanged();
}

WR_COMPONENT(RectTransform, t) {
  t.field("anchorMin", &RectTransform::anchorMin);
  // This entry reaches anchored_ directly, without Absorb or a layout; the property of the same
  // name below uses the accessors, whose setter lays the box out.
  t.field("anchoredPosition", &RectTransform::anchored_);
  t.field("anchorMax", &RectTransform::anchorMax);
  t.field("pivot", &RectTransform::pivot);
  t.field("sizeDelta", &RectTransform::sizeDelta);
  AddProperty<RectTransform, Vector2>("anchoredPosition", &RectTransform::anchoredPosition,
                                      &RectTransform::set_anchoredPosition);
  t.getter("size", [](const RectTransform& r) { return r.size(); });
}

}  // namespace wr
