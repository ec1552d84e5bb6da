#include "game/screens/ingameui.h"

#include "game/ads/AdManager.h"
#include "game/ads/HomeScreen.h"
#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace wr;

void ingameui::OnEnable() {
  if (!_instance) _instance = this;
}

void ingameui::Start() {
  if (Text* t = Levelnum.get())
    t->text = "Level: " + std::to_string(static_cast<int>(StaticVariablels::_iSelectedLevel));
  Enable_Key();
  if (StaticVariablels::_iSelectedLevel > 5) {
    if (Text* t = bonusgametext.get()) t->gameObject()->SetActive(false);
    if (Button* b = Bonusgamebtn.get()) b->interactable = true;
  }
}

void ingameui::Enable_Key() {
  int k = StaticVariablels::_iTotalKeys;
  for (int i = 0; i < k && i < static_cast<int>(mlist_Keys.size()); ++i)
    if (GameObject* slot = mlist_Keys[static_cast<size_t>(i)].get()) slot->SetActive(true);
}

// Keys can also be spent while the page is up (the chest page): slots beyond the count, and their flying
// images that landed there, are hidden again so the row never shows keys that are gone.
void ingameui::Update() {
  const int k = StaticVariablels::_iTotalKeys;
  for (size_t i = static_cast<size_t>(std::max(k, 0)); i < mlist_Keys.size(); ++i) {
    if (GameObject* slot = mlist_Keys[i].get(); slot && slot->activeSelf()) slot->SetActive(false);
    if (i < mlist_AnimKeys.size())
      if (GameObject* a = mlist_AnimKeys[i].get(); a && a->activeSelf()) a->SetActive(false);
  }
}

void ingameui::Call_KeyAnim() {
  int k = StaticVariablels::_iTotalKeys;
  if (k < 1 || k > static_cast<int>(mlist_AnimKeys.size()) || k > static_cast<int>(mlist_Keys.size())) return;
  GameObject* a = mlist_AnimKeys[static_cast<size_t>(k - 1)].get();
  GameObject* slot = mlist_Keys[static_cast<size_t>(k - 1)].get();
  if (a && slot) {
    a->SetActive(true);
    Transform* at = a->transform();
    Tweens::Scale(at, Vector3{2, 2, 2}, 0.5f).SetEase(Ease::OutQuad);
    Tweens::Move(at, slot->transform()->position(), 0.75f).SetDelay(0.35f).SetEase(Ease::OutQuad);
    Tweens::Scale(at, Vector3{1, 1, 1}, 0.5f).SetDelay(0.75f).SetEase(Ease::OutQuad);
  }
  Invoke("Enable_Key", 1.0f);
}

void ingameui::Call_Bonusgame() {
  // The load happens after this frame, with the interstitial over the way there. A build without the bonus
  // scene keeps the button here (and no ad covers a level that goes on).
  if (!SceneManager::LoadScene(2)) {
    Log::Warning("The bonus game (scene 2) is not available");
    return;
  }
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
  Time::set_timeScale(1);
}

void ingameui::call_settings() {
  Log::Info("call_settings");
  if (GameObject* page = UiHandler::Find(UiPageId::Settings)) page->SetActive(true);
  // Only a running run is held; an outcome already reached (LC, LF) stays, so closing the page cannot
  // turn a finished run back into a running one.
  if (GameHandler::_instance && GameHandler::_instance->m_GameState == GameHandler::e_GameState::GamePlay)
    GameHandler::_instance->m_GameState = GameHandler::e_GameState::Pause;
}

void ingameui::call_reset() {
  Log::Info("call_reset");
}

void ingameui::call_skiplvl() {
  if (HomeScreen::IsRewardedAdReady()) {
    if (UiHandler::_instance) UiHandler::_instance->Call_SkipLevel();
    HomeScreen::instance->ShowRewardedAd();
  }
  Log::Info("call_skiplvl");
}

WR_COMPONENT(ingameui, t) {
  t.field("Levelnum", &ingameui::Levelnum);
  t.field("mlist_Keys", &ingameui::mlist_Keys);
  t.field("mlist_AnimKeys", &ingameui::mlist_AnimKeys);
  t.field("bonusgametext", &ingameui::bonusgametext);
  t.field("Bonusgamebtn", &ingameui::Bonusgamebtn);
  t.method("Enable_Key", &ingameui::Enable_Key);
  t.method("Call_KeyAnim", &ingameui::Call_KeyAnim);
  t.method("Call_Bonusgame", &ingameui::Call_Bonusgame);
  t.method("call_settings", &ingameui::call_settings);
  t.method("call_reset", &ingameui::call_reset);
  t.method("call_skiplvl", &ingameui::call_skiplvl);
  t.instance([] { return ingameui::_instance.get(); });
}
