#pragma once
// Gives the button on its object the standard click sound.
#include "platform/engine/Component.h"

class ButtonSound : public wr::Component {
 public:
  void Start() override;
};
