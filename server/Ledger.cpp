/*
 * Reads, changes and audits stored balances, pairing a booked change with a row in the ledger
 * table. Booking reads the balance, stores the new one and inserts the entry as separate
 * statements, so the caller's write transaction is what keeps them consistent. The audit sums
 * those entries against the stored balances; a store with balances but no entries needs its
 * opening entries booked first, or the audit reports a mismatch.
 */
#include "server/Ledger.h"

#include "server/ApiError.h"

namespace wr::server::Ledger {

namespace {
// Zorit is kept on the player's row; every other currency in `currencies`.
bool OnPlayerRow(std::string_view currency) {
  // The audit and opening-balance queries spell this code out as a literal 'ZR', so all three must
  // change together.
  return currency == "ZR";
}
}  // namespace

// An unknown player and a missing currency row both read as 0, so a result of 0 doesn't prove that
// the player exists.
int64_t Balance(TitleDatabase& db, std::string_view playerId, std::string_view currency) {
  if (OnPlayerRow(currency)) {
    SqlStatement q = db.Query("SELECT zorit_cents FROM players WHERE id = ?");
    q.Bind(playerId);
    return q.Step() ? q.Int(0) : 0;
  }
  SqlStatement q = db.Query("SELECT balance FROM currencies WHERE player_id = ? AND code = ?");
  q.Bind(playerId).Bind(currency);
  return q.Step() ? q.Int(0) : 0;
}

int64_t Book(TitleDatabase& db, const Booking& b) {
  const int64_t before = Balance(db, b.playerId, b.currency);
  if (b.amount == 0) return before;
  const int64_t after = before + b.amount;
  // Checked before the first write: a balance of 50 with an amount of -80 gives -30 and throws
  // with both tables untouched.
  if (after < 0) {
    throw ApiError("InsufficientFunds", "The " + std::string(b.currency) + " balance cannot fall below zero");
  }
  if (OnPlayerRow(b.currency)) {
    SqlStatement q = db.Query("UPDATE players SET zorit_cents = ? WHERE id = ?");
    q.Bind(after).Bind(b.playerId).Run();
    // Balance() gave 0 for an unknown id, so a credit gets this far; the update then matches no
    // row, and throwing here keeps an orphan entry out of the ledger.
    if (db.Changes() != 1) throw ApiError("AccountNotFound", "No player with that id");
  } else {
    SqlStatement q = db.Query(
        "INSERT INTO currencies(player_id, code, balance) VALUES(?, ?, ?) "
        "ON CONFLICT(player_id, code) DO UPDATE SET balance = excluded.balance");
    q.Bind(b.playerId).Bind(b.currency).Bind(after).Run();
  }
  SqlStatement q = db.Query(
      "INSERT INTO ledger(player_id, currency, amount, balance_after, function, call_id, server_time) "
      "VALUES(?, ?, ?, ?, ?, ?, ?)");
  q.Bind(b.playerId).Bind(b.currency).Bind(b.amount).Bind(after).Bind(b.function);
  if (b.callId.empty()) {
    q.BindNull();
  } else {
    q.Bind(b.callId);
  }
  // Parameters bind by position, so the time must follow the call id or its NULL.
  q.Bind(b.serverTime).Run();
  return after;
}

int64_t Book(const CallContext& ctx, const std::string& playerId, std::string_view currency, int64_t amount,
             std::string_view function) {
  return Book(ctx.db, {.playerId = playerId,
                       .currency = currency,
                       .amount = amount,
                       .function = function,
                       .callId = ctx.callId,
                       .serverTime = ctx.now});
}

Page Entries(TitleDatabase& db, std::string_view playerId, int64_t page, int pageSize) {
  Page out;
  SqlStatement q = db.Query(
      "SELECT id, currency, amount, balance_after, function, COALESCE(call_id, ''), server_time FROM ledger "
      "WHERE player_id = ? ORDER BY id DESC LIMIT ? OFFSET ?");
  // One more than asked for tells whether another page follows.
  q.Bind(playerId).Bind(int64_t{pageSize} + 1).Bind(page * pageSize);
  while (q.Step()) {
    if (static_cast<int>(out.entries.size()) == pageSize) {
      out.hasMore = true;
      break;
    }
    out.entries.push_back({q.Int(0), q.Text(1), q.Int(2), q.Int(3), q.Text(4), q.Text(5), q.Int(6)});
  }
  return out;
}

// Each source puts 0 in the other's column, so a stored 70 with entries 100 and -40 compares 70
// with 60 and is returned.
std::optional<Mismatch> FirstMismatch(TitleDatabase& db) {
  // One pass over balances and entries together, grouped by player and currency (a sum of entries with no
  // stored balance counts against a balance of 0).
  SqlStatement q = db.Query(
      "SELECT player_id, currency, SUM(balance), SUM(entries) FROM ("
      "SELECT player_id, code AS currency, balance, 0 AS entries FROM currencies "
      "UNION ALL SELECT id, 'ZR', zorit_cents, 0 FROM players "
      "UNION ALL SELECT player_id, currency, 0, amount FROM ledger) "
      "GROUP BY player_id, currency HAVING SUM(balance) != SUM(entries) LIMIT 1");
  if (!q.Step()) return std::nullopt;
  return Mismatch{q.Text(0), q.Text(1), q.Int(2), q.Int(3)};
}

std::string Describe(const Mismatch& m) {
  return "the " + m.currency + " balance of player " + m.playerId + " is " + std::to_string(m.balance) +
         " but its ledger entries add up to " + std::to_string(m.sum);
}

// A balance of 70 gets an entry of 70. Repeating the call adds nothing for pairs that already have
// entries.
void BookOpeningBalances(TitleDatabase& db, int64_t serverTime) {
  SqlStatement q = db.Query(
      "INSERT INTO ledger(player_id, currency, amount, balance_after, function, call_id, server_time) "
      "SELECT b.player_id, b.currency, b.balance, b.balance, 'opening balance', NULL, ? FROM ("
      "SELECT player_id, code AS currency, balance FROM currencies "
      "UNION ALL SELECT id, 'ZR', zorit_cents FROM players) b "
      "WHERE b.balance != 0 AND NOT EXISTS "
      "(SELECT 1 FROM ledger l WHERE l.player_id = b.player_id AND l.currency = b.currency) "
      "ORDER BY b.player_id, b.currency");
  q.Bind(serverTime).Run();
}

}  // namespace wr::server::Ledger
