#pragma once
// A small stand-alone login: when it first runs it signs this device in to the backend title (creating
// the account on the first start) and only logs the outcome. Scenes that need balances use the online
// controller instead.
#include "platform/engine/Component.h"

class PlayfabManager : public wr::Component {
 public:
  void Start() override;
  // Reads nothing: the title keeps no internal player data for the game.
  void GetUserInternalData();
};
