#pragma once
// The upgrade unlock page: offers the next model for free when the level-complete bar fills, or coins
// instead.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Notification.h"
#include "platform/engine/Object.h"

class upgradeunlockui : public wr::Component {
 public:
  static inline int selectedFish = 0;
  static inline std::vector<bool> upunlocked;
  // Raised by Freeclaim once the model is taken: the level-complete page's next-level step (game/screens).
  static inline Notification<> nextLevelStepEvent;

  // One preview object per model.
  std::vector<wr::Ref<wr::GameObject>> fishes;
  // The model offered: "_upgradesAvail", kept within the preview objects.
  int unlocked = 0;
  wr::Ref<wr::GameObject> coinRef;
  wr::Ref<wr::GameObject> destinatioPoint;
  wr::Ref<wr::GameObject> CoinPos;

  void OnEnable() override;

  // Takes the offered model and goes on to the next level.
  void Freeclaim();
  // Takes 1000 coins instead; the page closes 2.5 s later.
  void CollectCoins();
  void closeclaimpage();
};
