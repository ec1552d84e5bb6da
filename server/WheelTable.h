#pragma once
// The fortune wheel's table, assets/config/wheel.json, built into the server: the same file the menu
// generator builds the wheel page from, so the pieces the player sees are the pieces the title draws.
#include <string_view>
#include <vector>

#include "server/TitleServerOptions.h"

namespace wr::server::WheelTable {

// The JSON text of assets/config/wheel.json as it was at build time.
std::string_view Text();

// The table read from `text`: {"controlResultReward": bool, "pieces": [{"rewardCategory",
// "rewardAmount", "rewardChance"}, ...]} (8 pieces). Throws std::runtime_error naming what is wrong.
struct Table {
  bool controlResultReward = false;
  std::vector<WheelPiece> pieces;
};
Table Parse(std::string_view text);

// The built-in table (parsed once).
const Table& BuiltIn();

}  // namespace wr::server::WheelTable
