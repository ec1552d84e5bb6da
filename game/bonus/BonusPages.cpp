/*
 * Switches the shop object on or off and blocks or frees the cutter to match, so the finger cannot
 * dig behind the page.
 */
#include "game/bonus/BonusPages.h"

#include "game/bonus/Cutter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

namespace {
void AllowCutting(bool on) {
  if (wr::Engine* engine = wr::Engine::Current())
    if (Cutter* cutter = engine->FindObjectOfType<Cutter>()) {
      cutter->CanMove(on);
      // Forgets a press that was held when the page opened; otherwise cutting would resume on
      // closing without a new press.
      if (!on) cutter->isMoving = false;
    }
}
}  // namespace

void BonusPages::ShowShop() {
  if (shop) shop->SetActive(true);
  AllowCutting(false);
}

void BonusPages::HideShop() {
  if (shop) shop->SetActive(false);
  AllowCutting(true);
}

WR_COMPONENT(BonusPages, t) {
  t.field("shop", &BonusPages::shop);
  t.method("ShowShop", &BonusPages::ShowShop);
  t.method("HideShop", &BonusPages::HideShop);
  t.instance([] { return BonusPages::instance.get(); });
}
