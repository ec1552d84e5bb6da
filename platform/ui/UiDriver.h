#pragma once
// Drives the UI the way a finger would, for the scenario runner, bots and tests.
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace wr {

class UiDriver {
 public:
  // Taps the widget (button, toggle, input field, slider) at the object path, at the centre of its box:
  // down, up and click run at once. Fails, with a reason in `error`, when there is no such object, it is
  // hidden, it has no widget, the widget is not interactable, or something else lies on top at that point.
  static bool Click(std::string_view path, std::string& error);
  // The same tap as a finger gives it, through the input layer: after the same checks as Click, the
  // pointer moves to the widget's centre and goes down and up there. It takes effect at the next frame,
  // which reads (and a recorded run records) it like any other touch.
  static bool Tap(std::string_view path, std::string& error);
  // The pointer through InputFeed (screen pixels, bottom-left origin); takes effect at the next frame.
  static void PointerDown(const Vector2& screen);
  static void PointerMove(const Vector2& screen);
  static void PointerUp();
  // The centre of an object's box in screen pixels; false when there is no active object at the path.
  static bool ScreenCentre(std::string_view path, Vector2& out);
};

}  // namespace wr
