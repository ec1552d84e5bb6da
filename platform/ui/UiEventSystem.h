#pragma once
// Pointer hit-testing and dispatch for every canvas, and the keyboard focus of text fields. An engine
// system (made by the first Canvas): at the start of each frame (OnInput) it lays the canvases out, sends
// the pointer's down, drag and up to the handler under it, and hands the frame's typing to the focused
// field; before drawing (OnLateFrame) it lays them out again.
//
// Hit-testing goes through the drawing order backwards (the top canvas by sortingOrder, then later siblings
// and children before what they cover), over active objects only, and stops at the first enabled Graphic
// with raycastTarget whose box holds the point (canvas groups with blocksRaycasts off are skipped); it
// works from a list of those graphics that is rebuilt only when the UI changed (RaycastTargets). The event
// goes to the first enabled handler on that object or its parents; if there is none, the tap is swallowed
// by what was hit (a panel over a button blocks it).
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RaycastTargets.h"

namespace wr {

class Graphic;
class InputField;

class UiEventSystem final : public EngineSystem {
 public:
  static UiEventSystem& Get();  // the current engine's

  // The topmost raycast graphic under the screen point (pixels, bottom-left origin), or null.
  Graphic* RaycastGraphic(const Vector2& screen) const { return targets_.Raycast(screen); }
  // The same by walking every canvas now, without the list.
  static Graphic* RaycastGraphicByWalk(const Vector2& screen) {
    return RaycastTargets::RaycastByWalk(screen);
  }
  const RaycastTargets& raycastTargets() const { return targets_; }
  // The handler that a tap at the point reaches, or null.
  PointerHandler* HandlerAt(const Vector2& screen, Component** owner = nullptr) const;
  // The first enabled handler on `go` or its parents.
  static PointerHandler* HandlerOf(GameObject* go, Component** owner = nullptr);

  InputField* focused() const;
  void SetFocus(InputField* field);
  // The handler holding the pointer (between down and up), or null.
  Component* pressed() const { return pressed_.get(); }

  void OnInput() override;
  void OnLateFrame() override;
  void OnSceneLoaded() override;

 private:
  void PointerDown(const Vector2& p);
  void PointerMove(const Vector2& p);
  void PointerUp(const Vector2& p);
  mutable RaycastTargets targets_;
  Ref<Component> pressed_;
  Ref<Component> focused_;
  Vector2 pressPosition_{0, 0}, last_{0, 0};
};

}  // namespace wr
