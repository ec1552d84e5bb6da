#pragma once
// The chests screen: three of a grid of closed chests are opened with the three keys, each paying a random
// prize; a rewarded video gives a fresh set (three times per visit of the level scene).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Notification.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wr {
class Text;
class Image;
class ParticleSystem;
}  // namespace wr

class ChestHandler : public wr::Component {
 public:
  static inline wr::Ref<ChestHandler> _instance;
  // Raised by ShowLC after the chests page closed: the level-complete page (game/screens) resets its buttons.
  static inline Notification<> closedToLevelCompleteEvent;

  // Parent of the chests, in grid order. Each chest has a button and the children "Chest icon",
  // "coin icon", "Chest selection" and "prizeTxt".
  wr::Ref<wr::GameObject> chestGrid;
  std::vector<wr::Ref<wr::Transform>> chests;  // rebuilt at every reset
  wr::Ref<wr::GameObject> toHide;              // shown at a reset, hidden once a chest opens
  wr::Ref<wr::GameObject> watchVideoForKeys;
  wr::Ref<wr::GameObject> backBtn;
  std::vector<wr::Ref<wr::Image>> keys;  // key icon k shrinks when the (k+1)-th chest opens
  wr::Ref<wr::Text> rewardTxt;
  wr::Ref<wr::ParticleSystem> effect;  // burst template, copied into an opened chest
  wr::Ref<wr::GameObject> coinRef;
  wr::Ref<wr::GameObject> destinatioPoint;
  int chestsOpen = 0;
  int randChest = 0;
  int views = 0;

  void Start() override;
  void OnEnable() override;

  void InitChests();
  void OpenChest(wr::Ref<wr::Transform> chest);
  void OpenRandomChest();
  void WatchVideoToGetKeys();
  void addkeys();
  void ShowLC();

  // The prize of the chest opened last (0 before any).
  int lastPrize() const { return lastPrize_; }

  // Coins of opened chests not paid yet (their keys are spent): kept under this preference until paid.
  static constexpr const char* kPrizeOwedKey = "chestPrizeOwed";
  // Pays what a run stopped before paying (the game calls it once at start, after the store opens).
  static void PayOwedPrizes();

 private:
  wr::Routine Opening(wr::Ref<wr::Transform> chest, int keyIcon);
  void Settle(wr::Transform* chest);
  int lastPrize_ = 0;
};
