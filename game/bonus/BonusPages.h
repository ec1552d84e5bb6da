#pragma once
// Opens and closes the bonus screen's ball shop page (its buttons), pausing the cutter while it shows.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class BonusPages : public wr::Component {
 public:
  static inline wr::Ref<BonusPages> instance;
  wr::Ref<wr::GameObject> shop;

  void Awake() override { instance = this; }
  void ShowShop();
  void HideShop();
};
