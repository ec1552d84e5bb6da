#include "game/flow/UiHandler.h"

#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/FloatingJoystick.h"

using namespace wr;

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void UiHandler::Start() {
  if (Camera* cam = UIcam.get()) cam->gameObject()->SetActive(false);
  coinvideobool = skiplvlbool = adkeysbool = false;
  _instance = this;
  SetActive(InagmeUI_Page, true);
  starsCollected = 3;
  for (const auto* page : {&Settings_Page, &Lcomplete_Page, &Lfail_Page, &Upgrade_Page, &Chest_Page,
                           &Upgradeunlock_Page, &LSkip_Page})
    SetActive(*page, false);
  SetActive(_gPauseBtn, StaticVariablels::_iSelectedLevel > 20);
}

void UiHandler::Update() {
  if (Input::DeveloperKeyDown(KeyCode::C)) SetActive(Chest_Page, true);
  if (Input::DeveloperKeyDown(KeyCode::U)) SetActive(Upgradeunlock_Page, true);
  // The help card lies over the running game: the first steering drag under it counts as having read it.
  if (GameObject* help = _gHelp.get(); help && help->activeSelf()) {
    GameObject* sticks = Gamejpysticks.get();
    auto* js = sticks ? sticks->GetComponent<FloatingJoystick>() : nullptr;
    if (js && (js->Horizontal() != 0 || js->Vertical() != 0)) HelpDone();
  }
}

void UiHandler::PlayButton() {
  SetActive(MainMenu_Page, false);
  SetActive(_gHelp, true);
  playPressedEvent.Raise();
}

void UiHandler::HelpDone() {
  Time::set_timeScale(1);
  SetActive(_gHelp, false);
}

void UiHandler::Call_LC() {
  if (Camera* cam = UIcam.get()) cam->gameObject()->SetActive(true);
  SetActive(Lcomplete_Page, true);
  SetActive(InagmeUI_Page, false);
  SetActive(Gamejpysticks, false);
}

void UiHandler::Call_LF() {
  SetActive(Lfail_Page, true);
}

int UiHandler::LevelCount() {
  if (!GameHandler::_instance) return 1;
  return std::max(1, static_cast<int>(GameHandler::_instance->mlist_Levels.size()));
}

void UiHandler::ReloadActiveScene() {
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void UiHandler::Call_NextLevel() {
  const int n = LevelCount();
  int selected = StaticVariablels::_iSelectedLevel;
  int unlocked = StaticVariablels::_iUnlockedLevels;
  if (selected >= unlocked) {
    unlocked = selected < n ? unlocked + 1 : 1;
    StaticVariablels::_iUnlockedLevels = unlocked;
    Log::Info("----  Total Unlocked Levels :::: " + std::to_string(unlocked));
    selected = unlocked;
    StaticVariablels::_iSelectedLevel = selected;
  }
  Log::Info("---- Selected Lvl : " + std::to_string(selected) +
            "---- Unlocked Lvls : " + std::to_string(unlocked));
  ReloadActiveScene();
}

void UiHandler::Call_SkipLevel() {
  const int n = LevelCount();
  int selected = StaticVariablels::_iSelectedLevel;
  int unlocked = StaticVariablels::_iUnlockedLevels;
  if (selected < n) {
    if (selected >= unlocked) unlocked += 1;
  } else {
    unlocked = 1;
  }
  StaticVariablels::_iUnlockedLevels = unlocked;
  Log::Info("----  Total Unlocked Levels :::: " + std::to_string(unlocked));
  StaticVariablels::_iSelectedLevel = unlocked;
  if (GameHandler::_instance) GameHandler::_instance->m_GameState = GameHandler::e_GameState::Pause;
  SetActive(LSkip_Page, true);
  Invoke("LoadScene", 1.5f);
}

void UiHandler::LoadScene() {
  if (GameHandler::_instance) GameHandler::_instance->m_GameState = GameHandler::e_GameState::GamePlay;
  ReloadActiveScene();
}

WR_COMPONENT(UiHandler, t) {
  t.field("UIcam", &UiHandler::UIcam);
  t.field("Settings_Page", &UiHandler::Settings_Page);
  t.field("Lcomplete_Page", &UiHandler::Lcomplete_Page);
  t.field("Lfail_Page", &UiHandler::Lfail_Page);
  t.field("MainMenu_Page", &UiHandler::MainMenu_Page);
  t.field("InagmeUI_Page", &UiHandler::InagmeUI_Page);
  t.field("Upgrade_Page", &UiHandler::Upgrade_Page);
  t.field("Chest_Page", &UiHandler::Chest_Page);
  t.field("Upgradeunlock_Page", &UiHandler::Upgradeunlock_Page);
  t.field("LSkip_Page", &UiHandler::LSkip_Page);
  t.field("Gamejpysticks", &UiHandler::Gamejpysticks);
  t.field("RewardCoins", &UiHandler::RewardCoins);
  t.field("starsCollected", &UiHandler::starsCollected);
  t.field("coinvideobool", &UiHandler::coinvideobool);
  t.field("skiplvlbool", &UiHandler::skiplvlbool);
  t.field("adkeysbool", &UiHandler::adkeysbool);
  t.field("_gHelp", &UiHandler::_gHelp);
  t.field("_gPauseBtn", &UiHandler::_gPauseBtn);
  t.method("PlayButton", &UiHandler::PlayButton);
  t.method("HelpDone", &UiHandler::HelpDone);
  t.method("Call_LC", &UiHandler::Call_LC);
  t.method("Call_LF", &UiHandler::Call_LF);
  t.method("Call_SkipLevel", &UiHandler::Call_SkipLevel);
  t.method("Call_NextLevel", &UiHandler::Call_NextLevel);
  t.method("LoadScene", &UiHandler::LoadScene);
  t.instance([] { return UiHandler::_instance.get(); });
}
