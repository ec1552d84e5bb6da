#pragma once
// The verdict of the run that just ended on its end page ("checking…", "Verified: 270 — rank 3 this
// week", the reason of a refusal, "offline: not ranked"): a copy of one of the page's labels, placed
// below it, that shows RunSession::StatusText() every frame.
#include "platform/engine/Component.h"

namespace wr {
class Text;
}

class RunStatusLabel final : public wr::Component {
 public:
  // Adds the label once below `like` (by `below` canvas units); later calls return the one made.
  static RunStatusLabel* AttachBelow(wr::Text* like, float below);
  void Update() override;
};
