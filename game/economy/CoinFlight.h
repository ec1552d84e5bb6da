#pragma once
// The coin flight of the upgrades page, the unlock page and the chests screen: ten copies of a coin image
// burst around a source point, fly to a destination (the coins counter), fade and go.
#include <vector>

namespace wr {
class GameObject;
class Transform;
}  // namespace wr

class CoinFlight {
 public:
  // Where the coins start and whether they ring: the upgrades page (from the coin template, silent), the
  // unlock page (from its coin point) and the chests screen (from the opened chest).
  enum class Variant { Upgrades, Unlock, Chest };
  static constexpr int kCoins = 10;
  // The burst radius: 5 units of 25 canvas units each.
  static constexpr float kSpreadCanvasUnits = 125;

  // Copies `coinTemplate` (usually a hidden image) under its parent; each copy grows in over 0.25..0.6 s,
  // flies to `destination` over 1 s (ease in-back) after 0.5..0.9 s, fades out over 1 s after 1 s and is
  // destroyed after 2.5 s. With the unlock and chest variants, copy k rings after 1.2 + 0.12 k seconds
  // when "soundsIsOn" is 1. Returns the copies.
  static std::vector<wr::GameObject*> CollectCoinAnimation(wr::GameObject* coinTemplate,
                                                           const wr::Transform* source,
                                                           const wr::Transform* destination, Variant variant);
};
