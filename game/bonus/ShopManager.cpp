/*
 * Fills the shop with one tile per skin and keeps three things in step: the name stored under
 * "Selected", the highlighted tile and the look of the balls in the scene. Awake builds the tiles
 * from the prefab and then hands the stored choice to SelectBall, which stores, highlights and
 * dresses. SelectedSkin finds the stored skin again from the skin list, without needing tiles.
 */
#include "game/bonus/ShopManager.h"

#include <string>

#include "game/bonus/Ball.h"
#include "game/bonus/BallDATA.h"
#include "game/bonus/BallHolder.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/MeshFilter.h"

using namespace wr;

void ShopManager::Awake() {
  Singleton::Awake();
  // The base Awake returns normally for a second copy too, so this check is what keeps a duplicate
  // from building its own tiles.
  if (Instance() != this) return;
  GameObject* templ = ballHolderPrefab.get();
  GameObject* content = contentTransform.get();
  for (const Ref<BallDATA>& skin : skins) {
    if (!skin || !templ || !content) continue;
    GameObject* tile = Instantiate(templ, content->transform());
    tile->set_name(skin->skinName());
    BallHolder* holder = tile->GetComponentInChildren<BallHolder>(true);
    if (!holder) continue;
    holder->Set(skin.get());
    ballHolders.push_back(holder);
  }
  const std::string chosen = PlayerPrefs::GetString("Selected", "default");
  for (const Ref<BallHolder>& h : ballHolders) {
    BallDATA* skin = h->data.get();
    if (skin && skin->skinName() == chosen) {
      h->Selected(true);
      // For a restored choice the call's main effect is to dress the balls already in the scene.
      SelectBall(skin);
    } else {
      h->Selected(false);
    }
  }
}

void ShopManager::SelectBall(BallDATA* data) {
  if (!data) return;
  PlayerPrefs::SetString("Selected", data->skinName());
  for (const Ref<BallHolder>& h : ballHolders)
    if (BallHolder* holder = h.get()) holder->Selected(holder->data.get() == data);
  Engine* engine = Engine::Current();
  if (!engine) return;
  for (GameObject* ball : engine->FindGameObjectsWithTag("Ball")) Dress(ball, *data);
}

BallDATA* ShopManager::SelectedSkin() const {
  const std::string chosen = PlayerPrefs::GetString("Selected", "default");
  for (const Ref<BallDATA>& skin : skins)
    if (skin && skin->skinName() == chosen) return skin.get();
  return nullptr;
}

void ShopManager::Dress(GameObject* ball, const BallDATA& skin) {
  // A skin without a mesh changes only the colour, and an object lacking either component just
  // skips that half.
  if (MeshFilter* f = ball->GetComponent<MeshFilter>(); f && skin.mesh) f->set_mesh(skin.mesh);
  if (Ball* b = ball->GetComponent<Ball>()) b->set_restingColor(skin.color);
}

WR_COMPONENT(ShopManager, t) {
  t.field("skins", &ShopManager::skins);
  t.field("ballHolderPrefab", &ShopManager::ballHolderPrefab);
  t.field("contentTransform", &ShopManager::contentTransform);
  t.getter("tileCount", [](const ShopManager& s) { return static_cast<int>(s.ballHolders.size()); });
  t.getter("ballHolders", [](const ShopManager& s) { return s.ballHolders; });
  t.instance([] { return ShopManager::Instance(); });
}
