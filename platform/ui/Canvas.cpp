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

// Top-down: `size` and `min` are the box `go`'s children lay out in (in go's space), so no box asks
// its ancestors for theirs.
void LayoutBelow(GameObject* go, Vector2 size, Vector2 min) {
  if (auto* group = go->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->Arrange();
  for (Transform* child : go->transform()->children()) {
    GameObject* c = child->gameObject();
    if (c->isDestroyed()) continue;
    if (auto* rt = c->GetComponent<RectTransform>()) {
      rt->LayoutIn(size, min);
      const Vector2 own = rt->SizeIn(size);
      LayoutBelow(c, own, -rt->pivot * own);
    } else {
      // A plain object covers its parent's box.
      const Vector3 local = child->localPosition();
      LayoutBelow(c, size, min - Vector2{local.x, local.y});
    }
  }
}
void Collect(GameObject* go, std::vector<GameObject*>& out) {
  if (!go->activeInHierarchy()) return;
  out.push_back(go);
  for (Transform* child : go->transform()->children()) Collect(child->gameObject(), out);
}
}  // namespace

void Canvas::ApplyLayout() {
  if (!gameObject()) return;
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
  LayoutBelow(gameObject(), RectTransform::ContentSize(gameObject()),
              RectTransform::ContentMin(gameObject()));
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
    if (c->isRootCanvas() && !c->gameObject()->isDestroyed()) c->ApplyLayout();
  }
}

Canvas::~Canvas() {
  std::erase(Registry(), this);
  RaycastTargets::MarkChanged();
}

void Canvas::Awake() {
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
