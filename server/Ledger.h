#pragma once
// The title's ledger: every change of a balance is one entry (player, currency, signed amount, balance
// after, function, call id, server time), booked in the same write transaction as the change itself.
// Entries are only ever inserted. A balance is the sum of its entries; the store checks that when it
// opens and refuses to serve when they disagree.
//
// Currencies: "PT" points, "SR" sats redeemed on the redemption day, "ZR" Zorit in hundredths.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/CallContext.h"
#include "server/TitleDatabase.h"

namespace wr::server::Ledger {

// The ledger's table (also created by the store's migrations).
inline constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ledger(
  id INTEGER PRIMARY KEY,
  player_id TEXT NOT NULL,
  currency TEXT NOT NULL,
  amount INTEGER NOT NULL,
  balance_after INTEGER NOT NULL,
  function TEXT NOT NULL,
  call_id TEXT,
  server_time INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS ledger_player ON ledger(player_id, id);
-- The operator dashboard's figures: range scans by time, and by currency and time, that never visit the
-- table itself.
CREATE INDEX IF NOT EXISTS ledger_time ON ledger(server_time, currency, amount, function, player_id);
CREATE INDEX IF NOT EXISTS ledger_currency_time ON ledger(currency, server_time, player_id, amount, function);
)sql";

struct Booking {
  std::string_view playerId;
  std::string_view currency;  // "PT", "SR", "ZR"
  int64_t amount = 0;         // signed; 0 books nothing
  std::string_view function;  // what changed the balance: the cloud-script function, "opening balance", ...
  std::string_view callId;    // the client's call id, empty when the call had none
  int64_t serverTime = 0;     // Unix seconds, server clock
};

// Changes the balance by `amount` and books the entry, inside the write transaction open on this thread.
// Returns the balance after. A balance that would fall below zero is refused (ApiError
// "InsufficientFunds") and nothing is written.
int64_t Book(TitleDatabase& db, const Booking& booking);
// The same for a backend call: its server time and call id.
int64_t Book(const CallContext& ctx, const std::string& playerId, std::string_view currency, int64_t amount,
             std::string_view function);

// The stored balance (0 when the player has none of that currency).
int64_t Balance(TitleDatabase& db, std::string_view playerId, std::string_view currency);

struct Entry {
  int64_t id = 0;
  std::string currency;
  int64_t amount = 0;
  int64_t balanceAfter = 0;
  std::string function;
  std::string callId;
  int64_t serverTime = 0;
};
struct Page {
  std::vector<Entry> entries;  // newest first
  bool hasMore = false;
};
// Page `page` (0 first) of the player's entries, newest first, `pageSize` entries a page.
Page Entries(TitleDatabase& db, std::string_view playerId, int64_t page, int pageSize);

struct Mismatch {
  std::string playerId;
  std::string currency;
  int64_t balance = 0;  // stored
  int64_t sum = 0;      // of its entries
};
// The first balance that differs from the sum of its entries (one of a currency without any entry counts
// as a sum of 0), if any.
std::optional<Mismatch> FirstMismatch(TitleDatabase& db);
std::string Describe(const Mismatch& m);

// Books one "opening balance" entry for every balance that has no entries yet (a store written before
// the ledger existed).
void BookOpeningBalances(TitleDatabase& db, int64_t serverTime);

}  // namespace wr::server::Ledger
