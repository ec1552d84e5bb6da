#pragma once
// Shared button actions of the menus.
#include "platform/engine/Component.h"

class CommonUIActions : public wr::Component {
 public:
  // More games by the maker: nothing to show yet.
  void ShowMoreGames() {}
};
