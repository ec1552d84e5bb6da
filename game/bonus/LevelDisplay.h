#pragma once
// The level caption: "Level " and the played level, written 0.1 s after creation.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}

class LevelDisplay : public wr::Component {
 public:
  wr::Ref<wr::Text> levelText;

  void Awake() override;
  void ShowLevel();
};
