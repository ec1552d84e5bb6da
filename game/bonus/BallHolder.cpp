#include "game/bonus/BallHolder.h"

#include <string>

#include "game/bonus/BallDATA.h"
#include "game/bonus/GameManagerb.h"
#include "game/bonus/ShopManager.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace wr;

void BallHolder::Set(BallDATA* skin) {
  data = skin;
  if (!skin) return;
  if (Image* i = icon.get()) {
    if (!skin->icon.empty()) i->sprite = skin->icon;
    i->color = skin->color;
  }
  const bool owned = skin->IsUnlocked();
  if (unlocked) unlocked->SetActive(owned);
  if (locked) locked->SetActive(!owned);
  if (priceText) priceText->text = std::to_string(price) + "$";
}

void BallHolder::Selected(bool value) {
  if (selected) selected->SetActive(value);
}

void BallHolder::HandlePressButton() {
  BallDATA* skin = data.get();
  ShopManager* shop = ShopManager::Instance();
  if (!skin || !shop) return;
  if (skin->IsUnlocked()) {
    shop->SelectBall(skin);
    return;
  }
  GameManagerb* manager = GameManagerb::Instance();
  if (!manager || manager->wallet.Money() < price) return;
  {
    // The money and the ball reach the store together: a kill keeps both or neither.
    PlayerPrefs::Batch purchase;
    manager->wallet.CanBuy(price);
    skin->Unlock();
  }
  shop->SelectBall(skin);
  Set(skin);
}

WR_COMPONENT(BallHolder, t) {
  t.field("data", &BallHolder::data);
  t.field("unlocked", &BallHolder::unlocked);
  t.field("locked", &BallHolder::locked);
  t.field("selected", &BallHolder::selected);
  t.field("icon", &BallHolder::icon);
  t.field("priceText", &BallHolder::priceText);
  t.field("price", &BallHolder::price);
  t.method("HandlePressButton", &BallHolder::HandlePressButton);
}
