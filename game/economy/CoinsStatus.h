#pragma once
// A coins counter: shows "+" and the balance, and follows every change while it is shown.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}

class CoinsStatus : public wr::Component {
 public:
  // Where the balance is written; when not set, the first label on this object or below it.
  wr::Ref<wr::Text> txt;

  void OnEnable() override;
  void OnDisable() override;
  void updateCoins();

 private:
  int subscription_ = 0;
};
