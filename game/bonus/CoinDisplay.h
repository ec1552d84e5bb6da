#pragma once
// The bonus wallet's money label ("1200$"), redrawn on every change while shown.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}

class CoinDisplay : public wr::Component {
 public:
  wr::Ref<wr::Text> moneyText;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(int money);
  int handler_ = 0;
};
