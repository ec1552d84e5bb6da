#pragma once
// Keeps an image in the colour of a named material: the flat drawings of the snake models take the skin
// colour the snake has in play (food recolours the shared skin material).
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace wr {
class Material;
}

class SkinTint : public wr::Component {
 public:
  std::string material = "snake_skin";

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  void Apply();

 private:
  std::shared_ptr<wr::Material> found_;
  bool looked_ = false;  // a missing material is reported once, not every frame
};
