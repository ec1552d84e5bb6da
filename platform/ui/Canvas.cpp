#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RaycastTargets.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

namespace wr {

float Canvas::scaleFactor() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return 1;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float rw = std::max(referenceResolution.x, 1.0f), rh = std::max(referenceResolution.y, 1.0f);
  float m = Mathf::Clamp01(matchWidthOrHeight);
  float logScale = std::log2(w / rw) * (1 - m) + std::log2(h / rh) * m;
  return std::exp2(logScale);
}

Vector2 Canvas::size() const {
  float s = scaleFactor();
  return Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())} / s;
}

bool Canvas::isRootCanvas() const {
  return gameObject() && !transform()->parent();
}

namespace {
// Every canvas that has woken, in the order they woke: the UI finds its canvases here, not by scanning
// the scene.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

namespace detail {

// A box below a canvas, or a plain object with boxes below it, as the layout pass found it (see Canvas.h).
struct LayoutNode {
  const Transform* transform = nullptr;
  RectTransform* rect = nullptr;  // null: a plain object
  bool activeSelf = true;
  Vector2 local{0, 0};  // a box: the place it wrote; a plain object: its local x and y
  Vector2 anchorMin{0, 0}, anchorMax{0, 0}, pivot{0, 0}, sizeDelta{0, 0}, anchored{0, 0};
};
struct GroupInputs {
  LayoutGroup* group;
  LayoutDirection direction;
  float spacing;
  std::array<float, 4> padding;
  bool childForceExpand, fitContent;
  Vector2 cellSize;
  int columns;
  bool operator==(const GroupInputs&) const = default;
};
struct CanvasLayoutRecord {
  bool valid = false;
  uint64_t changes = 0, parentChanges = 0;
  int screenWidth = 0, screenHeight = 0;
  CanvasScaleMode scaleMode{};
  Vector2 referenceResolution{0, 0};
  float matchWidthOrHeight = 0;
  Vector3 position{0, 0, 0}, scale{1, 1, 1};
  Quaternion rotation{1, 0, 0, 0};
  std::vector<LayoutNode> nodes;
  std::vector<GroupInputs> groups;
};

}  // namespace detail

namespace {

using detail::CanvasLayoutRecord;
using detail::GroupInputs;
using detail::LayoutNode;

GroupInputs InputsOf(LayoutGroup* g) {
  return {g,           g->direction, g->spacing, g->padding, g->childForceExpand, g->fitContent,
          g->cellSize, g->columns};
}

// Top-down: `size` and `min` are the box `go`'s children lay out in (in go's space), so no box asks
// its ancestors for theirs. With a record, every box below `go` and every plain object with a box below
// it is noted in the order it is read; true when a box was.
bool LayoutBelow(GameObject* go, Vector2 size, Vector2 min, CanvasLayoutRecord* record) {
  if (auto* group = go->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
    if (record) record->groups.push_back(InputsOf(group));
    group->Arrange();
  }
  bool boxes = false;
  for (Transform* child : go->transform()->children()) {
    GameObject* c = child->gameObject();
    if (c->isDestroyed()) continue;
    if (auto* rt = c->GetComponent<RectTransform>()) {
      rt->LayoutIn(size, min);
      const Vector2 own = rt->SizeIn(size);
      if (record) {
        LayoutNode& node = record->nodes.emplace_back();
        const Vector3 local = child->localPosition();
        node.transform = child;
        node.rect = rt;
        node.activeSelf = c->activeSelf();
        node.local = {local.x, local.y};
        node.anchorMin = rt->anchorMin;
        node.anchorMax = rt->anchorMax;
        node.pivot = rt->pivot;
        node.sizeDelta = rt->sizeDelta;
        node.anchored = rt->anchored_;
      }
      LayoutBelow(c, own, -rt->pivot * own, record);
      boxes = true;
    } else {
      // A plain object covers its parent's box.
      const Vector3 local = child->localPosition();
      const size_t at = record ? record->nodes.size() : 0;
      if (record) {
        LayoutNode& node = record->nodes.emplace_back();
        node.transform = child;
        node.local = {local.x, local.y};
      }
      if (LayoutBelow(c, size, min - Vector2{local.x, local.y}, record))
        boxes = true;
      else if (record)
        record->nodes.resize(at);  // nothing below it depends on where it is
    }
  }
  return boxes;
}

void Collect(GameObject* go, std::vector<GameObject*>& out) {
  if (!go->activeInHierarchy()) return;
  out.push_back(go);
  for (Transform* child : go->transform()->children()) Collect(child->gameObject(), out);
}
}  // namespace

void Canvas::ApplyLayout() {
  if (!gameObject()) return;
  PlaceOnScreen();
  LayoutBelow(gameObject(), RectTransform::ContentSize(gameObject()), RectTransform::ContentMin(gameObject()),
              nullptr);
}

void Canvas::PlaceOnScreen() {
  if (isRootCanvas()) {
    float s = scaleFactor();
    Transform* t = transform();
    const Vector3 position{Screen::width() * 0.5f, Screen::height() * 0.5f, 0};
    const Vector3 scale{s, s, 1};
    // Only when it changed: setting a Transform marks everything below it moved.
    if (t->localPosition() != position) t->set_localPosition(position);
    if (t->localRotation() != Quat::identity) t->set_localRotation(Quat::identity);
    if (t->localScale() != scale) t->set_localScale(scale);
  }
}

void Canvas::LayoutRecorded() {
  if (!record_) record_ = std::make_unique<CanvasLayoutRecord>();
  CanvasLayoutRecord& r = *record_;
  // Counted before the pass: a box made during it makes the next pass walk again.
  r.changes = layoutChanges_;
  r.parentChanges = Transform::parentChangeCount();
  r.nodes.clear();
  r.groups.clear();
  ++layoutPasses_;
  PlaceOnScreen();
  const Transform* t = transform();
  r.screenWidth = Screen::width();
  r.screenHeight = Screen::height();
  r.scaleMode = scaleMode;
  r.referenceResolution = referenceResolution;
  r.matchWidthOrHeight = matchWidthOrHeight;
  r.position = t->localPosition();
  r.rotation = t->localRotation();
  r.scale = t->localScale();
  LayoutBelow(gameObject(), RectTransform::ContentSize(gameObject()), RectTransform::ContentMin(gameObject()),
              &r);
  r.valid = true;
}

bool Canvas::RecordHolds() const {
  if (!record_ || !record_->valid) return false;
  const CanvasLayoutRecord& r = *record_;
  const Transform* t = transform();
  if (r.changes != layoutChanges_ || r.parentChanges != Transform::parentChangeCount() ||
      r.screenWidth != Screen::width() || r.screenHeight != Screen::height() || r.scaleMode != scaleMode ||
      r.referenceResolution != referenceResolution || r.matchWidthOrHeight != matchWidthOrHeight ||
      r.position != t->localPosition() || r.rotation != t->localRotation() || r.scale != t->localScale())
    return false;
  for (const GroupInputs& g : r.groups)
    if (!g.group->isActiveAndEnabled() || InputsOf(g.group) != g) return false;
  // No box or layout group was made or deleted and no transform changed parent: every recorded object
  // is alive and in its place in the hierarchy. (An object without boxes below it that came or went
  // moves no box, and no layout group counts it; one with boxes below it that went took them along.)
  // What can differ are the public settings of the boxes, where their objects are, and the flags a
  // layout group reads.
  for (const LayoutNode& n : r.nodes) {
    const Vector3 local = n.transform->localPosition();
    if (Vector2{local.x, local.y} != n.local) return false;
    if (const RectTransform* rt = n.rect) {
      const GameObject* go = rt->gameObject();
      if (rt->anchorMin != n.anchorMin || rt->anchorMax != n.anchorMax || rt->pivot != n.pivot ||
          rt->sizeDelta != n.sizeDelta || rt->anchored_ != n.anchored || go->activeSelf() != n.activeSelf ||
          go->isDestroyed())
        return false;
    }
  }
  return true;
}

void Canvas::CollectDrawOrder(std::vector<GameObject*>& out) const {
  if (gameObject()) Collect(gameObject(), out);
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : Registry())
    if (c->isRootCanvas() && c->isActiveAndEnabled() && !c->gameObject()->isDestroyed()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void Canvas::ForceUpdateCanvases() {
  // A canvas woken by a layout (a LayoutGroup switching a child on) joins the registry: go by index.
  auto& canvases = Registry();
  for (size_t i = 0; i < canvases.size(); ++i) {
    Canvas* c = canvases[i];
    if (c->isRootCanvas() && !c->gameObject()->isDestroyed() && !c->RecordHolds()) c->LayoutRecorded();
  }
}

Canvas::Canvas() {
  MarkLayoutChanged();
}

Canvas::~Canvas() {
  MarkLayoutChanged();
  std::erase(Registry(), this);
  RaycastTargets::MarkChanged();
}

void Canvas::Awake() {
  MarkLayoutChanged();
  if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
  RaycastTargets::MarkChanged();
  UiEventSystem::Get();
  ApplyLayout();
}

// A canvas counts as drawn (SortedCanvases) once it has started, and while it is switched on.
void Canvas::Start() {
  RaycastTargets::MarkChanged();
}
void Canvas::OnEnable() {
  RaycastTargets::MarkChanged();
}
void Canvas::OnDisable() {
  RaycastTargets::MarkChanged();
}

void Canvas::OnDestroy() {
  std::erase(Registry(), this);
  RaycastTargets::MarkChanged();
}

WR_COMPONENT(Canvas, t) {
  t.field("sortingOrder", &Canvas::sortingOrder);
  t.field("scaleMode", &Canvas::scaleMode);
  t.field("referenceResolution", &Canvas::referenceResolution);
  t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

}  // namespace wr
