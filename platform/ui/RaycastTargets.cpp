/*
 * Finds the topmost graphic under a screen point from a prepared list. Raycast asks Valid whether
 * the values noted beside the list still match the live ones and calls Rebuild when they do not;
 * then it takes the first entry that passes the box, the exact test and the clip test. Masks are
 * not part of the list: their clip rectangle is worked out at the moment of the hit test. The
 * notes hold plain pointers, so a component that goes away has to call MarkChanged before the next
 * Raycast.
 */
#include "platform/ui/RaycastTargets.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace wr {

namespace {

// What a component is to the hit test: the UI's own types by their ids, others by a cast.
enum class Kind { Other, Graphic, Group };
// Comparing ids settles the listed types without a cast. A null or unlisted id falls through to
// the casts, which also recognise subclasses, so a type derived from Graphic must not be put in
// kOthers or it would drop out of the hit test.
Kind KindOf(Component* c) {
  const void* id = c->typeId();
  if (id == Component::TypeIdOf<Image>() || id == Component::TypeIdOf<Text>()) return Kind::Graphic;
  if (id == Component::TypeIdOf<CanvasGroup>()) return Kind::Group;
  static const void* const kOthers[] = {
      Component::TypeIdOf<Transform>(),   Component::TypeIdOf<RectTransform>(),
      Component::TypeIdOf<Canvas>(),      Component::TypeIdOf<Button>(),
      Component::TypeIdOf<Toggle>(),      Component::TypeIdOf<Slider>(),
      Component::TypeIdOf<InputField>(),  Component::TypeIdOf<ScrollRect>(),
      Component::TypeIdOf<RectMask2D>(),  Component::TypeIdOf<LayoutGroup>(),
      Component::TypeIdOf<PointerArea>(), Component::TypeIdOf<FloatingJoystick>()};
  if (id && std::find(std::begin(kOthers), std::end(kOthers), id) != std::end(kOthers)) return Kind::Other;
  if (dynamic_cast<Graphic*>(c)) return Kind::Graphic;
  return dynamic_cast<CanvasGroup*>(c) ? Kind::Group : Kind::Other;
}

// Packs two switches into one byte so that a single comparison notices a change in either: (true,
// false) gives 2, (true, true) gives 3.
uint8_t Flags(bool a, bool b) {
  return static_cast<uint8_t>((a ? 2 : 0) | (b ? 1 : 0));
}

// The exact test of one graphic whose canvas groups block taps, the same for the list and the walk.
bool Contains(Graphic* g, const Vector2& screen) {
  GameObject* go = g->gameObject();
  // The point borrows the object's own world z, which puts it in the plane of an untilted box
  // before it is taken into local space.
  Vector3 local = go->transform()->InverseTransformPoint({screen.x, screen.y, go->transform()->position().z});
  return g->rect().Contains({local.x, local.y});
}
bool Unclipped(Graphic* g, const Vector2& screen) {
  Rect clip;
  // Without a mask above, ClipRectOf returns false and the unset clip is not read.
  return !RectMask2D::ClipRectOf(g->gameObject(), clip) || clip.Contains(screen);
}

// A pose that turns within the screen plane only and squashes nothing flat: a box below it maps onto
// the screen one to one, so the box of its corners holds every point the exact test takes.
bool FlatPose(const Transform* t) {
  const Quaternion q = t->localRotation();
  const Vector3 s = t->localScale();
  // With x and y of the quaternion at zero the turn is about z alone. The comparison is exact: a
  // tiny tilt merely costs the target its box, and the exact test decides.
  return q.x == 0 && q.y == 0 && s.x != 0 && s.y != 0 && std::isfinite(s.x) && std::isfinite(s.y);
}

}  // namespace

// glm matrices are indexed by column, so r[0] is where the local x axis goes and takes the x
// scale. A quarter turn with scale 2 gives a = 0, b = 2, c = -2, d = 0, which takes (1, 0) to (0,
// 2) plus the position.
RaycastTargets::Affine RaycastTargets::LocalPose(const Transform* t) {
  const glm::mat3 r = glm::mat3_cast(t->localRotation());
  const Vector3 s = t->localScale(), p = t->localPosition();
  return {r[0][0] * s.x, r[0][1] * s.x, r[1][0] * s.y, r[1][1] * s.y, p.x, p.y};
}

// Both loops run backwards because what is drawn later lies on top. Rebuild has to keep this order
// and these conditions, or the two ways would give different answers.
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
        if (!g || !g->enabled() || !g->raycastTarget) continue;
        if (Contains(g, screen) && CanvasGroup::BlocksRaycastsAt(go) && Unclipped(g, screen)) return g;
      }
    }
  }
  return nullptr;
}

Graphic* RaycastTargets::Raycast(const Vector2& screen) {
  if (!Valid()) Rebuild();
  for (const Target& t : targets_) {
    // The box can only turn a point down. A target without one goes straight to the exact test.
    if (t.bounded && !t.bounds.Contains(screen)) continue;
    if (Contains(t.graphic, screen) && Unclipped(t.graphic, screen)) return t.graphic;
  }
  return nullptr;
}

// The counters are compared first, and that order matters: the loops below follow stored pointers,
// which are good only while no component has reported its end through changes_.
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
    // Some transform moved, but none that the list depends on. Noting the count spares the next
    // call the comparison of poses.
    seenTransformChanges_ = Transform::changeCount();
  }
  return true;
}

// Stopping at a watched entry is enough, because the walk that marked it went on to its parents
// too. Two targets in one panel thus record the panel once.
void RaycastTargets::Watch(size_t index) {
  // Up the drawing order's parent links until a part of the chain already watched.
  for (int i = static_cast<int>(index); i >= 0 && !watched_[static_cast<size_t>(i)];
       i = parents_[static_cast<size_t>(i)]) {
    watched_[static_cast<size_t>(i)] = 1;
    const Transform* t = order_[static_cast<size_t>(i)]->transform();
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
  // The counters are read before the walk, so a change made while it runs still counts as new at
  // the next Valid.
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
    // The drawing order lists parents before children. Going down it: each object's parent in it,
    // whether a canvas group on the way lets taps through (as CanvasGroup::BlocksRaycastsAt), the box
    // its children lay out in (as RectTransform::ContentSize), and where it is on the screen.
    const size_t n = order_.size();
    parents_.assign(n, -1);
    watched_.assign(n, 0);
    passes_.assign(n, 0);
    flat_.assign(n, 0);
    content_.resize(n);
    world_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      GameObject* go = order_[i];
      const Transform* t = go->transform();
      // The search starts at the previous entry and climbs that entry's parents, which finds the
      // parent in a depth-first order. For A, B in A, C in B, D in A, the search for D tries C,
      // then B, then A, and stores 0. The top entry ends at -1.
      int p = static_cast<int>(i) - 1;
      while (p >= 0 && order_[static_cast<size_t>(p)]->transform() != t->parent())
        p = parents_[static_cast<size_t>(p)];
      parents_[i] = p;
      for (const auto& c : go->components()) {
        if (KindOf(c.get()) != Kind::Group) continue;
        auto* group = static_cast<CanvasGroup*>(c.get());  // the first, as GetComponent finds it
        // Noted even when it is off or blocks, so that Valid sees it being switched later.
        groups_.push_back({group, Flags(group->enabled(), group->blocksRaycasts)});
        if (group->enabled() && !group->blocksRaycasts) passes_[i] = 1;
        break;
      }
      flat_[i] = FlatPose(t);
      if (p < 0) {
        content_[i] = RectTransform::ContentSize(go);
        world_[i] = LocalPose(t);
        continue;
      }
      const auto up = static_cast<size_t>(p);
      // Letting taps through is inherited: a group further down cannot turn it back on.
      passes_[i] |= passes_[up];
      const auto* rt = go->GetComponent<RectTransform>();
      // An object without a box of its own hands its parent's box on to its children.
      content_[i] = rt ? rt->SizeIn(content_[up]) : content_[up];
      flat_[i] &= flat_[up];
      // One tilted object makes everything below it unbounded too. world_ then keeps an old value,
      // which is not read, since both this line and the box below ask flat_ first.
      if (flat_[i]) world_[i] = world_[up] * LocalPose(t);
    }
    for (size_t i = n; i-- > 0;) {
      GameObject* go = order_[i];
      for (const auto& c : go->components()) {
        if (KindOf(c.get()) != Kind::Graphic) continue;
        auto* g = static_cast<Graphic*>(c.get());
        // Graphics that are off are noted as well; otherwise switching one on would go unseen and
        // it would stay missing from the list.
        graphics_.push_back({g, Flags(g->enabled(), g->raycastTarget)});
        if (!g->enabled() || !g->raycastTarget || passes_[i]) continue;
        Target target{g, {}, flat_[i] != 0};
        if (target.bounded) {
          // The same box as RectTransform::rect(), but from the size already found on the way
          // down, which saves climbing the parents again. A size of 100 x 40 with a centred pivot
          // gives (-50, -20, 100, 40). The top entry and objects without a RectTransform ask the
          // graphic itself.
          const RectTransform* rt = parents_[i] >= 0 ? go->GetComponent<RectTransform>() : nullptr;
          const Vector2 size = content_[i];
          const Rect r = rt ? Rect{-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y} : g->rect();
          float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
          // After a turn or a negative scale, different corners can hold the extremes, so all four
          // are mapped.
          for (const Vector2& corner :
               {r.min(), Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height}, r.max()}) {
            const Vector2 w = world_[i](corner);
            x0 = std::min(x0, w.x), x1 = std::max(x1, w.x);
            y0 = std::min(y0, w.y), y1 = std::max(y1, w.y);
          }
          // The exact test maps the other way, with its own rounding: widen by far more than that.
          const float margin = 0.5f + 1e-4f * (std::fabs(x0) + std::fabs(x1) + std::fabs(y0) + std::fabs(y1));
          target.bounds = Rect{x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
          // A box that overflowed or became NaN could wrongly rule points out, so such a target is
          // left to the exact test.
          target.bounded = std::isfinite(target.bounds.x) && std::isfinite(target.bounds.y) &&
                           std::isfinite(target.bounds.width) && std::isfinite(target.bounds.height);
        }
        targets_.push_back(target);
        Watch(i);
      }
    }
  }
  built_ = true;
  ++rebuilds_;
}

}  // namespace wr
