/*
 * Keeps scores in SQL, one row per player, statistic and reset period, and builds ranked JSON
 * answers from them. Scores are written through Submit, which BookVerifiedScore calls for the
 * boards a player is enrolled in. Leaderboard reads settle the period first and then turn ordered
 * rows into entries. The current period is worked out from ctx.now on each call, so a score stops
 * being current once the clock passes a boundary. The ranking order is spelt out twice, in
 * AppendRanked and in AroundPlayer's count, and the two must stay the same.
 */
#include "server/TitleStatistics.h"

#include <algorithm>
#include <array>

#include "server/ApiError.h"

namespace wr::server::TitleStatistics {

namespace {
// The order here is also the order of PlayerStatistics' answer. Rows are matched by these names,
// so renaming one cuts it off from the scores and enrolments already stored.
constexpr std::array kStatistics{
    StatisticDef{"PlayerScore", ResetPeriod::Week},
    StatisticDef{"Daily", ResetPeriod::Day},
    StatisticDef{"Monthly", ResetPeriod::Month},
};

// The queries turn a missing display name into an empty string, and here that becomes an absent
// key.
nlohmann::json Entry(const std::string& playerId, const std::string& displayName, int64_t value,
                     int64_t position, bool withProfile) {
  nlohmann::json entry = {{"PlayFabId", playerId}};
  if (!displayName.empty()) entry["DisplayName"] = displayName;
  entry["StatValue"] = value;
  entry["Position"] = position;
  if (withProfile) {
    nlohmann::json profile = {{"PlayerId", playerId}};
    if (!displayName.empty()) profile["DisplayName"] = displayName;
    entry["Profile"] = profile;
  }
  return entry;
}

// Picks the period to read and writes "Version" and "NextReset" into the answer.
int64_t ResolvePeriod(const CallContext& ctx, const StatisticDef& def, std::optional<int64_t> version,
                      nlohmann::json& answer) {
  const int64_t current = ServerCalendar::PeriodIndex(def.period, ctx.now);
  const int64_t period = version.value_or(current);
  // Thrown before the answer is touched. With 120 as the current period, versions 0 to 120 pass,
  // while 121 and -1 do not; an old period without rows passes and gives an empty board.
  if (period > current || period < 0) {
    throw ApiError("LeaderboardVersionNotAvailable", "That leaderboard version is not available");
  }
  answer["Version"] = period;
  // Only the running period has a next reset; an older version no longer changes.
  if (period == current)
    answer["NextReset"] = ServerCalendar::IsoUtc(ServerCalendar::NextPeriodStart(def.period, ctx.now));
  return period;
}

void AppendRanked(const CallContext& ctx, const StatisticDef& def, int64_t period, int64_t offset,
                  int64_t limit, bool withProfile, nlohmann::json& list) {
  // SQLite reads a negative LIMIT as no limit, so without this return a limit below zero would
  // list the whole period.
  if (limit <= 0) return;
  SqlStatement q = ctx.db.Query(
      "SELECT s.player_id, s.value, COALESCE(p.display_name, '') FROM statistics s "
      "JOIN players p ON p.id = s.player_id WHERE s.name = ? AND s.period = ? "
      "ORDER BY s.value DESC, s.seq ASC, s.player_id ASC LIMIT ? OFFSET ?");
  q.Bind(def.name).Bind(period).Bind(limit).Bind(offset);
  // Positions are zero-based and continue from the offset: with offset 20 the first row gets
  // position 20.
  int64_t position = offset;
  while (q.Step()) list.push_back(Entry(q.Text(0), q.Text(2), q.Int(1), position++, withProfile));
}
}  // namespace

const StatisticDef* Find(std::string_view name) {
  for (const StatisticDef& def : kStatistics) {
    if (name == def.name) return &def;
  }
  return nullptr;
}

// One upsert covers both cases: the first score of a period inserts a row, and a later one
// replaces it only when strictly higher. The sequence number moves together with the value, so
// repeating a score of 50 keeps the older number and the place among equals, while 60 takes the
// new number.
void Submit(const CallContext& ctx, const StatisticDef& def, int32_t value) {
  SqlStatement q = ctx.db.Query(
      "INSERT INTO statistics(player_id, name, period, value, seq) VALUES(?, ?, ?, ?, ?) "
      "ON CONFLICT(player_id, name, period) DO UPDATE SET value = excluded.value, "
      "seq = excluded.seq WHERE excluded.value > statistics.value");
  q.Bind(ctx.playerId)
      .Bind(def.name)
      .Bind(ServerCalendar::PeriodIndex(def.period, ctx.now))
      .Bind(static_cast<int64_t>(value))
      .Bind(ctx.db.NextSequence("statistics"))
      .Run();
}

int BookVerifiedScore(const CallContext& ctx, const std::string& playerId, int32_t score) {
  // Leaves before any write, so the best and accepted scores stay as they were too.
  if (score < 0) return 0;
  // Submit writes for the context's player, so a copy carries the target id.
  CallContext player = ctx;
  player.playerId = playerId;
  int boards = 0;
  for (const StatisticDef& def : kStatistics) {
    SqlStatement q =
        ctx.db.Query("SELECT 1 FROM enrolments WHERE player_id = ? AND statistic = ? AND period = ?");
    q.Bind(playerId).Bind(def.name).Bind(ServerCalendar::PeriodIndex(def.period, ctx.now));
    if (!q.Step()) continue;
    Submit(player, def, score);
    // Counts enrolled boards, including those where Submit kept a higher value.
    ++boards;
  }
  {
    // Runs with or without an enrolment. With two arguments MAX is SQLite's scalar function: 700
    // stored and 650 booked leaves 700.
    SqlStatement q = ctx.db.Query("UPDATE players SET high_score = MAX(high_score, ?) WHERE id = ?");
    q.Bind(static_cast<int64_t>(score)).Bind(playerId).Run();
  }
  // The bound of the player's own statistic posts (UpdatePlayerStatistics).
  SqlStatement q = ctx.db.Query(
      "INSERT INTO accepted_scores(player_id, score) VALUES(?, ?) "
      "ON CONFLICT(player_id) DO UPDATE SET score = excluded.score");
  q.Bind(playerId).Bind(static_cast<int64_t>(score)).Run();
  return boards;
}

std::optional<int32_t> Value(const CallContext& ctx, const StatisticDef& def, const std::string& playerId) {
  SqlStatement q =
      ctx.db.Query("SELECT value FROM statistics WHERE player_id = ? AND name = ? AND period = ?");
  q.Bind(playerId).Bind(def.name).Bind(ServerCalendar::PeriodIndex(def.period, ctx.now));
  // No row differs from a stored 0: PlayerStatistics leaves out the first and lists the second.
  if (!q.Step()) return std::nullopt;
  return static_cast<int32_t>(q.Int(0));
}

nlohmann::json Leaderboard(const CallContext& ctx, const StatisticDef& def, std::optional<int64_t> version,
                           int startPosition, int maxCount, bool withProfile) {
  // Starts as an array so that an empty board is sent as [] and not as null.
  nlohmann::json answer = {{"Leaderboard", nlohmann::json::array()}};
  const int64_t period = ResolvePeriod(ctx, def, version, answer);
  AppendRanked(ctx, def, period, startPosition, maxCount, withProfile, answer["Leaderboard"]);
  return answer;
}

nlohmann::json AroundPlayer(const CallContext& ctx, const StatisticDef& def, std::optional<int64_t> version,
                            const std::string& playerId, int maxCount, bool withProfile) {
  nlohmann::json answer = {{"Leaderboard", nlohmann::json::array()}};
  const int64_t period = ResolvePeriod(ctx, def, version, answer);
  nlohmann::json& list = answer["Leaderboard"];

  int64_t total = 0;
  {
    SqlStatement q = ctx.db.Query("SELECT COUNT(*) FROM statistics WHERE name = ? AND period = ?");
    q.Bind(def.name).Bind(period);
    if (q.Step()) total = q.Int(0);
  }
  std::string displayName;
  {
    SqlStatement q = ctx.db.Query("SELECT COALESCE(display_name, '') FROM players WHERE id = ?");
    q.Bind(playerId);
    // An unknown id ends here, so the unranked branch below cannot list a player who does not
    // exist.
    if (!q.Step()) throw ApiError("AccountNotFound", "No player with that id");
    displayName = q.Text(0);
  }
  bool ranked = false;
  int64_t value = 0, seq = 0;
  {
    SqlStatement q =
        ctx.db.Query("SELECT value, seq FROM statistics WHERE player_id = ? AND name = ? AND period = ?");
    q.Bind(playerId).Bind(def.name).Bind(period);
    if (q.Step()) {
      ranked = true;
      value = q.Int(0);
      seq = q.Int(1);
    }
  }

  if (ranked) {
    int64_t position = 0;
    // The number of players ahead is the zero-based position. The conditions mirror AppendRanked's
    // ORDER BY (higher value, then lower sequence number, then smaller id); if they differed, the
    // window could miss the player.
    SqlStatement q = ctx.db.Query(
        "SELECT COUNT(*) FROM statistics WHERE name = ? AND period = ? AND (value > ? OR "
        "(value = ? AND (seq < ? OR (seq = ? AND player_id < ?))))");
    q.Bind(def.name).Bind(period).Bind(value).Bind(value).Bind(seq).Bind(seq).Bind(playerId);
    if (q.Step()) position = q.Int(0);
    // Centres the window, then slides it inside the board. With 10 ranked and maxCount 5, position
    // 7 starts at 5, position 9 is held back from 7 to 5, and position 1 starts at 0. The inner
    // max keeps the upper bound from falling below 0, since std::clamp needs ordered bounds.
    const int64_t start =
        std::clamp<int64_t>(position - (maxCount - 1) / 2, 0, std::max<int64_t>(0, total - maxCount));
    AppendRanked(ctx, def, period, start, maxCount, withProfile, list);
  } else {
    // The player comes after everyone ranked: fill the window from above, then the player itself.
    const int64_t start = std::max<int64_t>(0, total + 1 - maxCount);
    // One slot stays free for the player: with 10 ranked and maxCount 5, positions 6 to 9 are read
    // and the player follows at 10.
    AppendRanked(ctx, def, period, start, total - start, withProfile, list);
    list.push_back(Entry(playerId, displayName, 0, total, withProfile));
  }
  return answer;
}

nlohmann::json PlayerStatistics(const CallContext& ctx, const std::string& playerId) {
  nlohmann::json list = nlohmann::json::array();
  for (const StatisticDef& def : kStatistics) {
    if (std::optional<int32_t> v = Value(ctx, def, playerId)) {
      list.push_back({{"StatisticName", def.name},
                      {"Value", *v},
                      {"Version", ServerCalendar::PeriodIndex(def.period, ctx.now)}});
    }
  }
  return list;
}

}  // namespace wr::server::TitleStatistics
