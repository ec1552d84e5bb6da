/*
 * Reads and changes one player's rows in the title's store, taking the database and the current
 * time from the CallContext and keeping nothing between calls. Yes-or-no questions and the display
 * name answer false or empty for an unknown player, while the redemption day and the account info
 * throw AccountNotFound. The currency answer passes through the day check of the redeemed sats, so
 * it throws for an unknown player too. Zorit is read and changed through the Ledger, not by
 * statements here.
 */
#include "server/PlayerRecords.h"

#include "server/ApiError.h"
#include "server/Ledger.h"
#include "server/ServerCalendar.h"
#include "server/ServerCrypto.h"

namespace wr::server::PlayerRecords {

bool Exists(const CallContext& ctx, const std::string& playerId) {
  SqlStatement q = ctx.db.Query("SELECT 1 FROM players WHERE id = ?");
  q.Bind(playerId);
  return q.Step();
}

std::string DisplayName(const CallContext& ctx, const std::string& playerId) {
  SqlStatement q = ctx.db.Query("SELECT COALESCE(display_name, '') FROM players WHERE id = ?");
  q.Bind(playerId);
  return q.Step() ? q.Text(0) : std::string();
}

int64_t RedemptionDay(const CallContext& ctx, const std::string& playerId) {
  SqlStatement q = ctx.db.Query("SELECT redemption_day FROM players WHERE id = ?");
  q.Bind(playerId);
  if (!q.Step()) throw ApiError("AccountNotFound", "No player with that id");
  return q.Int(0);
}

int64_t RedeemedToday(const CallContext& ctx, const std::string& playerId) {
  // The stored balance is not reset here, only hidden: with a recorded day of 100 the balance
  // shows on day 100 and reads as 0 on day 101.
  if (RedemptionDay(ctx, playerId) < ServerCalendar::DayIndex(ctx.now)) return 0;
  return ctx.db.Balance(playerId, "SR");
}

nlohmann::json VirtualCurrency(const CallContext& ctx, const std::string& playerId) {
  return {{"PT", ctx.db.Balance(playerId, "PT")}, {"SR", RedeemedToday(ctx, playerId)}};
}

int64_t ZoritCents(const CallContext& ctx, const std::string& playerId) {
  return Ledger::Balance(ctx.db, playerId, "ZR");
}

void AddZoritCents(const CallContext& ctx, const std::string& playerId, int64_t delta,
                   std::string_view function) {
  Ledger::Book(ctx, playerId, "ZR", delta, function);
}

bool HasItem(const CallContext& ctx, const std::string& playerId, std::string_view itemId) {
  SqlStatement q = ctx.db.Query("SELECT 1 FROM inventory WHERE player_id = ? AND item_id = ?");
  q.Bind(playerId).Bind(itemId);
  return q.Step();
}

// Does not look for an item already held: each call inserts a row under a new instance id, so a
// caller that wants a single copy asks HasItem first.
void GrantItem(const CallContext& ctx, const std::string& playerId, std::string_view itemId,
               std::string_view itemClass) {
  SqlStatement q = ctx.db.Query(
      "INSERT INTO inventory(instance_id, player_id, item_id, item_class, granted_at) VALUES(?, ?, ?, ?, ?)");
  q.Bind(ServerCrypto::RandomHex(8)).Bind(playerId).Bind(itemId).Bind(itemClass).Bind(ctx.now).Run();
}

nlohmann::json Inventory(const CallContext& ctx, const std::string& playerId) {
  nlohmann::json items = nlohmann::json::array();
  // The instance id breaks ties, so items granted at the same time keep one order from call to
  // call.
  SqlStatement q = ctx.db.Query(
      "SELECT instance_id, item_id, item_class, granted_at FROM inventory WHERE player_id = ? "
      "ORDER BY granted_at, instance_id");
  q.Bind(playerId);
  while (q.Step()) {
    items.push_back({{"ItemId", q.Text(1)},
                     {"ItemInstanceId", q.Text(0)},
                     {"ItemClass", q.Text(2)},
                     {"CatalogVersion", "1"},
                     {"DisplayName", q.Text(1)},
                     {"PurchaseDate", ServerCalendar::IsoUtc(q.Int(3))},
                     {"UnitPrice", 0}});
  }
  return items;
}

nlohmann::json AccountInfo(const CallContext& ctx, const std::string& playerId) {
  // A player with no recorded login gets the creation time as the last login.
  SqlStatement q = ctx.db.Query(
      "SELECT created, COALESCE(last_login, created), COALESCE(display_name, '') FROM players WHERE id = ?");
  q.Bind(playerId);
  if (!q.Step()) throw ApiError("AccountNotFound", "No player with that id");
  const std::string created = ServerCalendar::IsoUtc(q.Int(0));
  nlohmann::json title = {{"Origination", "CustomId"},
                          {"Created", created},
                          {"FirstLogin", created},
                          {"LastLogin", ServerCalendar::IsoUtc(q.Int(1))},
                          {"isBanned", false}};
  // The field is left out, not sent empty, when no name is set.
  if (!q.Text(2).empty()) title["DisplayName"] = q.Text(2);
  return {{"PlayFabId", playerId},
          {"Created", created},
          {"TitleInfo", title},
          {"PrivateInfo", nlohmann::json::object()}};
}

}  // namespace wr::server::PlayerRecords
