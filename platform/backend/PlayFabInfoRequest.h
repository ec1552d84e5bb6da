#pragma once
// Which player data a login returns with it (the title's own field names). Apart from the other models,
// so that what only configures a login need not see the JSON library.
#include <optional>
#include <string>
#include <vector>

namespace wr::backend {

struct PlayerProfileViewConstraints {
  bool ShowAvatarUrl = false;
  bool ShowCreated = false;
  bool ShowDisplayName = false;
  bool ShowLastLogin = false;
  bool ShowStatistics = false;
};

struct GetPlayerCombinedInfoRequestParams {
  bool GetCharacterInventories = false;
  bool GetCharacterList = false;
  bool GetPlayerProfile = false;
  bool GetPlayerStatistics = false;
  bool GetTitleData = false;
  bool GetUserAccountInfo = false;
  bool GetUserData = false;
  bool GetUserInventory = false;
  bool GetUserReadOnlyData = false;
  bool GetUserVirtualCurrency = false;
  std::vector<std::string> PlayerStatisticNames{};
  std::optional<PlayerProfileViewConstraints> ProfileConstraints{};
};

}  // namespace wr::backend
