/*
 * Updates held_ first, then runs the data calls and after them the code listeners, so both already
 * see the new isHeld().
 */
#include "platform/ui/PointerArea.h"

namespace wr {
namespace {
void Run(const std::vector<PointerArea::Listener>& list, const PointerEventData& e) {
  // Iterates over a copy, so a listener may add another during the call.
  auto copy = list;
  for (auto& fn : copy) fn(e);
}
}  // namespace

void PointerArea::OnPointerDown(const PointerEventData& e) {
  held_ = true;
  onPointerDown.Invoke();
  Run(down_, e);
}

void PointerArea::OnPointerUp(const PointerEventData& e) {
  held_ = false;
  onPointerUp.Invoke();
  Run(up_, e);
}

WR_COMPONENT(PointerArea, t) {
  t.field("onPointerDown", &PointerArea::onPointerDown);
  t.field("onPointerUp", &PointerArea::onPointerUp);
}

}  // namespace wr
