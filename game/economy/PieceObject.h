#pragma once
// One piece of the fortune wheel, made from the wheel's piece template when the wheel is built.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Image;
class Text;
}  // namespace wr

class PieceObject : public wr::Component {
 public:
  wr::Ref<wr::Image> backgroundImage;
  wr::Ref<wr::Image> rewardIcon;
  wr::Ref<wr::Text> rewardAmount;
  int32_t rewardCategory = 0;
  int32_t index = 0;

  // Takes piece `pieceNo` of the registered wheel.
  void SetValues(int pieceNo);
};
