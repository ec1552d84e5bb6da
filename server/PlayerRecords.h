#pragma once
// Reads and writes of one player's records shared by the client calls and the cloud scripts.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/CallContext.h"

namespace wr::server::PlayerRecords {
// Whether a player with this id exists.
bool Exists(const CallContext& ctx, const std::string& playerId);
// The player's title display name, empty when none is set.
std::string DisplayName(const CallContext& ctx, const std::string& playerId);

// Sats redeemed on the current server day: the "SR" balance while its redemption day is today, 0 once
// a later day has begun (the rollover itself is written by "setsatRedeemed").
int64_t RedeemedToday(const CallContext& ctx, const std::string& playerId);
// The redemption day on record (a server day index).
int64_t RedemptionDay(const CallContext& ctx, const std::string& playerId);

// {"PT": points, "SR": sats redeemed today}.
nlohmann::json VirtualCurrency(const CallContext& ctx, const std::string& playerId);
// Zorit in hundredths, and a change of it booked in the ledger under `function`.
int64_t ZoritCents(const CallContext& ctx, const std::string& playerId);
void AddZoritCents(const CallContext& ctx, const std::string& playerId, int64_t delta,
                   std::string_view function);

bool HasItem(const CallContext& ctx, const std::string& playerId, std::string_view itemId);
void GrantItem(const CallContext& ctx, const std::string& playerId, std::string_view itemId,
               std::string_view itemClass);
// The backend's ItemInstance list.
nlohmann::json Inventory(const CallContext& ctx, const std::string& playerId);

// The backend's UserAccountInfo of the player.
nlohmann::json AccountInfo(const CallContext& ctx, const std::string& playerId);
}  // namespace wr::server::PlayerRecords
