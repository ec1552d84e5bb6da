#pragma once
// Names of persisted keys that several screens share.
#include <string>

class GameEnums {
 public:
  static inline const std::string totalCoins = "totalCoins";
  static inline const std::string charactersBought = "vehicleBought";
  static inline const std::string skinsBought = "skinsBought";          // reserved
  static inline const std::string ProfileName = "_ProfileName";         // reserved
  static inline const std::string ProfilePic = "_ProfilePic";           // reserved
  static inline const std::string levelsCompleted = "challangesDone";   // reserved
  static inline const std::string InputFiledCount = "InputFiledCount";  // reserved
  static inline const std::string helpShowed = "helpShowed";            // reserved
  static inline const std::string levelsKey =
      "levelsUnlocked";  // reserved; the count lives under "UnlockedLevels"
  static inline const std::string bestScore = "_bestScore";  // reserved
  static inline const std::string keysCollected = "_keysCollected";
  static inline const std::string upgradesAvailable = "_upgradesAvail";
};
