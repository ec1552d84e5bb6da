/*
 * Offers the shared key names to reflection as read-only properties: each has a getter and no
 * setter. The property carries the member's name and its value is the stored key, and the two can
 * differ.
 */
#include "game/flow/GameEnums.h"

#include "platform/engine/Reflection.h"

WR_STATIC_CLASS(GameEnums, s) {
  s.property<std::string>("totalCoins", [] { return GameEnums::totalCoins; });
  // Reading "charactersBought" gives "vehicleBought"; renaming the property does not move saved
  // data, but changing the value would.
  s.property<std::string>("charactersBought", [] { return GameEnums::charactersBought; });
  s.property<std::string>("skinsBought", [] { return GameEnums::skinsBought; });
  s.property<std::string>("ProfileName", [] { return GameEnums::ProfileName; });
  s.property<std::string>("ProfilePic", [] { return GameEnums::ProfilePic; });
  s.property<std::string>("levelsCompleted", [] { return GameEnums::levelsCompleted; });
  s.property<std::string>("InputFiledCount", [] { return GameEnums::InputFiledCount; });
  s.property<std::string>("helpShowed", [] { return GameEnums::helpShowed; });
  s.property<std::string>("levelsKey", [] { return GameEnums::levelsKey; });
  s.property<std::string>("bestScore", [] { return GameEnums::bestScore; });
  s.property<std::string>("keysCollected", [] { return GameEnums::keysCollected; });
  s.property<std::string>("upgradesAvailable", [] { return GameEnums::upgradesAvailable; });
}
