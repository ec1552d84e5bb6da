#pragma once
// The upgrades page: the nine snake models, bought with coins or unlocked by a rewarded video, previewed and
// chosen for the next level, and a free-coins button.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wr {
class Text;
class Button;
class ParticleSystem;
}  // namespace wr

class UpgradeHandler : public wr::Component {
 public:
  static inline wr::Ref<UpgradeHandler> Instance;
  // Owned flags per model, as last loaded from "vehicleBought".
  static inline std::vector<bool> unlocked;
  // The model previewed on the page; the snake sets it from "SelectUpgrade" when a level starts.
  static inline int selectUpgrade = 0;
  static inline int totalUpgrades = 9;
  // The model stored as chosen when the player continues.
  static inline int dummyunlocknum = 0;

  // Coin price per model (only the first nine are used).
  std::vector<int> prices{0, 2000, 1500, 3500, 2500, 5000, 400, 7500, 10000, 10, 11, 20000, 25000};
  // Coins paid by the next press of the free-coins button: 1000, 2000, then 3000.
  int reward = 1000;
  // One card per model, in model order: a child "UpgradePrice" with a label, maybe a child "VideoBtn".
  std::vector<wr::Ref<wr::Transform>> upgrades;
  // Parent of one preview object per model, in model order.
  wr::Ref<wr::Transform> UpgradePreview;
  wr::Ref<wr::Text> BuyPriceTxt;
  wr::Ref<wr::GameObject> selectBtn;
  wr::Ref<wr::ParticleSystem> unlockEffect;
  wr::Ref<wr::GameObject> coinRef;
  wr::Ref<wr::GameObject> destinatioPoint;
  wr::Ref<wr::Text> videoRewardCoinsTxt;

  void Awake() override;
  void OnEnable() override;

  // A card was tapped (`tr` is the card).
  void Selectupgrade(wr::Ref<wr::Transform> tr);
  // The buy / use button; `type` only appears in the log.
  void BuyUpgrade(std::string type);
  // Continue to the next level with the chosen model.
  void call_ingameui();
  void WatchToUnlock(int i);
  // The free-coins button.
  void WatchToAddCoins(wr::Ref<wr::Button> btn);

  // The owned flags (element 0 forced on and saved), nine of them.
  static std::vector<bool> GetUnlockedFishes();
  static bool Owns(int model);

 private:
  wr::Routine Unlock(int i, float delay);
  wr::Routine AddCoins();
  void ShowInitialPreview();
  void ShowPreview(int model);
  void RefreshSelectButton();
  // Marks the card of the model the next level is played with (child "Equipped").
  void RefreshEquipped();
  void MarkOwned(int card);
  int Price(int model) const;
  wr::GameObject* Card(int i) const;
};
