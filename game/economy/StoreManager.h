#pragma once
// The coins wallet of the level game: one balance in 0..2147483647 under "totalCoins", read and changed only
// here, and a notification after every change.
#include <cstdint>
#include <functional>

#include "platform/engine/Notification.h"

using CoinsUpdateStatus = std::function<void()>;

class StoreManager {
 public:
  // The balance as last read or written.
  static inline int32_t totalCoins = 0;
  // Raised after every change of the balance.
  static inline Notification<CoinsUpdateStatus> coinsUpdatedEvent;

  // The stored balance (the cached one when nothing is stored yet).
  static int GetCoins();
  // Adds `_coins` (callers pass positive amounts); the result stays within 0..2147483647.
  static void AddCoins(int _coins, bool toastEnable);
  // Takes `coins` off without an affordability check (callers check GetCoins() first); never below 0.
  static void DeductCoins(int coins);
};
