/*
 * Stores a skin's ownership in PlayerPrefs under a key built from its object name, so renaming the
 * object loses a stored unlock and two skins with the same name share one.
 */
#include "game/bonus/BallDATA.h"

#include "platform/base/Prefs.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Mesh.h"

bool BallDATA::IsUnlocked() const {
  // A missing key reads as 0, which means locked.
  return isPreunklocked || wr::PlayerPrefs::GetInt(skinName() + "IsUnlocked", 0) == 1;
}

void BallDATA::Unlock() {
  wr::PlayerPrefs::SetInt(skinName() + "IsUnlocked", 1);
}

WR_COMPONENT(BallDATA, t) {
  t.field("icon", &BallDATA::icon);
  t.field("mesh", &BallDATA::mesh);
  t.field("color", &BallDATA::color);
  t.field("isPreunklocked", &BallDATA::isPreunklocked);
  t.getter("IsUnlocked", [](const BallDATA& d) { return d.IsUnlocked(); });
  t.method("Unlock", &BallDATA::Unlock);
}
