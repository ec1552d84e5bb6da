/*
 * Turns the frame's mouse state into down, drag, up and click calls on pointer handlers, and feeds
 * the keyboard to one focused field. A press stores the component it reached in pressed_; later
 * moves and the release go to that component even when the pointer has left it, unless a drag
 * hands the press to an enclosing scroll list.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace wr {

namespace {
constexpr float kDragSlop = 12;  // pixels
}

UiEventSystem& UiEventSystem::Get() {
  return Engine::Current()->GetOrCreateSystem<UiEventSystem>(SystemOrder::Ui);
}

PointerHandler* UiEventSystem::HandlerOf(GameObject* go, Component** owner) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && h->acceptsPointer()) {
        if (owner) *owner = c.get();
        return h;
      }
    }
  }
  if (owner) *owner = nullptr;
  return nullptr;
}

PointerHandler* UiEventSystem::HandlerAt(const Vector2& screen, Component** owner) const {
  Graphic* g = RaycastGraphic(screen);
  if (!g) {
    if (owner) *owner = nullptr;
    return nullptr;
  }
  return HandlerOf(g->gameObject(), owner);
}

InputField* UiEventSystem::focused() const {
  return static_cast<InputField*>(focused_.get());
}

void UiEventSystem::SetFocus(InputField* field) {
  InputField* old = focused();
  if (old == field) return;
  // Switched before the old field is deactivated, so code run by the deactivation already sees the
  // new focus.
  focused_ = field;
  if (old && old->isFocused()) old->DeactivateInputField();
}

void UiEventSystem::PointerDown(const Vector2& p) {
  pressPosition_ = last_ = p;
  Component* owner = nullptr;
  PointerHandler* h = HandlerAt(p, &owner);
  // A tap anywhere but the focused field ends its edit.
  if (InputField* f = focused(); f && owner != f) f->DeactivateInputField();
  pressed_ = owner;
  if (h) h->OnPointerDown(PointerEventData{p, p, {0, 0}});
}

void UiEventSystem::PointerMove(const Vector2& p) {
  if (p == last_) return;
  PointerEventData e{p, pressPosition_, p - last_};
  last_ = p;
  // Past a small slop, a press on a button (or toggle, field) inside a scroll list turns into a scroll.
  Component* owner = pressed_.get();
  // Pressed at (100, 100), a pointer at (100, 113) has moved 13 pixels, more than 12, so the list
  // takes over; at exactly 12 the button keeps the press. Sliders are left out because they need
  // the drag themselves.
  if (owner && !dynamic_cast<ScrollRect*>(owner) && !dynamic_cast<Slider*>(owner) &&
      dynamic_cast<Selectable*>(owner) && glm::length(p - pressPosition_) > kDragSlop) {
    if (auto* scroll = owner->GetComponentInParent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) {
      // The button gets its up but no click, since the release will go to the list.
      dynamic_cast<PointerHandler*>(owner)->OnPointerUp(e);
      pressed_ = scroll;
      scroll->OnPointerDown(PointerEventData{pressPosition_, pressPosition_, {0, 0}});
      // The list's press starts at the original point, so its first delta covers the whole way,
      // not just the last step.
      e.delta = p - pressPosition_;
    }
  }
  if (auto* h = dynamic_cast<PointerHandler*>(pressed_.get())) h->OnDrag(e);
}

void UiEventSystem::PointerUp(const Vector2& p) {
  Component* owner = pressed_.get();
  pressed_ = nullptr;
  auto* h = dynamic_cast<PointerHandler*>(owner);
  if (!h) return;
  PointerEventData e{p, pressPosition_, p - last_};
  h->OnPointerUp(e);
  // A click: released over the same handler that took the down.
  Component* under = nullptr;
  HandlerAt(p, &under);
  // Asked after OnPointerUp, which may have disabled the component.
  if (under == owner && owner->isActiveAndEnabled()) h->OnPointerClick(e);
}

void UiEventSystem::OnInput() {
  Canvas::ForceUpdateCanvases();
  Vector2 p = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) PointerDown(p);
  // Also runs in the frame of the release, so the last movement arrives as a drag before the up.
  if (pressed_ && (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))) PointerMove(p);
  if (Input::GetMouseButtonUp(0)) PointerUp(p);
  if (InputField* f = focused()) {
    if (f->isActiveAndEnabled())
      f->ProcessKeyboard();
    else
      focused_ = nullptr;
  }
}

void UiEventSystem::OnLateFrame() {
  Canvas::ForceUpdateCanvases();
}

void UiEventSystem::OnSceneLoaded() {
  pressed_ = nullptr;
  focused_ = nullptr;
  Canvas::ForceUpdateCanvases();
}

}  // namespace wr
