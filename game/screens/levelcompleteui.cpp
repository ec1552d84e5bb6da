/*
 * Runs a won level's page, from bookkeeping to the way out. OnEnable raises the stored win count
 * and then starts two coroutines, one for the stars and one for the upgrade bar, which reads that
 * count. Start pays the reward, closes the run session and schedules the rating check. Progress
 * lives in PlayerPrefs as the win count and the number of upgrades available, so it carries over
 * from one win to the next. The button handlers change pages or scenes, mostly through small
 * helpers that do nothing when their manager or page is absent.
 */
#include "game/screens/levelcompleteui.h"

#include <cstdio>

#include "game/ads/AdManager.h"
#include "game/ads/HomeScreen.h"
#include "game/economy/StoreManager.h"
#include "game/economy/UpgradeHandler.h"
#include "game/flow/GameEnums.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "game/online/RunSession.h"
#include "game/online/RunStatusLabel.h"
#include "game/screens/RatePopHandler.h"
#include "game/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
constexpr const char* kCountKey = "_lvlcompleteCount";

void Click() {
  if (SoundManager::obj) SoundManager::obj->PlaySource3Clip(0, 0, " no char sound");
}

void RequestInterstitial() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
}

void SetPage(UiPageId page, bool on) {
  if (GameObject* g = UiHandler::Find(page)) g->SetActive(on);
}
}  // namespace

int levelcompleteui::lvlcompleteCount() {
  return PlayerPrefs::GetInt(kCountKey, 0);
}

void levelcompleteui::set_lvlcompleteCount(int value) {
  PlayerPrefs::SetInt(kCountKey, value);
}

// Seven significant digits hide float noise, and %g drops trailing zeros: 0.6f * 100 is slightly
// above 60 but still prints "60". The longest result, sign and exponent included, fits well inside
// the buffer.
std::string levelcompleteui::FormatPercent(float percent) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(percent));
  return buf;
}

void levelcompleteui::OnEnable() {
  if (!_instance) _instance = this;
  // From level 6 on the bonus button can be pressed and its caption is hidden; up to level 5 both
  // keep the state the scene gave them.
  if (StaticVariablels::_iSelectedLevel > 5) {
    if (Text* t = bonusgametext.get()) t->gameObject()->SetActive(false);
    if (Button* b = Bonusgame.get()) b->interactable = true;
  }
  // Exactly three keys swap the next button for the chest button, so the player goes to the chests
  // first. ResetBtns swaps them back.
  if (StaticVariablels::_iTotalKeys == 3) {
    if (_gBtn_Next) _gBtn_Next->SetActive(false);
    if (_gBtn_ChestOpen) _gBtn_ChestOpen->SetActive(true);
  }
  if (Text* t = Text_LevelNum.get())
    t->text = "Level " + std::to_string(static_cast<int>(StaticVariablels::_iSelectedLevel));
  // Must come before ProgressRoutine, which takes the count as including this win. It also counts
  // when no upgrade is left to unlock.
  set_lvlcompleteCount(lvlcompleteCount() + 1);
  ResetLCStars();
  stars_ = StartCoroutine(StarRoutine());
  // Once the stored number reaches totalUpgrades, the bar stays as it is and the unlock page is
  // not opened from here.
  if (PlayerPrefs::GetInt(GameEnums::upgradesAvailable, 0) < UpgradeHandler::totalUpgrades)
    progress_ = StartCoroutine(ProgressRoutine());
}

void levelcompleteui::Start() {
  const int reward = UiHandler::_instance ? UiHandler::_instance->RewardCoins : 0;
  if (Text* t = Reward_text.get()) {
    t->text = "+" + std::to_string(reward);
    // The coins are counted in; the label ends on the amount paid.
    Ref<Text> label(t);
    // Counts from 0 to the reward in one second after a 0.3 second delay. Adding 0.5 before the
    // cast rounds to the nearest coin, so 99.6 shows as 100.
    Tweens::Value(
        0, static_cast<float>(reward), 1.0f,
        [label](float v) {
          if (label) label->text = "+" + std::to_string(static_cast<int>(v + 0.5f));
        },
        t)
        .SetEase(Ease::OutCubic)
        .SetDelay(0.3f);
  }
  // The whole reward is added in one call, whatever the counting label shows at that moment.
  StoreManager::AddCoins(reward, true);
  if (SoundManager::obj) SoundManager::obj->PlayBgOf(2, false, 0);
  // The level's token point is the title's to book once it has replayed the run; a run without a
  // ticket stays local and earns none ("offline: not ranked").
  RunSession::Finish(RunKind::Level, [reward] { return nlohmann::json{{"coins", reward}}; });
  RunStatusLabel::AttachBelow(Text_LevelNum.get(), 1190.0f);
  // Called by name, so the string has to keep matching the entry in the table at the end.
  Invoke("callratepopup", 1.0f);
}

void levelcompleteui::Update() {
  if (Input::DeveloperKeyDown(KeyCode::C)) call_chestpage();
  // The token point's chip promises only what the title may still book: a run that stays local or
  // was refused earns none.
  if (Text* number = Text_LevelNum.get())
    if (Transform* panel = number->transform()->parent())
      if (Transform* chip = panel->Find("Reward/Zorit")) {
        // Read again on each update, so the chip follows a verdict that changes while the page is
        // open. SetActive is called only when the chip's state differs.
        const RunSession::Verdict v = RunSession::verdict();
        const bool earns = v != RunSession::Verdict::Offline && v != RunSession::Verdict::Refused;
        if (chip->gameObject()->activeSelf() != earns) chip->gameObject()->SetActive(earns);
      }
}

// Leaves the stars dark until StarRoutine switches their animators on one by one. Empty slots are
// skipped.
void levelcompleteui::ResetLCStars() {
  for (auto& a : Star_Animators) {
    Animator* anim = a.get();
    if (!anim) continue;
    anim->set_enabled(false);
    if (Image* img = anim->GetComponent<Image>()) img->set_enabled(false);
  }
}

// Three stars appear about 1.0, 1.5 and 2.0 seconds after the start. A star count above the list's
// size only adds waiting time, since the index is checked before use.
Routine levelcompleteui::StarRoutine() {
  co_await WaitForSeconds(1.0f);
  // Without a UiHandler all three stars are awarded.
  const int stars = UiHandler::_instance ? UiHandler::_instance->starsCollected : 3;
  Log::Info("ShowStars " + std::to_string(stars));
  for (int i = 0; i < stars; ++i) {
    if (i < static_cast<int>(Star_Animators.size()))
      if (Animator* anim = Star_Animators[static_cast<size_t>(i)].get()) {
        anim->set_enabled(true);
        if (Image* img = anim->GetComponent<Image>()) img->set_enabled(false);
        // The star's own audio source is played directly here, so the mute flag has to be tested
        // at this point.
        if (SoundManager::obj && !SoundManager::ismutesound)
          if (AudioSource* src = anim->GetComponent<AudioSource>()) src->Play();
      }
    co_await WaitForSeconds(0.5f);
  }
}

// The fallback keeps the value when there is no image. Without it Bar() would never rise, and the
// loop in ProgressRoutine would not end.
void levelcompleteui::SetBar(float fill) {
  if (Image* bar = upgradeunlockbar.get())
    bar->set_fillAmount(fill);
  else
    barFallback_ = Mathf::Clamp01(fill);
}

float levelcompleteui::Bar() const {
  const Image* bar = upgradeunlockbar.get();
  return bar ? bar->fillAmount() : barFallback_;
}

// Animates this win's share of the bar, then books an upgrade if the bar is full. With a target of
// 5 and a count of 3, it starts at 0.4 with the caption "40%", waits a second and climbs to 0.6. A
// bar that stops short of 1 ends the routine, and the stored count carries on with the next win.
Routine levelcompleteui::ProgressRoutine() {
  const int c = lvlcompleteCount();
  // A zero or negative target falls back to 5, which also keeps the divisions below valid.
  const float target = levelsTarget > 0 ? levelsTarget : 5;
  const float start = static_cast<float>(c - 1) / target;
  SetBar(start);
  if (Text* t = upgradeunlocktext.get()) t->text = FormatPercent(start * 100) + "%";
  co_await WaitForSeconds(1.0f);
  // Capped because the bar cannot pass 1: a count of 6 out of 5 would ask for 1.2, which a clamped
  // bar never reaches.
  const float goal = std::min(static_cast<float>(c) / target, 1.0f);
  while (Bar() < goal) {
    // A fill of 0.2 per second, so one win out of five takes about a second. The last step may
    // pass the goal slightly.
    SetBar(Bar() + Time::deltaTime() * 0.2f);
    if (Text* t = upgradeunlocktext.get()) t->text = std::to_string(static_cast<int>(Bar() * 100)) + "%";
    co_await WaitForEndOfFrame();
  }
  if (Bar() < 1) co_return;
  const int a = PlayerPrefs::GetInt(GameEnums::upgradesAvailable, 0);
  const std::vector<bool> owned = UpgradeHandler::GetUnlockedFishes();
  // Looks at the entry right after the current one, and an index outside the list counts as not
  // owned. With a = 1 and entry 2 already owned, the stored number becomes 3 instead of 2.
  const bool next = a + 1 >= 0 && a + 1 < static_cast<int>(owned.size()) && owned[static_cast<size_t>(a + 1)];
  Log::Info("fishesAvailable: " + std::to_string(a) + " is Next unlocked? " + (next ? "True" : "False"));
  // Both values are stored before the pause, so the upgrade is kept even if the page goes away
  // before the unlock page opens.
  PlayerPrefs::SetInt(GameEnums::upgradesAvailable, next ? a + 2 : a + 1);
  // Restarts at 1, so the next win makes it 2 and the bar then runs from 20% to 40%.
  set_lvlcompleteCount(1);
  co_await WaitForSeconds(0.5f);
  SetPage(UiPageId::UpgradeUnlock, true);
}

void levelcompleteui::callratepopup() {
  const int level = StaticVariablels::_iSelectedLevel;
  const std::string rated = PlayerPrefs::GetString("IsRated", "false");
  Log::Error(std::to_string(level) + "Level Number" + rated);
  AdManager* ads = AdManager::Instance();
  // The flag is a string, and a missing one reads as "false". Any other value, another level or an
  // absent facade ends the check without a prompt.
  if (!ads || level != ads->Ratelvlnum || rated != "false") return;
  if (GameObject* popup = ads->Ratepopup.get()) popup->SetActive(true);
  if (RatePopHandler::instance) RatePopHandler::instance->Open();
}

// Static, so it also works without a live page: the upgrades page is then opened directly. The
// choice depends on _iUnlockedLevels, not on the level just played.
void levelcompleteui::NextLevelStep() {
  const int unlocked = StaticVariablels::_iUnlockedLevels;
  if (unlocked == 6 || unlocked == 10 || unlocked == 15) {
    if (_instance)
      _instance->call_upgrade();
    else
      SetPage(UiPageId::Upgrades, true);
    // Leaves before the request below, because call_upgrade already asks for an interstitial
    // itself. The level is not advanced on this path.
    return;
  }
  RequestInterstitial();
  if (UiHandler::_instance) UiHandler::_instance->Call_NextLevel();
  Click();
}

void levelcompleteui::call_nextlevel() {
  Log::Info("call_nextlevel");
  NextLevelStep();
}

void levelcompleteui::call_upgrade() {
  Log::Info("call_upgrade");
  RequestInterstitial();
  SetPage(UiPageId::LevelComplete, false);
  SetPage(UiPageId::Upgrades, true);
}

void levelcompleteui::call_retry() {
  RequestInterstitial();
  Log::Info("call_retry");
  UiHandler::ReloadActiveScene();
  Click();
}

void levelcompleteui::Call_Bonusgame() {
  // The load happens after this frame, with the interstitial over the way there. A build without the bonus
  // scene keeps the button here.
  if (!SceneManager::LoadScene(2)) {
    Log::Warning("The bonus game (scene 2) is not available");
    return;
  }
  // Reached only when the load was accepted, so a refused load brings no ad.
  RequestInterstitial();
}

// The level-complete page stays on underneath, ready for ResetBtns. The developer key in Update
// comes here too.
void levelcompleteui::call_chestpage() {
  Log::Info("call_chestpage");
  SetPage(UiPageId::Chest, true);
  Click();
}

void levelcompleteui::call_videoreward() {
  if (HomeScreen::IsRewardedAdReady()) {
    StoreManager::AddCoins(1000, true);
    HomeScreen::instance->ShowRewardedAd();
  }
  Log::Info("call_videoreward");
  Click();
}

void levelcompleteui::ResetBtns() {
  if (_gBtn_Next) _gBtn_Next->SetActive(true);
  if (_gBtn_ChestOpen) _gBtn_ChestOpen->SetActive(false);
}

WR_COMPONENT(levelcompleteui, t) {
  t.field("Reward_text", &levelcompleteui::Reward_text);
  t.field("Text_LevelNum", &levelcompleteui::Text_LevelNum);
  t.field("upgradeunlockbar", &levelcompleteui::upgradeunlockbar);
  t.field("upgradeunlocktext", &levelcompleteui::upgradeunlocktext);
  t.field("Star_Animators", &levelcompleteui::Star_Animators);
  t.field("_gBtn_Next", &levelcompleteui::_gBtn_Next);
  t.field("_gBtn_ChestOpen", &levelcompleteui::_gBtn_ChestOpen);
  t.field("Bonusgame", &levelcompleteui::Bonusgame);
  t.field("bonusgametext", &levelcompleteui::bonusgametext);
  t.field("levelsTarget", &levelcompleteui::levelsTarget);
  // The count is static, so a lambda that ignores its instance exposes it, for reading only.
  t.getter("lvlcompleteCount", [](const levelcompleteui&) { return levelcompleteui::lvlcompleteCount(); });
  t.method("call_nextlevel", &levelcompleteui::call_nextlevel);
  t.method("call_retry", &levelcompleteui::call_retry);
  t.method("call_upgrade", &levelcompleteui::call_upgrade);
  t.method("Call_Bonusgame", &levelcompleteui::Call_Bonusgame);
  t.method("call_chestpage", &levelcompleteui::call_chestpage);
  t.method("call_videoreward", &levelcompleteui::call_videoreward);
  t.method("ResetBtns", &levelcompleteui::ResetBtns);
  t.method("ResetLCStars", &levelcompleteui::ResetLCStars);
  t.method("callratepopup", &levelcompleteui::callratepopup);
  t.instance([] { return levelcompleteui::_instance.get(); });
}
