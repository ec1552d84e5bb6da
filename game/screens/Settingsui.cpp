#include "game/screens/Settingsui.h"

#include "game/ads/AdManager.h"
#include "game/flow/GameHandler.h"
#include "game/flow/UiHandler.h"
#include "game/sound/SoundManager.h"
#include "game/sound/Vibration.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Animator.h"

using namespace wr;

namespace {
const char* TrueFalse(bool b) {
  return b ? "True" : "False";
}
bool IsOn(const Ref<Animator>& a) {
  return a && a->GetBool("isOn");
}
}  // namespace

void Settingsui::OnEnable() {
  Log::Info(std::string("isMutedSound ") + TrueFalse(SoundManager::ismutesound));
  Log::Info(std::string("isMutedMusic ") + TrueFalse(SoundManager::ismutemusic));
  if (Animator* a = soundBtn.get()) a->SetBool("isOn", !SoundManager::ismutesound);
  if (Animator* a = musicBtn.get()) a->SetBool("isOn", !SoundManager::ismutemusic);
  if (Animator* a = vibrationBtn.get()) a->SetBool("isOn", PlayerPrefs::GetInt("_vibration", 1) == 1);
}

void Settingsui::OnOrOFF(Ref<Animator> animtor) {
  if (Animator* a = animtor.get()) a->SetBool("isOn", !a->GetBool("isOn"));
}

void Settingsui::OnOffMuisc(Ref<Animator> animator) {
  const bool on = IsOn(animator);
  if (SoundManager* s = SoundManager::obj.get()) {
    if (on)
      s->EnableMusic();
    else
      s->DisableMusic();
  } else {
    SoundManager::ismutemusic = !on;
  }
  PlayerPrefs::SetInt("musicIsOn", on ? 1 : 0);
}

void Settingsui::OnOffSounds(Ref<Animator> animator) {
  const bool on = IsOn(animator);
  if (SoundManager* s = SoundManager::obj.get()) {
    if (on)
      s->EnableSounds();
    else
      s->DisableSounds();
  } else {
    SoundManager::ismutesound = !on;
  }
  PlayerPrefs::SetInt("soundsIsOn", on ? 1 : 0);
}

void Settingsui::OnOffVibration(Ref<Animator> animator) {
  if (IsOn(animator)) {
    PlayerPrefs::SetInt("_vibration", 1);
    Vibration::Vibrate(200);
  } else {
    PlayerPrefs::SetInt("_vibration", 0);
  }
}

void Settingsui::call_settingsclose() {
  Log::Info("call_settingsclose");
  if (UiHandler::_instance && UiHandler::_instance->Settings_Page)
    UiHandler::_instance->Settings_Page->SetActive(false);
  if (GameHandler::_instance && GameHandler::_instance->m_GameState == GameHandler::e_GameState::Pause)
    GameHandler::_instance->m_GameState = GameHandler::e_GameState::GamePlay;
}

void Settingsui::call_rate() {
  if (AdManager* ads = AdManager::Instance()) ads->RateUS();
  Log::Info("call_rate");
}

WR_COMPONENT(Settingsui, t) {
  t.field("soundBtn", &Settingsui::soundBtn);
  t.field("musicBtn", &Settingsui::musicBtn);
  t.field("vibrationBtn", &Settingsui::vibrationBtn);
  t.method("OnOrOFF", &Settingsui::OnOrOFF);
  t.method("OnOffMuisc", &Settingsui::OnOffMuisc);
  t.method("OnOffSounds", &Settingsui::OnOffSounds);
  t.method("OnOffVibration", &Settingsui::OnOffVibration);
  t.method("call_settingsclose", &Settingsui::call_settingsclose);
  t.method("call_rate", &Settingsui::call_rate);
}
