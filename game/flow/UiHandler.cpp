/*
 * Switches the level scene's pages, starts the run and moves the saved level progress on. The
 * pages come from scene data through the codec below and are looked up by id, so a page the scene
 * lacks is passed over. Play goes through the gate if one is set, and StartPlay then swaps the
 * menu for the help card and raises the event that sets the snake going. Call_NextLevel and
 * Call_SkipLevel store the new level before the scene is loaded again, because the selection lives
 * in the preference store and not in the scene.
 */
#include "game/flow/UiHandler.h"

#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ReflectionCodecs.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/FloatingJoystick.h"

using namespace wr;

#define WR_UI_PAGE_NAME(name) #name,
// Built from the same list as the enum, so names and values stay in step when a page is added.
template <>
struct wr::EnumTraits<UiPageId> {
  static constexpr std::array names = {WR_UI_PAGES(WR_UI_PAGE_NAME)};
};
#undef WR_UI_PAGE_NAME
// Listed in the order of the enumerators Keep, Hide, Show; a new enumerator needs its name at the
// same position.
template <>
struct wr::EnumTraits<UiPage::AtStart> {
  static constexpr std::array names = {"keep", "hide", "show"};
};

// A page in data: {"page": NAME, "object": PATH, "atStart": "keep" | "hide" | "show"} ("keep" when left out).
template <>
struct wr::FieldCodec<UiPage> {
  static bool Read(const Json& j, UiPage& out, LoadContext& ctx, std::string& err) {
    if (!j.is_object() || !j.contains("page") || !j.contains("object")) {
      err = R"(a page is {"page": NAME, "object": PATH, "atStart": "keep"|"hide"|"show"})";
      return false;
    }
    // Walks the keys that are present, so a missing atStart leaves the default in out, and a
    // misspelt key is an error that names it instead of being ignored.
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string e;
      const bool ok =
          it.key() == "page"      ? FieldCodec<UiPageId>::Read(it.value(), out.page, ctx, e)
          : it.key() == "object"  ? FieldCodec<Ref<GameObject>>::Read(it.value(), out.object, ctx, e)
          : it.key() == "atStart" ? FieldCodec<UiPage::AtStart>::Read(it.value(), out.atStart, ctx, e)
                                  : (e = "unknown key", false);
      if (!ok) {
        err = "'" + it.key() + "': " + e;
        return false;
      }
    }
    return true;
  }
  static Json Write(const UiPage& p) {
    return {{"page", FieldCodec<UiPageId>::Write(p.page)},
            {"object", FieldCodec<Ref<GameObject>>::Write(p.object)},
            {"atStart", FieldCodec<UiPage::AtStart>::Write(p.atStart)}};
  }
  // The object is the only reference in a page, so it is all that has to be redirected to the
  // clone.
  static void Remap(UiPage& p, const CloneMap& m) { FieldCodec<Ref<GameObject>>::Remap(p.object, m); }
};

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

GameObject* UiHandler::Page(UiPageId page) const {
  for (const UiPage& p : pages)
    if (p.page == page) return p.object.get();
  return nullptr;
}

void UiHandler::ShowPage(UiPageId page, bool on) const {
  if (GameObject* g = Page(page)) g->SetActive(on);
}

void UiHandler::Start() {
  if (Camera* cam = UIcam.get()) cam->gameObject()->SetActive(false);
  coinvideobool = skiplvlbool = adkeysbool = false;
  _instance = this;
  // Shows come before hides, so an object listed under both ends up hidden.
  for (const UiPage& p : pages)
    if (p.atStart == UiPage::AtStart::Show) SetActive(p.object, true);
  starsCollected = 3;
  for (const UiPage& p : pages)
    if (p.atStart == UiPage::AtStart::Hide) SetActive(p.object, false);
  // The pause button appears from level 21 on; level 20 still hides it.
  SetActive(_gPauseBtn, StaticVariablels::_iSelectedLevel > 20);
}

void UiHandler::Update() {
  if (Input::DeveloperKeyDown(KeyCode::C)) ShowPage(UiPageId::Chest, true);
  if (Input::DeveloperKeyDown(KeyCode::U)) ShowPage(UiPageId::UpgradeUnlock, true);
  // The help card lies over the running game: the first steering drag under it counts as having read it.
  if (GameObject* help = _gHelp.get(); help && help->activeSelf()) {
    GameObject* sticks = Gamejpysticks.get();
    auto* js = sticks ? sticks->GetComponent<FloatingJoystick>() : nullptr;
    if (js && (js->Horizontal() != 0 || js->Vertical() != 0)) HelpDone();
  }
}

void UiHandler::PlayButton() {
  if (playGate)
    playGate->RequestPlay();
  else
    StartPlay();
}

void UiHandler::StartPlay() {
  ShowPage(UiPageId::MainMenu, false);
  SetActive(_gHelp, true);
  playPressedEvent.Raise();
}

// Hiding the card also ends the check in Update, which looks at the joystick only while the card
// is active.
void UiHandler::HelpDone() {
  Time::set_timeScale(1);
  SetActive(_gHelp, false);
}

// Brings back the UI camera that Start switched off, and takes away the in-game page and the
// joysticks.
void UiHandler::Call_LC() {
  if (Camera* cam = UIcam.get()) cam->gameObject()->SetActive(true);
  ShowPage(UiPageId::LevelComplete, true);
  ShowPage(UiPageId::InGame, false);
  SetActive(Gamejpysticks, false);
}

void UiHandler::Call_LF() {
  ShowPage(UiPageId::LevelFail, true);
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
  // Progress moves only from the highest unlocked level. With 30 levels, 7 selected and 7 unlocked
  // makes both 8, and 30 with 30 wraps both to 1; 3 selected with 7 unlocked changes nothing, so
  // level 3 is loaded again.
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
  // Unlike in Call_NextLevel, the selection ends up at the unlocked level in each case. With 30
  // levels, skipping 3 with 7 unlocked goes to 7, skipping 7 goes to 8, and skipping 30 sets both
  // back to 1.
  if (selected < n) {
    if (selected >= unlocked) unlocked += 1;
  } else {
    unlocked = 1;
  }
  StaticVariablels::_iUnlockedLevels = unlocked;
  Log::Info("----  Total Unlocked Levels :::: " + std::to_string(unlocked));
  StaticVariablels::_iSelectedLevel = unlocked;
  // Holds the snake still while the skip page is up; LoadScene sets the state back just before the
  // reload. The new level is already stored by then.
  if (GameHandler::_instance) GameHandler::_instance->m_GameState = GameHandler::e_GameState::Pause;
  ShowPage(UiPageId::LevelSkip, true);
  Invoke("LoadScene", 1.5f);
}

void UiHandler::LoadScene() {
  if (GameHandler::_instance) GameHandler::_instance->m_GameState = GameHandler::e_GameState::GamePlay;
  ReloadActiveScene();
}

WR_COMPONENT(UiHandler, t) {
  t.field("UIcam", &UiHandler::UIcam);
  t.field("pages", &UiHandler::pages);
  t.field("Gamejpysticks", &UiHandler::Gamejpysticks);
  t.field("RewardCoins", &UiHandler::RewardCoins);
  t.field("starsCollected", &UiHandler::starsCollected);
  t.field("coinvideobool", &UiHandler::coinvideobool);
  t.field("skiplvlbool", &UiHandler::skiplvlbool);
  t.field("adkeysbool", &UiHandler::adkeysbool);
  t.field("_gHelp", &UiHandler::_gHelp);
  t.field("_gPauseBtn", &UiHandler::_gPauseBtn);
  t.method("PlayButton", &UiHandler::PlayButton);
  t.method("StartPlay", &UiHandler::StartPlay);
  t.method("HelpDone", &UiHandler::HelpDone);
  t.method("Call_LC", &UiHandler::Call_LC);
  t.method("Call_LF", &UiHandler::Call_LF);
  t.method("Call_SkipLevel", &UiHandler::Call_SkipLevel);
  t.method("Call_NextLevel", &UiHandler::Call_NextLevel);
  // Call_SkipLevel invokes this one by its name as a string, so a rename has to change both
  // places.
  t.method("LoadScene", &UiHandler::LoadScene);
  // Reads _instance at the time of the call, since Start sets it long after this registration.
  t.instance([] { return UiHandler::_instance.get(); });
}
