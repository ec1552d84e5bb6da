/*
 * The event carries no amount: each update reads the balance from StoreManager again. The
 * subscription lasts from enable to disable, and an id of 0 means there is none.
 */
#include "game/economy/CoinsStatus.h"

#include "game/economy/StoreManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

using namespace wr;

void CoinsStatus::OnEnable() {
  if (subscription_ == 0) {
    Ref<CoinsStatus> self(this);
    subscription_ = StoreManager::coinsUpdatedEvent.Add([self] {
      if (self) self->updateCoins();
    });
  }
  if (!txt) txt = gameObject()->GetComponentInChildren<Text>(true);
  // Changes made while this was disabled were not heard, so the text is refreshed here.
  updateCoins();
}

void CoinsStatus::OnDisable() {
  StoreManager::coinsUpdatedEvent.Remove(subscription_);
  subscription_ = 0;
}

void CoinsStatus::updateCoins() {
  if (Text* t = txt.get()) t->text = "+" + std::to_string(StoreManager::GetCoins());
}

WR_COMPONENT(CoinsStatus, t) {
  t.field("txt", &CoinsStatus::txt);
  t.method("updateCoins", &CoinsStatus::updateCoins);
}
