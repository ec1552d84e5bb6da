#pragma once
// The boot scene's step: loads the level game through the ad facade when it first runs.
#include "platform/engine/Component.h"

class XMLMenu : public wr::Component {
 public:
  void Start() override;
};
