/*
 * Keeps the coin balance in PlayerPrefs with a cached copy in totalCoins. AddCoins and DeductCoins
 * both start from GetCoins, which rereads the stored value, and finish in Store, which clamps,
 * caches, saves and notifies in that order. The block at the end offers the same calls to
 * reflection, with their JSON arguments checked first.
 */
#include "game/economy/StoreManager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/flow/GameEnums.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/ReflectionCodecs.h"

using namespace wr;

namespace {
// Takes 64 bits so that the sum is exact before it is cut: 2147483000 + 1000 becomes 2147483647,
// and 30 - 50 becomes 0.
int32_t Clamped(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

void Store(int64_t balance) {
  StoreManager::totalCoins = Clamped(balance);
  PlayerPrefs::SetInt(GameEnums::totalCoins, StoreManager::totalCoins);
  // Raised last, so a subscriber that reads the balance gets the new one. It is raised even when
  // clamping left the balance as it was.
  if (StoreManager::coinsUpdatedEvent.hasSubscribers()) StoreManager::coinsUpdatedEvent.Raise();
}
}  // namespace

int StoreManager::GetCoins() {
  int stored = PlayerPrefs::GetInt(GameEnums::totalCoins, totalCoins);
  if (stored < 0) {
    // The balance is never negative; a store edited by hand reads as empty rather than as a debt.
    Log::Warning("totalCoins holds " + std::to_string(stored) + "; reading it as 0");
    // Only the cache is corrected here; the stored value stays negative until the next Store.
    stored = 0;
  }
  totalCoins = stored;
  return totalCoins;
}

void StoreManager::AddCoins(int _coins, bool /*toastEnable*/) {
  totalCoins = GetCoins();
  // Widened before adding, since the sum of two ints can overflow.
  Store(static_cast<int64_t>(totalCoins) + _coins);
  Log::Error("-->> AddCoins " + std::to_string(_coins));
}

void StoreManager::DeductCoins(int coins) {
  Store(static_cast<int64_t>(GetCoins()) - coins);
}

WR_STATIC_CLASS(StoreManager, s) {
  // Gives the cached balance without rereading the store, unlike GetCoins.
  s.property<int>("totalCoins", [] { return static_cast<int>(StoreManager::totalCoins); });
  s.method("GetCoins", [](const Json&, std::string&) -> Json { return StoreManager::GetCoins(); });
  s.method("AddCoins", [](const Json& args, std::string& err) -> Json {
    // The array and size checks come before args[0] is touched. A number such as 2.0 is refused,
    // as it is not a JSON integer.
    const std::optional<int> coins = args.is_array() && !args.empty() && args[0].is_number_integer()
                                         ? detail::IntegerIn<int>(args[0])
                                         : std::nullopt;
    if (!coins) {
      err = "AddCoins takes [coins], an integer from -2147483648 to 2147483647";
      return nullptr;
    }
    // A missing or non-boolean second argument counts as true.
    const bool toast = args.size() < 2 || !args[1].is_boolean() || args[1].get<bool>();
    StoreManager::AddCoins(*coins, toast);
    return nullptr;
  });
  s.method("DeductCoins", [](const Json& args, std::string& err) -> Json {
    const std::optional<int> coins = args.is_array() && !args.empty() && args[0].is_number_integer()
                                         ? detail::IntegerIn<int>(args[0])
                                         : std::nullopt;
    if (!coins) {
      err = "DeductCoins takes [coins], an integer from -2147483648 to 2147483647";
      return nullptr;
    }
    StoreManager::DeductCoins(*coins);
    return nullptr;
  });
  // Reads as the number of times the notification was raised.
  s.property<int64_t>("coinsUpdatedEvent", [] { return StoreManager::coinsUpdatedEvent.raisedCount(); });
}
