/*
 * Finds a UI object by its path and taps it, or feeds raw pointer moves, for code that plays the
 * UI. Click and Tap share TapTarget, which refuses a widget that a finger could not reach, and
 * differ in what follows: Click calls the handler's methods at once, while Tap hands the pointer
 * to InputFeed for the next frame. Without a current Engine, lookups by path fail.
 */
#include "platform/ui/UiDriver.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace wr {

bool UiDriver::ScreenCentre(std::string_view path, Vector2& out) {
  Engine* e = Engine::Current();
  GameObject* go = e ? e->Find(path) : nullptr;
  if (!go) return false;
  // The Transform takes its place from the layout, so a change made since the last pass would
  // otherwise give an old centre.
  Canvas::ForceUpdateCanvases();
  Rect r;
  if (auto* rt = go->GetComponent<RectTransform>())
    r = rt->rect();
  else if (auto* g = go->GetComponent<Graphic>())
    r = g->rect();
  // The box is relative to the pivot: 100 x 100 with its pivot at (0, 0) has its centre at (50,
  // 50), which TransformPoint then carries to the screen.
  Vector2 c = r.center();
  Vector3 w = go->transform()->TransformPoint({c.x, c.y, 0});
  out = {w.x, w.y};
  return true;
}

namespace {

// The widget at `path` and the centre a tap on it lands at, when a tap there reaches it; else why not.
PointerHandler* TapTarget(std::string_view path, Vector2& at, std::string& error) {
  Engine* e = Engine::Current();
  if (!e) {
    error = "no engine";
    return nullptr;
  }
  const std::string p(path);
  GameObject* go = e->Find(path);
  if (!go) {
    error = e->FindIncludingInactive(path) ? "'" + p + "' is hidden" : "no object at '" + p + "'";
    return nullptr;
  }
  auto* widget = go->GetComponent<Selectable>();
  if (!widget) {
    error = "'" + p + "' has no button or other widget";
    return nullptr;
  }
  if (!widget->IsInteractable()) {
    error = "'" + p + "' is not interactable";
    return nullptr;
  }
  UiDriver::ScreenCentre(path, at);
  Component* reached = nullptr;
  PointerHandler* h = UiEventSystem::Get().HandlerAt(at, &reached);
  // A handler on a child, or on another object lying on top, would take the tap instead, so the
  // owner must be this very widget.
  if (reached != widget) {
    Graphic* top = UiEventSystem::Get().RaycastGraphic(at);
    error = top ? "'" + p + "' is covered by '" + top->gameObject()->path() + "'"
                : "'" + p + "' cannot be tapped (no raycast target at its centre)";
    return nullptr;
  }
  return h;
}

}  // namespace

bool UiDriver::Click(std::string_view path, std::string& error) {
  Vector2 at;
  PointerHandler* h = TapTarget(path, at, error);
  if (!h) return false;
  PointerEventData ev{at, at, {0, 0}};
  h->OnPointerDown(ev);
  h->OnPointerUp(ev);
  h->OnPointerClick(ev);
  return true;
}

bool UiDriver::Tap(std::string_view path, std::string& error) {
  Vector2 at;
  if (!TapTarget(path, at, error)) return false;
  InputFeed::PointerMove(at);
  InputFeed::PointerDown(at);
  InputFeed::PointerUp();
  return true;
}

void UiDriver::PointerDown(const Vector2& s) {
  InputFeed::PointerMove(s);
  InputFeed::PointerDown(s);
}
void UiDriver::PointerMove(const Vector2& s) {
  InputFeed::PointerMove(s);
}
void UiDriver::PointerUp() {
  InputFeed::PointerUp();
}

}  // namespace wr
