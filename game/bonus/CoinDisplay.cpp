/*
 * Draws the wallet's amount when enabled, then again on each OnMoneyChange until disabled.
 */
#include "game/bonus/CoinDisplay.h"

#include <string>

#include "game/bonus/GameManagerb.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

void CoinDisplay::Awake() {
  if (!moneyText) moneyText = GetComponent<wr::Text>();
}

void CoinDisplay::OnEnable() {
  if (GameManagerb* manager = GameManagerb::Instance()) Show(manager->wallet.Money());
  // Handler ids start at 1, so 0 means not subscribed. The lambda holds a bare this, which is why
  // OnDisable has to remove it.
  if (!handler_) handler_ = GameManagerb::OnMoneyChange.Add([this](int money) { Show(money); });
}

void CoinDisplay::OnDisable() {
  if (handler_) GameManagerb::OnMoneyChange.Remove(handler_);
  handler_ = 0;
}

void CoinDisplay::Show(int money) {
  if (wr::Text* t = moneyText.get()) t->text = std::to_string(money) + "$";
}

WR_COMPONENT(CoinDisplay, t) {
  t.field("moneyText", &CoinDisplay::moneyText);
}
