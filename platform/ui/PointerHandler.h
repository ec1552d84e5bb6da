#pragma once
// Implemented by UI components that take taps and drags. The event system finds the topmost graphic
// under the pointer and gives the event to the first handler on that object or its parents. A click is a
// down and an up on the same handler.
#include "platform/engine/Math.h"

namespace wr {

class GameObject;

struct PointerEventData {
  Vector2 position{0, 0};       // screen pixels, bottom-left origin
  Vector2 pressPosition{0, 0};  // where the pointer went down
  Vector2 delta{0, 0};          // since the last event
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  // False while the handler should be skipped (its component disabled): the event goes to a parent.
  virtual bool acceptsPointer() const = 0;
};

}  // namespace wr
