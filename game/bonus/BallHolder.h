#pragma once
// One tile of the ball shop: the skin's icon, its owned or for-sale look, the selection mark and the
// price in the bonus wallet's money.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class Image;
class Text;
}  // namespace wr
class BallDATA;

class BallHolder : public wr::Component {
 public:
  wr::Ref<BallDATA> data;
  wr::Ref<wr::GameObject> unlocked, locked, selected;
  wr::Ref<wr::Image> icon;
  wr::Ref<wr::Text> priceText;  // shows the price on the for-sale look
  int32_t price = 500;

  void Set(BallDATA* skin);
  void Selected(bool value);
  void HandlePressButton();
};
