/*
 * Connects the saved progress to the preference store and to reflection. IntPref holds only a key
 * and a default, never the value, so each conversion to int is a fresh read. The small functions
 * below give reflection plain int getters and setters over those objects.
 */
#include "game/flow/StaticVariablels.h"

#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"

namespace wr {
IntPref::operator int() const {
  return PlayerPrefs::GetInt(key_, default_);
}
IntPref& IntPref::operator=(int value) {
  // Values are stored as given with no range check; GameHandler checks the selected level when it
  // places one.
  PlayerPrefs::SetInt(key_, value);
  return *this;
}
}  // namespace wr

namespace {
int GetSelected() {
  return StaticVariablels::_iSelectedLevel;
}
void SetSelected(int v) {
  StaticVariablels::_iSelectedLevel = v;
}
int GetUnlocked() {
  return StaticVariablels::_iUnlockedLevels;
}
void SetUnlocked(int v) {
  StaticVariablels::_iUnlockedLevels = v;
}
int GetKeys() {
  return StaticVariablels::_iTotalKeys;
}
void SetKeys(int v) {
  StaticVariablels::_iTotalKeys = v;
}
int GetUpgrade() {
  return StaticVariablels::_iselectupgrade;
}
void SetUpgrade(int v) {
  StaticVariablels::_iselectupgrade = v;
}
}  // namespace

WR_STATIC_CLASS(StaticVariablels, s) {
  s.property("_iSelectedLevel", &GetSelected, &SetSelected);
  s.property("_iUnlockedLevels", &GetUnlocked, &SetUnlocked);
  s.property("_iTotalKeys", &GetKeys, &SetKeys);
  s.property("_iselectupgrade", &GetUpgrade, &SetUpgrade);
}
