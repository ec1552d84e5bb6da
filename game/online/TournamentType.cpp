/*
 * Answers the tournament lookups by searching one constant table.
 */
#include "game/online/TournamentType.h"

namespace {
struct Row {
  TournamentType type;
  std::string_view opener;
  std::string_view statistic;
  int32_t fee;
};
// A tournament value without a row here has an empty statistic and a fee of 0. The array size must
// grow with the rows.
constexpr std::array<Row, 3> kTable = {{{TournamentType::DAILY, "daily", "Daily", 10},
                                        {TournamentType::WEEKLY, "weekly", "PlayerScore", 10},
                                        {TournamentType::MONTHLY, "monthly", "Monthly", 500}}};

const Row* Find(TournamentType type) {
  for (const Row& row : kTable) {
    // The pointer stays valid because the table has static storage.
    if (row.type == type) return &row;
  }
  return nullptr;
}
}  // namespace

namespace Tournaments {

std::optional<TournamentType> FromOpener(std::string_view opener) {
  for (const Row& row : kTable) {
    if (row.opener == opener) return row.type;
  }
  return std::nullopt;
}

std::string_view StatisticName(TournamentType type) {
  const Row* row = Find(type);
  return row ? row->statistic : std::string_view();
}

int32_t EntryFee(TournamentType type) {
  const Row* row = Find(type);
  return row ? row->fee : 0;
}

}  // namespace Tournaments
