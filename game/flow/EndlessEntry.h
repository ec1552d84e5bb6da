#pragma once
// The level game's way into the endless mode (the ENDLESS button of its start menu).
#include "platform/engine/Component.h"

class EndlessEntry : public wr::Component {
 public:
  void OpenEndless();
};
