#pragma once
// A level's colours: each time its object is shown, one entry of the three equally long lists recolours
// the wall, sand and background materials.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace wr {
class Material;
}

class LevelTheme : public wr::Component {
 public:
  std::vector<wr::Color> sandColors, wallColors, bgColors;
  std::shared_ptr<wr::Material> wall, sand, sandWall, bg;

  void OnEnable() override;
};
