/*
 * Runs the chests screen from reset to payout. InitChests rebuilds the chest list from the grid
 * and starts the idle pulse; OpenChest counts an opening and starts the Opening coroutine, which
 * picks the prize, records it as owed, plays the effects and pays after two seconds. The owed
 * amount in the preferences is the link to PayOwedPrizes, which settles whatever a stopped run
 * left behind. chestsOpen limits a round to three openings through OpenChest, and views limits how
 * often the video button is offered again.
 */
#include "game/economy/ChestHandler.h"

#include "game/ads/HomeScreen.h"
#include "game/economy/CoinFlight.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GameEnums.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
void Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// Null when the chest or the named child is missing, so the helpers below leave a chest with an
// incomplete layout alone.
GameObject* Part(Transform* chest, const char* name) {
  Transform* t = chest ? chest->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void ShowPart(Transform* chest, const char* name, bool on) {
  if (GameObject* g = Part(chest, name)) g->SetActive(on);
}

void SetPrize(Transform* chest, const std::string& s) {
  if (GameObject* g = Part(chest, "prizeTxt"))
    if (Text* t = g->GetComponent<Text>()) t->text = s;
}
}  // namespace

void ChestHandler::Start() {
  _instance = this;
}

void ChestHandler::OnEnable() {
  InitChests();
}

// Ends a chest's part in the round. The pulse loops without end, so it has to be killed before the
// scale is set, or the tween would write over it.
void ChestHandler::Settle(Transform* chest) {
  if (Button* b = chest->GetComponent<Button>()) b->set_enabled(false);
  Tweens::Kill(chest);
  chest->set_localScale({1, 1, 1});
}

void ChestHandler::InitChests() {
  Show(toHide, true);
  Show(backBtn, false);
  if (Text* t = rewardTxt.get()) t->text = "";
  chests.clear();
  if (GameObject* grid = chestGrid.get())
    for (Transform* c : grid->transform()->children()) chests.emplace_back(c);
  chestsOpen = 0;
  for (auto& ref : chests) {
    Transform* c = ref.get();
    if (!c) continue;
    if (Button* b = c->GetComponent<Button>()) b->set_enabled(true);
    ShowPart(c, "coin icon", false);
    ShowPart(c, "Chest icon", true);
    ShowPart(c, "Chest selection", false);
    SetPrize(c, "");
    // OnEnable and addkeys can both come here while an old pulse still runs; killing it first
    // keeps two tweens from driving the same scale.
    Tweens::Kill(c);
    c->set_localScale({1, 1, 1});
    Tweens::Scale(c, Vector3{1.2f, 1.2f, 1.2f}, Random::Presentation::Range(1.0f, 1.2f))
        .SetEase(Ease::InBounce)
        .SetLoops(-1, LoopType::Yoyo);
  }
  Log::Error("randChest " + std::to_string(randChest));
  for (auto& k : keys)
    if (Image* img = k.get()) {
      // Opening shrinks used keys to zero over a second; an unfinished shrink must end before the
      // full size is restored.
      Tweens::Kill(img->transform());
      img->transform()->set_localScale({1, 1, 1});
    }
}

void ChestHandler::OpenChest(Ref<Transform> chest) {
  Transform* c = chest.get();
  if (!c) return;
  // An opened chest's button is off; a call by name for it does nothing either.
  if (Button* b = c->GetComponent<Button>(); b && !b->enabled()) return;
  if (chestsOpen >= 3) return;
  randChest = c->GetSiblingIndex();
  // The count before the increment is the key icon's index: the first chest uses icon 0, the third
  // icon 2.
  StartCoroutine(Opening(chest, chestsOpen));
  chestsOpen += 1;
  Settle(c);
  if (chestsOpen >= 3)
    for (auto& ref : chests)
      if (Transform* other = ref.get()) Settle(other);
}

void ChestHandler::OpenRandomChest() {
  // The index dates from the last OpenChest, while the list may have been rebuilt since with fewer
  // chests.
  if (randChest < 0 || randChest >= static_cast<int>(chests.size())) return;
  StartCoroutine(Opening(chests[static_cast<size_t>(randChest)], chestsOpen));
}

Routine ChestHandler::Opening(Ref<Transform> chest, int keyIcon) {
  Show(toHide, false);
  Transform* c = chest.get();
  // Prizes are multiples of ten: a draw of 23 gives 230 coins.
  const int prize = c ? Random::Range(10, 50) * 10 : 0;
  {
    // The keys are spent and the prize is owed in one write. The coins follow after the flight below;
    // should the game be killed (or the scene left) before that, the next start pays what is owed.
    PlayerPrefs::Batch spend;
    // The first chest already sets the stored keys to zero; the rest of the round is limited by
    // chestsOpen instead.
    PlayerPrefs::SetInt(GameEnums::keysCollected, 0);
    StaticVariablels::_iTotalKeys = 0;
    if (prize > 0) PlayerPrefs::SetInt(kPrizeOwedKey, PlayerPrefs::GetInt(kPrizeOwedKey, 0) + prize);
  }
  if (keyIcon >= 0 && keyIcon < static_cast<int>(keys.size()))
    if (Image* key = keys[static_cast<size_t>(keyIcon)].get())
      Tweens::Scale(key->transform(), Vector3{0, 0, 0}, 1.0f).SetEase(Ease::InOutCubic);
  if (!c) co_return;
  ShowPart(c, "coin icon", true);
  ShowPart(c, "Chest icon", false);
  ShowPart(c, "Chest selection", true);
  lastPrize_ = prize;
  SetPrize(c, std::to_string(prize));
  if (Text* t = rewardTxt.get()) t->text = "+" + std::to_string(prize);
  if (ParticleSystem* fx = effect.get()) {
    GameObject* burst = Instantiate(fx->gameObject(), c);
    burst->transform()->set_localPosition({1, 1, 1});
    burst->SetActive(true);
    if (auto* ps = burst->GetComponent<ParticleSystem>()) ps->Play();
    Destroy(burst, 3.0f);
  }
  if (coinRef && destinatioPoint)
    CoinFlight::CollectCoinAnimation(coinRef.get(), c, destinatioPoint->transform(),
                                     CoinFlight::Variant::Chest);
  co_await WaitForSeconds(2.0f);
  {
    // Coins and debt change in one batch so that a prize is not both paid and still owed. The debt
    // is lowered, not cleared, as openings can overlap: with 230 and 120 owed, the first payment
    // leaves 120 and the second removes the key.
    PlayerPrefs::Batch pay;
    StoreManager::AddCoins(prize, true);
    const int owed = PlayerPrefs::GetInt(kPrizeOwedKey, 0) - prize;
    if (owed > 0) {
      PlayerPrefs::SetInt(kPrizeOwedKey, owed);
    } else {
      PlayerPrefs::DeleteKey(kPrizeOwedKey);
    }
  }
  // Read after the wait, so the count may include chests opened meanwhile. With views at 0, 1 or 2
  // the video is offered; at 3 only the back button appears.
  if (chestsOpen >= 3) {
    Show(backBtn, true);
    if (views <= 2) Show(watchVideoForKeys, true);
  }
  co_await WaitForSeconds(1.0f);
}

void ChestHandler::PayOwedPrizes() {
  const int owed = PlayerPrefs::GetInt(kPrizeOwedKey, 0);
  if (!PlayerPrefs::HasKey(kPrizeOwedKey)) return;
  PlayerPrefs::Batch pay;
  // A stored value of zero or less pays nothing, and its key is still removed below.
  if (owed > 0) {
    Log::Info("Paying " + std::to_string(owed) + " coins of chests opened before the game stopped");
    StoreManager::AddCoins(owed, false);
  }
  PlayerPrefs::DeleteKey(kPrizeOwedKey);
}

void ChestHandler::WatchVideoToGetKeys() {
  if (!HomeScreen::IsRewardedAdReady()) return;
  if (_instance) _instance->addkeys();
  HomeScreen::instance->ShowRewardedAd();
}

void ChestHandler::addkeys() {
  Show(watchVideoForKeys, false);
  InitChests();
  views += 1;
}

void ChestHandler::ShowLC() {
  // Hidden before the event is raised, because listeners may count on the chests page being
  // closed.
  if (GameObject* page = UiHandler::Find(UiPageId::Chest)) page->SetActive(false);
  closedToLevelCompleteEvent.Raise();
}

WR_COMPONENT(ChestHandler, t) {
  t.getter("chests", [](const ChestHandler& c) { return c.chests; });
  t.field("chestGrid", &ChestHandler::chestGrid);
  t.field("toHide", &ChestHandler::toHide);
  t.field("watchVideoForKeys", &ChestHandler::watchVideoForKeys);
  t.field("backBtn", &ChestHandler::backBtn);
  t.field("keys", &ChestHandler::keys);
  t.field("rewardTxt", &ChestHandler::rewardTxt);
  t.field("effect", &ChestHandler::effect);
  t.field("coinRef", &ChestHandler::coinRef);
  t.field("destinatioPoint", &ChestHandler::destinatioPoint);
  t.getter("chestsOpen", [](const ChestHandler& c) { return c.chestsOpen; });
  t.getter("randChest", [](const ChestHandler& c) { return c.randChest; });
  t.getter("views", [](const ChestHandler& c) { return c.views; });
  t.method("InitChests", &ChestHandler::InitChests);
  t.method("OpenChest", &ChestHandler::OpenChest);
  t.method("OpenRandomChest", &ChestHandler::OpenRandomChest);
  t.method("WatchVideoToGetKeys", &ChestHandler::WatchVideoToGetKeys);
  t.method("addkeys", &ChestHandler::addkeys);
  t.method("ShowLC", &ChestHandler::ShowLC);
  t.instance([] { return ChestHandler::_instance.get(); });
}
