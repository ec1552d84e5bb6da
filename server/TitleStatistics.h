#pragma once
// The title's three statistics and their leaderboards. Each statistic keeps one value per player and
// reset period (the period index is the statistic's version); a new period starts empty, so a reset
// needs no job: it happens when the server clock crosses the period boundary. Values combine by
// keeping the highest; among equal values the one reached first ranks higher.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/CallContext.h"
#include "server/ServerCalendar.h"

namespace wr::server {

struct StatisticDef {
  const char* name;
  ResetPeriod period;
};

namespace TitleStatistics {
// "PlayerScore" (weekly), "Daily" (daily), "Monthly" (monthly); nullptr for any other name.
const StatisticDef* Find(std::string_view name);

// Records `value` for the caller in the current period when it beats the value already there.
void Submit(const CallContext& ctx, const StatisticDef& def, int32_t value);

// A score the server itself verified (a checked run) for `playerId`: posted to every tournament statistic
// the player is enrolled in for its current period, and kept as the player's accepted score (the bound of
// its own statistic posts) and best score. Inside the caller's write transaction. Returns the number of
// boards written. Tournament statistics get scores from here only.
int BookVerifiedScore(const CallContext& ctx, const std::string& playerId, int32_t score);

// The player's value in the current period, if any.
std::optional<int32_t> Value(const CallContext& ctx, const StatisticDef& def, const std::string& playerId);

// {"Leaderboard": [...], "Version", "NextReset"}: entries from `startPosition` on, at most `maxCount`.
// `version` empty means the current period. Entries carry "PlayFabId", "DisplayName" (when the player
// has one), "StatValue", "Position" and, with `withProfile`, "Profile" {"PlayerId", "DisplayName"}.
nlohmann::json Leaderboard(const CallContext& ctx, const StatisticDef& def, std::optional<int64_t> version,
                           int startPosition, int maxCount, bool withProfile);

// The same shape, centred on `playerId`. A player without a value this period is listed with the value
// 0 after every player who has one.
nlohmann::json AroundPlayer(const CallContext& ctx, const StatisticDef& def, std::optional<int64_t> version,
                            const std::string& playerId, int maxCount, bool withProfile);

// [{"StatisticName", "Value", "Version"}] of the player's values in the current periods.
nlohmann::json PlayerStatistics(const CallContext& ctx, const std::string& playerId);
}  // namespace TitleStatistics

}  // namespace wr::server
