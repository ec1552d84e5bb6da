#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/LayoutGroup.h"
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
void LayoutBelow(GameObject* go) {
  if (auto* group = go->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->Arrange();
  for (Transform* child : go->transform()->children()) {
    GameObject* c = child->gameObject();
    if (c->isDestroyed()) continue;
    if (auto* rt = c->GetComponent<RectTransform>()) rt->ApplyLayout();
    LayoutBelow(c);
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
    t->set_localPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0});
    t->set_localRotation(Quat::identity);
    t->set_localScale({s, s, 1});
  }
  LayoutBelow(gameObject());
}

void Canvas::CollectDrawOrder(std::vector<GameObject*>& out) const {
  if (gameObject()) Collect(gameObject(), out);
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  Engine* e = Engine::Current();
  if (!e) return {};
  std::vector<Canvas*> out;
  for (Canvas* c : e->FindObjectsOfType<Canvas>())
    if (c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void Canvas::ForceUpdateCanvases() {
  Engine* e = Engine::Current();
  if (!e) return;
  for (Canvas* c : e->FindObjectsOfType<Canvas>(true))
    if (c->isRootCanvas()) c->ApplyLayout();
}

void Canvas::Awake() {
  UiEventSystem::Get();
  ApplyLayout();
}

WR_COMPONENT(Canvas, t) {
  t.field("sortingOrder", &Canvas::sortingOrder);
  t.field("scaleMode", &Canvas::scaleMode);
  t.field("referenceResolution", &Canvas::referenceResolution);
  t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

}  // namespace wr
