#include "platform/ui/RaycastTargets.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace wr {

namespace {

uint8_t Flags(bool a, bool b) {
  return static_cast<uint8_t>((a ? 2 : 0) | (b ? 1 : 0));
}

// The exact test of one graphic, the same for the list and the walk.
bool Hits(Graphic* g, const Vector2& screen) {
  GameObject* go = g->gameObject();
  Vector3 local = go->transform()->InverseTransformPoint({screen.x, screen.y, go->transform()->position().z});
  if (!g->rect().Contains({local.x, local.y})) return false;
  Rect clip;
  return !RectMask2D::ClipRectOf(go, clip) || clip.Contains(screen);
}

// Turns within the screen plane only, and nothing squashed flat: the box maps onto the screen one to one,
// so the box of its corners holds every point the exact test takes.
bool FlatOnScreen(const Transform* t) {
  for (; t; t = t->parent()) {
    const Quaternion q = t->localRotation();
    const Vector3 s = t->localScale();
    if (q.x != 0 || q.y != 0 || s.x == 0 || s.y == 0 || !std::isfinite(s.x) || !std::isfinite(s.y))
      return false;
  }
  return true;
}

}  // namespace

Graphic* RaycastTargets::RaycastByWalk(const Vector2& screen) {
  std::vector<Canvas*> canvases = Canvas::SortedCanvases();
  std::vector<GameObject*> order;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    order.clear();
    (*it)->CollectDrawOrder(order);
    for (auto o = order.rbegin(); o != order.rend(); ++o) {
      GameObject* go = *o;
      for (const auto& c : go->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || !g->raycastTarget || !CanvasGroup::BlocksRaycastsAt(go)) continue;
        if (Hits(g, screen)) return g;
      }
    }
  }
  return nullptr;
}

Graphic* RaycastTargets::Raycast(const Vector2& screen) {
  if (!Valid()) Rebuild();
  for (const Target& t : targets_) {
    if (t.bounded && !t.bounds.Contains(screen)) continue;
    if (Hits(t.graphic, screen)) return t.graphic;
  }
  return nullptr;
}

bool RaycastTargets::Valid() {
  if (!built_ || changes_ != seenChanges_ || Transform::parentChangeCount() != seenParentChanges_ ||
      Screen::width() != screenWidth_ || Screen::height() != screenHeight_)
    return false;
  for (const CanvasInputs& c : canvases_)
    if (c.canvas->sortingOrder != c.sortingOrder || c.canvas->scaleMode != c.scaleMode ||
        c.canvas->referenceResolution != c.referenceResolution ||
        c.canvas->matchWidthOrHeight != c.matchWidthOrHeight)
      return false;
  for (const auto& [g, flags] : graphics_)
    if (Flags(g->enabled(), g->raycastTarget) != flags) return false;
  for (const auto& [group, flags] : groups_)
    if (Flags(group->enabled(), group->blocksRaycasts) != flags) return false;
  for (const Box& b : boxes_)
    if (b.rect->anchorMin != b.anchorMin || b.rect->anchorMax != b.anchorMax || b.rect->pivot != b.pivot ||
        b.rect->sizeDelta != b.sizeDelta)
      return false;
  if (Transform::changeCount() != seenTransformChanges_) {
    for (const Pose& p : poses_)
      if (p.transform->localPosition() != p.position || p.transform->localScale() != p.scale ||
          p.transform->localRotation() != p.rotation)
        return false;
    seenTransformChanges_ = Transform::changeCount();
  }
  return true;
}

void RaycastTargets::Watch(const Transform* t) {
  for (; t && watched_.insert(t).second; t = t->parent()) {
    poses_.push_back({t, t->localPosition(), t->localScale(), t->localRotation()});
    if (const auto* rt = t->gameObject()->GetComponent<RectTransform>())
      boxes_.push_back({rt, rt->anchorMin, rt->anchorMax, rt->pivot, rt->sizeDelta});
  }
}

void RaycastTargets::Rebuild() {
  targets_.clear();
  canvases_.clear();
  graphics_.clear();
  groups_.clear();
  poses_.clear();
  boxes_.clear();
  watched_.clear();
  seenChanges_ = changes_;
  seenParentChanges_ = Transform::parentChangeCount();
  seenTransformChanges_ = Transform::changeCount();
  screenWidth_ = Screen::width();
  screenHeight_ = Screen::height();

  std::vector<Canvas*> canvases = Canvas::SortedCanvases();
  for (const Canvas* c : canvases)
    canvases_.push_back({c, c->sortingOrder, c->scaleMode, c->referenceResolution, c->matchWidthOrHeight});
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    order_.clear();
    (*it)->CollectDrawOrder(order_);
    for (auto o = order_.rbegin(); o != order_.rend(); ++o) {
      GameObject* go = *o;
      for (const auto& c : go->components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
          groups_.push_back({group, Flags(group->enabled(), group->blocksRaycasts)});
          continue;
        }
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g) continue;
        graphics_.push_back({g, Flags(g->enabled(), g->raycastTarget)});
        if (!g->enabled() || !g->raycastTarget || !CanvasGroup::BlocksRaycastsAt(go)) continue;
        Target t{g, {}, FlatOnScreen(go->transform())};
        if (t.bounded) {
          const Rect r = g->rect();
          const Transform* tr = go->transform();
          const Vector3 corners[4] = {tr->TransformPoint({r.x, r.y, 0}),
                                      tr->TransformPoint({r.x + r.width, r.y, 0}),
                                      tr->TransformPoint({r.x, r.y + r.height, 0}),
                                      tr->TransformPoint({r.x + r.width, r.y + r.height, 0})};
          float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
          for (const Vector3& p : corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
          }
          // Rounding differs between the forward and the inverse mapping: widen by far more than it.
          const float margin = 0.5f + 1e-4f * (std::fabs(x0) + std::fabs(x1) + std::fabs(y0) + std::fabs(y1));
          t.bounds = Rect{x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
          t.bounded = std::isfinite(t.bounds.x) && std::isfinite(t.bounds.y) &&
                      std::isfinite(t.bounds.width) && std::isfinite(t.bounds.height);
        }
        targets_.push_back(t);
        Watch(go->transform());
      }
    }
  }
  built_ = true;
  ++rebuilds_;
}

}  // namespace wr
