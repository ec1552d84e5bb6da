#pragma once
// Carried by each level template: its sky colour (fog and camera background).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class LevelData : public wr::Component {
 public:
  wr::Color clr_Sky{0.55f, 0.75f, 0.95f, 1.0f};
};
