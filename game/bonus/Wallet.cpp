/*
 * Changes the bonus money; CanBuy and Initialize both go through set_Money, which saves first and
 * then notifies.
 */
#include "game/bonus/Wallet.h"

#include "game/bonus/GameManagerb.h"
#include "platform/base/Prefs.h"

void Wallet::set_Money(int32_t value) {
  money = value;
  Save();
  GameManagerb::OnMoneyChange.Raise(money);
}

bool Wallet::CanBuy(int32_t price) {
  // A price equal to the balance is accepted: 100 less 100 leaves 0.
  if (money < price) return false;
  set_Money(money - price);
  return true;
}

void Wallet::Initialize() {
  set_Money(wr::PlayerPrefs::GetInt("Money", 0));
}

void Wallet::Save() const {
  wr::PlayerPrefs::SetInt("Money", money);
}
