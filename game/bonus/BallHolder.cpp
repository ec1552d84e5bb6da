#include "game/bonus/BallHolder.h"

#include <algorithm>
#include <string>

#include "game/bonus/BallDATA.h"
#include "game/bonus/GameManagerb.h"
#include "game/bonus/ShopManager.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Mesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
// The ball as the game's camera sees it: the mesh's outline from the front, shaded like the lit ball, at a
// size that keeps skins of different sizes apart while the tallest still fits the tile.
void DrawAsInPlay(Image& image, const Mesh& mesh) {
  const Vector3 size = mesh.bounds().size;
  const float longest = std::max({size.x, size.y, 1e-3f});
  const float unit = std::min(150.0f, 170.0f / longest);
  const Vector2 box{size.x * unit, size.y * unit};
  const bool round =
      mesh.name().find("Sphere") != std::string::npos || mesh.name().find("Capsule") != std::string::npos;
  image.sprite = "";
  image.cornerRadius = round ? std::min(box.x, box.y) / 2 : std::min(box.x, box.y) * 0.12f;
  image.gradient = 0.45f;
  if (auto* rt = image.GetComponent<RectTransform>()) rt->sizeDelta = box;
}
}  // namespace

void BallHolder::Set(BallDATA* skin) {
  data = skin;
  if (!skin) return;
  if (Image* i = icon.get()) {
    i->color = skin->color;
    if (skin->mesh)
      DrawAsInPlay(*i, *skin->mesh);
    else if (!skin->icon.empty())
      i->sprite = skin->icon;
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
