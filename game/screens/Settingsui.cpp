/*
 * Keeps the settings page in step with the sound, music, vibration and quality settings. A switch
 * is an Animator whose "isOn" flag holds its state. OnOrOFF flips that flag, and the OnOff methods
 * read it and apply it, so for one press the flip has to run first. OnEnable works the other way
 * and sets the switches from the current settings.
 */
#include "game/screens/Settingsui.h"

#include <cctype>
#include <string>

#include "game/ads/AdManager.h"
#include "game/flow/GameHandler.h"
#include "game/flow/UiHandler.h"
#include "game/sound/SoundManager.h"
#include "game/sound/Vibration.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
const char* TrueFalse(bool b) {
  return b ? "True" : "False";
}
// An unassigned animator counts as off.
bool IsOn(const Ref<Animator>& a) {
  return a && a->GetBool("isOn");
}
// The step through unsigned char is needed because toupper is undefined for negative values other
// than EOF, which a plain char can hold.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
void ShowQuality(const Ref<Text>& label) {
  Text* t = label.get();
  if (!t) return;
  const RenderQuality chosen = QualitySettings::chosen();
  std::string shown = Upper(QualitySettings::NameOf(chosen));
  // Auto alone would not tell which quality is used, so the one in force follows in brackets.
  if (chosen == RenderQuality::Auto)
    shown += " (" + Upper(QualitySettings::NameOf(QualitySettings::InForce())) + ")";
  t->text = shown;
}
}  // namespace

void Settingsui::OnEnable() {
  Log::Info(std::string("isMutedSound ") + TrueFalse(SoundManager::ismutesound));
  Log::Info(std::string("isMutedMusic ") + TrueFalse(SoundManager::ismutemusic));
  // The sound flags mean muted while the switch means on, hence the negation.
  if (Animator* a = soundBtn.get()) a->SetBool("isOn", !SoundManager::ismutesound);
  if (Animator* a = musicBtn.get()) a->SetBool("isOn", !SoundManager::ismutemusic);
  // Vibration is read straight from the preferences; a missing key counts as on.
  if (Animator* a = vibrationBtn.get()) a->SetBool("isOn", PlayerPrefs::GetInt("_vibration", 1) == 1);
  ShowQuality(qualityTxt);
}

void Settingsui::NextQuality() {
  // Steps on from the player's choice and not from the quality in force, which can differ under
  // Auto.
  QualitySettings::Choose(QualitySettings::Next(QualitySettings::chosen()));
  Log::Info(std::string("renderQuality ") + QualitySettings::NameOf(QualitySettings::chosen()));
  ShowQuality(qualityTxt);
}

void Settingsui::OnOrOFF(Ref<Animator> animtor) {
  if (Animator* a = animtor.get()) a->SetBool("isOn", !a->GetBool("isOn"));
}

// Applies the state the switch already shows and does not flip it.
void Settingsui::OnOffMuisc(Ref<Animator> animator) {
  const bool on = IsOn(animator);
  if (SoundManager* s = SoundManager::obj.get()) {
    if (on)
      s->EnableMusic();
    else
      s->DisableMusic();
  } else {
    // Without a sound manager only the shared flag is set, which is also what OnEnable reads.
    SoundManager::ismutemusic = !on;
  }
  // Stored on both paths, as 1 for on, the opposite sense of the mute flag.
  PlayerPrefs::SetInt("musicIsOn", on ? 1 : 0);
}

// Works like OnOffMuisc, with its own flag and key.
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
    // Stored before the sample vibration, so the setting is already on when it plays. Switching
    // off gives no vibration.
    PlayerPrefs::SetInt("_vibration", 1);
    Vibration::Vibrate(200);
  } else {
    PlayerPrefs::SetInt("_vibration", 0);
  }
}

void Settingsui::call_settingsclose() {
  Log::Info("call_settingsclose");
  if (GameObject* page = UiHandler::Find(UiPageId::Settings)) page->SetActive(false);
  // Only a paused run goes back to play. In any other state, closing the page leaves the game
  // state as it is.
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
  t.field("qualityTxt", &Settingsui::qualityTxt);
  t.method("OnOrOFF", &Settingsui::OnOrOFF);
  t.method("OnOffMuisc", &Settingsui::OnOffMuisc);
  t.method("OnOffSounds", &Settingsui::OnOffSounds);
  t.method("OnOffVibration", &Settingsui::OnOffVibration);
  t.method("NextQuality", &Settingsui::NextQuality);
  t.method("call_settingsclose", &Settingsui::call_settingsclose);
  t.method("call_rate", &Settingsui::call_rate);
}
