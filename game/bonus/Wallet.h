#pragma once
// The bonus game's own money, spent in the ball shop. Every write of Money raises
// GameManagerb::OnMoneyChange (also when the value stays the same) and is stored under "Money" at once, so
// a kill right after a purchase can never keep both the ball and the money.
#include <cstdint>

class Wallet {
 public:
  int32_t Money() const { return money; }
  void set_Money(int32_t value);
  // Takes `price` off when there is enough money; otherwise changes nothing and returns false.
  bool CanBuy(int32_t price);
  // Money = the stored "Money" (0 when missing).
  void Initialize();
  void Save() const;

  int32_t money = 0;
};
