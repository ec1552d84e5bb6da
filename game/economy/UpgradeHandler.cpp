/*
 * Lets the player preview models, buy them with coins, unlock them by video and choose one to
 * play. A tap on a card sets the static `selectUpgrade`, the buy button acts on that index, and
 * `Unlock` sets the owned flag and saves it. `dummyunlocknum` holds the equipped choice until
 * `call_ingameui` copies it to `_iselectupgrade`, from which `Awake` reads it back. The saved
 * flags are loaded afresh before they are changed, because the unlock page writes the same array.
 * `MarkOwned` labels a card "Select", so where both run `RefreshEquipped` comes last.
 */
#include "game/economy/UpgradeHandler.h"

#include "game/ads/AdManager.h"
#include "game/ads/HomeScreen.h"
#include "game/economy/CoinFlight.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GameEnums.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "game/sound/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
const char* TrueFalse(bool b) {
  return b ? "True" : "False";
}

// The result holds at least `totalUpgrades` flags, which lets callers index any model below that
// count without a size check of their own.
std::vector<bool> LoadOwned() {
  std::vector<bool> owned =
      PlayerPrefsX::GetBoolArray(GameEnums::charactersBought, false, UpgradeHandler::totalUpgrades);
  // A short or unreadable array counts the missing models as not owned.
  if (static_cast<int>(owned.size()) < UpgradeHandler::totalUpgrades)
    owned.resize(static_cast<size_t>(UpgradeHandler::totalUpgrades), false);
  return owned;
}

// A null card or a missing child gives null, which `SetLabel` accepts, so cards may leave out
// optional children such as "VideoBtn".
GameObject* ChildNamed(const GameObject* card, const char* name) {
  if (!card) return nullptr;
  Transform* t = card->transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

void SetLabel(GameObject* go, const std::string& s) {
  if (!go) return;
  if (Text* t = go->GetComponentInChildren<Text>(true)) t->text = s;
}
}  // namespace

std::vector<bool> UpgradeHandler::GetUnlockedFishes() {
  std::vector<bool> owned = LoadOwned();
  // Model 0 is owned from the start. Saving the flag at once means that later plain loads, as in
  // `OnEnable`, find it set too.
  owned[0] = true;
  PlayerPrefsX::SetBoolArray(GameEnums::charactersBought, owned);
  return owned;
}

// Reads the flags in memory, not the prefs, so `unlocked` must have been loaded first. An index
// outside the array counts as not owned.
bool UpgradeHandler::Owns(int model) {
  return model >= 0 && model < static_cast<int>(unlocked.size()) && unlocked[static_cast<size_t>(model)];
}

// Gives 0 for an index without a price; with the default list `Price(3)` is 3500 and `Price(13)`
// is 0.
int UpgradeHandler::Price(int model) const {
  return model >= 0 && model < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(model)] : 0;
}

GameObject* UpgradeHandler::Card(int i) const {
  if (i < 0 || i >= static_cast<int>(upgrades.size())) return nullptr;
  Transform* t = upgrades[static_cast<size_t>(i)].get();
  return t ? t->gameObject() : nullptr;
}

void UpgradeHandler::Awake() {
  Instance = this;
  unlocked = GetUnlockedFishes();
  selectUpgrade = 0;
  // The equipped model comes from the choice stored by the last continue, not from the model being
  // previewed.
  dummyunlocknum = StaticVariablels::_iselectupgrade;
  // This moves `selectUpgrade` from 0 to 3, so the page opens on model 3 whichever model is
  // equipped.
  ShowInitialPreview();
  for (int i = 0; i < static_cast<int>(upgrades.size()); ++i) {
    GameObject* card = Card(i);
    SetLabel(ChildNamed(card, "UpgradePrice"), std::to_string(Price(i)));
    if (Owns(i)) MarkOwned(i);
  }
  SetLabel(ChildNamed(Card(0), "UpgradePrice"), "Select");
  // Has to follow the loop and the line above, which label owned cards "Select"; run earlier, its
  // "Equipped" text would be overwritten.
  RefreshEquipped();
}

void UpgradeHandler::ShowInitialPreview() {
  selectUpgrade = 3;
  ShowPreview(3);
  RefreshSelectButton();
  if (Text* t = BuyPriceTxt.get()) t->text = std::to_string(Price(3));
}

// Child order in the preview parent is the model number. An index without a child hides every
// preview.
void UpgradeHandler::ShowPreview(int model) {
  Transform* parent = UpgradePreview.get();
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(i == model);
}

void UpgradeHandler::RefreshSelectButton() {
  if (GameObject* b = selectBtn.get()) b->SetActive(Owns(selectUpgrade));
}

// The equipped model's card says so; the other owned cards offer "Select".
void UpgradeHandler::RefreshEquipped() {
  for (int i = 0; i < static_cast<int>(upgrades.size()); ++i) {
    // The "Equipped" child is switched on every card, so the mark leaves the old model when the
    // choice moves.
    if (GameObject* mark = ChildNamed(Card(i), "Equipped")) mark->SetActive(i == dummyunlocknum);
    // Unowned cards are skipped and keep the price that `Awake` wrote on them.
    if (i == 0 || Owns(i))
      SetLabel(ChildNamed(Card(i), "UpgradePrice"), i == dummyunlocknum ? "Equipped" : "Select");
  }
}

void UpgradeHandler::MarkOwned(int card) {
  GameObject* c = Card(card);
  SetLabel(ChildNamed(c, "UpgradePrice"), "Select");
  // Hiding the video button also stops later taps on this card from asking for an ad, as
  // `Selectupgrade` tests whether it is active.
  if (GameObject* video = ChildNamed(c, "VideoBtn")) video->SetActive(false);
}

void UpgradeHandler::OnEnable() {
  // The unlock page may have saved a new model since this page was last shown, so the flags are
  // read again before anything is drawn from them.
  unlocked = LoadOwned();
  RefreshSelectButton();
  if (Text* t = BuyPriceTxt.get()) t->text = std::to_string(Price(selectUpgrade));
  Log::Info("totalAvail upgrades " + std::to_string(unlocked.size()));
  RefreshEquipped();
}

void UpgradeHandler::Selectupgrade(Ref<Transform> tr) {
  Transform* card = tr.get();
  if (!card) return;
  // The card's place among its siblings is taken as the model number, so the cards' order in the
  // scene must match `prices` and the previews.
  const int index = card->GetSiblingIndex();
  ShowPreview(index);
  selectUpgrade = index;
  RefreshSelectButton();
  // A card that has a "VideoBtn" child is done here whether the button is active or not; only an
  // active one starts the video unlock.
  if (GameObject* video = ChildNamed(card->gameObject(), "VideoBtn")) {
    if (video->activeSelf()) WatchToUnlock(selectUpgrade);
    return;
  }
  if (selectUpgrade != 0)
    if (Text* t = BuyPriceTxt.get()) t->text = std::to_string(Price(selectUpgrade));
}

void UpgradeHandler::BuyUpgrade(std::string type) {
  const bool owned = Owns(selectUpgrade);
  Log::Info("Current char " + std::to_string(selectUpgrade) + " isUnlocked " + TrueFalse(owned));
  // For an owned model the same button means "use": the choice is equipped and play goes on to the
  // next level.
  if (owned) {
    dummyunlocknum = selectUpgrade;
    call_ingameui();
    return;
  }
  const int price = Price(selectUpgrade);
  // Having exactly the price is enough: a model at 1500 can be bought with 1500 coins, while 1499
  // only writes a log line.
  if (StoreManager::GetCoins() < price) {
    Log::Info("Not enough coins " + type);
    return;
  }
  {
    // The coins and the model reach the store together (the unlock runs at once, with no delay).
    PlayerPrefs::Batch purchase;
    StoreManager::DeductCoins(price);
    // With a delay of 0 `Unlock` never reaches its wait, so it saves the flag while `purchase` is
    // still in scope.
    StartCoroutine(Unlock(selectUpgrade, 0));
  }
  dummyunlocknum = selectUpgrade;
  // Runs after `Unlock`, whose `MarkOwned` has just set this card to "Select". The purchase equips
  // the model but stays on the page; a second press continues.
  RefreshEquipped();
}

void UpgradeHandler::call_ingameui() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
  // The choice is stored before the next-level call, so that step already finds the new model.
  StaticVariablels::_iselectupgrade = dummyunlocknum;
  if (UiHandler::_instance) UiHandler::_instance->Call_NextLevel();
  if (SoundManager::obj) SoundManager::obj->PlaySource3Clip(0, 0, " no char sound");
}

void UpgradeHandler::WatchToUnlock(int i) {
  // With no ad ready the tap only changes the preview, and the model stays as it was.
  if (!HomeScreen::IsRewardedAdReady()) return;
  HomeScreen::instance->ShowRewardedAd();
  StartCoroutine(Unlock(i, 0));
}

Routine UpgradeHandler::Unlock(int i, float delay) {
  Log::Info("unlock " + std::to_string(i) + " " + std::to_string(totalUpgrades));
  if (delay > 0) co_await WaitForSeconds(delay);
  if (i < 0 || i >= totalUpgrades) co_return;
  // Loads the saved flags instead of using the copy in memory, so a model granted on another page
  // is not lost when the whole array is written back.
  unlocked = LoadOwned();
  unlocked[static_cast<size_t>(i)] = true;
  PlayerPrefsX::SetBoolArray(GameEnums::charactersBought, unlocked);
  if (ParticleSystem* fx = unlockEffect.get()) fx->Play();
  RefreshSelectButton();
  MarkOwned(i);
  if (GameObject* card = Card(i)) {  // the card gives a little jump
    // A jump still running is stopped and the scale put back to 1; otherwise a quick second jump
    // would start from, and return to, a half-grown size.
    Tweens::Kill(card->transform());
    card->transform()->set_localScale({1, 1, 1});
    // Two yoyo loops of 0.15 s go up to 1.15 and back, so the card ends at its normal size after
    // 0.3 s.
    Tweens::Scale(card->transform(), Vector3{1.15f, 1.15f, 1}, 0.15f).SetLoops(2, LoopType::Yoyo);
  }
}

// `AddCoins` waits before it changes `reward`, so the test below still sees the amount this press
// pays. The press worth 3000 is the one that disables the button.
void UpgradeHandler::WatchToAddCoins(Ref<Button> btn) {
  if (coinRef && destinatioPoint)
    CoinFlight::CollectCoinAnimation(coinRef.get(), coinRef->transform(), destinatioPoint->transform(),
                                     CoinFlight::Variant::Upgrades);
  StartCoroutine(AddCoins());
  if (reward >= 3000)
    if (Button* b = btn.get()) b->interactable = false;
}

Routine UpgradeHandler::AddCoins() {
  co_await WaitForSeconds(1.5f);
  // Pays first and raises `reward` afterwards, so the label shows what the next press brings:
  // after 1000 is paid it reads "+2000". At 3000 the amount stops growing.
  StoreManager::AddCoins(reward, true);
  if (reward < 3000) {
    reward += 1000;
    if (Text* t = videoRewardCoinsTxt.get()) t->text = "+" + std::to_string(reward);
  }
}

WR_COMPONENT(UpgradeHandler, t) {
  t.getter("totalUpgrades", [](const UpgradeHandler&) { return UpgradeHandler::totalUpgrades; });
  // The flags are handed out as a list of 0 and 1 integers. The static members have getters only,
  // so they can be read but not set through here.
  t.getter("unlocked", [](const UpgradeHandler&) {
    return std::vector<int>(UpgradeHandler::unlocked.begin(), UpgradeHandler::unlocked.end());
  });
  t.field("prices", &UpgradeHandler::prices);
  t.field("reward", &UpgradeHandler::reward);
  t.field("upgrades", &UpgradeHandler::upgrades);
  t.field("UpgradePreview", &UpgradeHandler::UpgradePreview);
  t.field("BuyPriceTxt", &UpgradeHandler::BuyPriceTxt);
  t.field("selectBtn", &UpgradeHandler::selectBtn);
  t.field("unlockEffect", &UpgradeHandler::unlockEffect);
  t.field("coinRef", &UpgradeHandler::coinRef);
  t.field("destinatioPoint", &UpgradeHandler::destinatioPoint);
  t.field("videoRewardCoinsTxt", &UpgradeHandler::videoRewardCoinsTxt);
  t.getter("selectUpgrade", [](const UpgradeHandler&) { return UpgradeHandler::selectUpgrade; });
  t.getter("dummyunlocknum", [](const UpgradeHandler&) { return UpgradeHandler::dummyunlocknum; });
  t.method("Selectupgrade", &UpgradeHandler::Selectupgrade);
  t.method("BuyUpgrade", &UpgradeHandler::BuyUpgrade);
  t.method("call_ingameui", &UpgradeHandler::call_ingameui);
  t.method("WatchToUnlock", &UpgradeHandler::WatchToUnlock);
  t.method("WatchToAddCoins", &UpgradeHandler::WatchToAddCoins);
  t.instance([] { return UpgradeHandler::Instance.get(); });
}
