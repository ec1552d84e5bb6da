#pragma once
// A touch area that reports its pointer events (a drawing pad, the "Player Input" area of a game): give it
// a (possibly clear) Image so that taps land on it. Data calls run without arguments; code listeners get
// the event.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/PointerHandler.h"

namespace wr {

class PointerArea : public Component, public PointerHandler {
 public:
  using Listener = std::function<void(const PointerEventData&)>;
  CallList onPointerDown, onPointerUp;

  void AddPointerDownListener(Listener l) { down_.push_back(std::move(l)); }
  void AddPointerUpListener(Listener l) { up_.push_back(std::move(l)); }
  bool isHeld() const { return held_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  bool acceptsPointer() const override { return isActiveAndEnabled(); }

 private:
  std::vector<Listener> down_, up_;
  bool held_ = false;
};

}  // namespace wr
