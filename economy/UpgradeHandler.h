#pragma once
// The upgrades shop: snake models bought with coins or unlocked by video and chosen for the next level.
#include "platform/engine/Component.h"

class UpgradeHandler : public wr::Component {
 public:
  // The model in use this level (read from "SelectUpgrade" when the snake is built).
  static inline int selectUpgrade = 0;
};
