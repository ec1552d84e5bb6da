#pragma once
// The three tournaments: each is one leaderboard statistic that the title resets on its own schedule,
// entered by paying a fee in Zorit.
//
//   value    number  opener text  statistic      fee (Zorit)
//   DAILY    0       "daily"      "Daily"        10
//   WEEKLY   1       "weekly"     "PlayerScore"  10
//   MONTHLY  2       "monthly"    "Monthly"      500
//
// The weekly tournament shares "PlayerScore" with the all-time leaderboard and the high-score post.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/Reflection.h"

enum class TournamentType : int32_t { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };

template <>
struct wr::EnumTraits<TournamentType> {
  static constexpr std::array names = {"DAILY", "WEEKLY", "MONTHLY"};
};

namespace Tournaments {
// The tournament an opener text selects: exact and case-sensitive ("weekly", not "Weekly").
std::optional<TournamentType> FromOpener(std::string_view opener);
// The statistic of a tournament; an empty text for a value outside the table.
std::string_view StatisticName(TournamentType type);
// The entry fee in whole Zorit; 0 for a value outside the table (nothing is ever charged for it).
int32_t EntryFee(TournamentType type);
}  // namespace Tournaments
