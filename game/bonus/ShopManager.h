#pragma once
// The ball shop: one tile per skin, the selection stored under "Selected", and the selected skin's mesh and
// colour on every ball, those of a level placed later included.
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
  // The skin stored under "Selected", or null when no skin has that name.
  BallDATA* SelectedSkin() const;
  // Gives a ball the skin's mesh and resting colour.
  static void Dress(wr::GameObject* ball, const BallDATA& skin);
};
