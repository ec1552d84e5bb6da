#pragma once
// The ball shop: one tile per skin, the selection stored under "Selected", and the selected skin's mesh on
// every ball.
#include <vector>

#include "game/bonus/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class BallDATA;
class BallHolder;

class ShopManager : public Singleton<ShopManager> {
 public:
  std::vector<wr::Ref<BallDATA>> skins;
  wr::Ref<wr::GameObject> ballHolderPrefab;
  wr::Ref<wr::GameObject> contentTransform;
  std::vector<wr::Ref<BallHolder>> ballHolders;

  void Awake() override;
  void SelectBall(BallDATA* data);
};
