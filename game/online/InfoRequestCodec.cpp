/*
 * Translates the info request between JSON and its structure through one table that pairs each
 * flag's key with its member. Read and Write both walk this table, so the accepted and the written
 * names cannot drift apart.
 */
#include "game/online/InfoRequestCodec.h"

#include <array>
#include <utility>

namespace {

using Params = wr::backend::GetPlayerCombinedInfoRequestParams;

// The size is written out, so a new flag needs a row and a larger count; an element without a row
// would hold null pointers.
constexpr std::array<std::pair<const char*, bool Params::*>, 10> kFlags = {{
    {"GetCharacterInventories", &Params::GetCharacterInventories},
    {"GetCharacterList", &Params::GetCharacterList},
    {"GetPlayerProfile", &Params::GetPlayerProfile},
    {"GetPlayerStatistics", &Params::GetPlayerStatistics},
    {"GetTitleData", &Params::GetTitleData},
    {"GetUserAccountInfo", &Params::GetUserAccountInfo},
    {"GetUserData", &Params::GetUserData},
    {"GetUserInventory", &Params::GetUserInventory},
    {"GetUserReadOnlyData", &Params::GetUserReadOnlyData},
    {"GetUserVirtualCurrency", &Params::GetUserVirtualCurrency},
}};

// Holds a list of names rather than a boolean, so it is handled apart from the table.
constexpr const char* kStatisticNames = "PlayerStatisticNames";

}  // namespace

bool wr::FieldCodec<Params>::Read(const Json& j, Params& out, LoadContext& ctx, std::string& err) {
  if (!j.is_object()) {
    err = "expected an object of request flags";
    return false;
  }
  // Filled apart from `out`, which stays untouched if any key is refused.
  Params read;
  for (const auto& [key, value] : j.items()) {
    if (key == kStatisticNames) {
      if (!FieldCodec<std::vector<std::string>>::Read(value, read.PlayerStatisticNames, ctx, err)) {
        err = std::string(kStatisticNames) + ": " + err;
        return false;
      }
      continue;
    }
    bool known = false;
    for (const auto& [name, member] : kFlags) {
      if (key != name) continue;
      known = true;
      // No conversion is made: 1 or "true" is an error, not a set flag.
      if (!value.is_boolean()) {
        err = key + ": expected true or false";
        return false;
      }
      read.*member = value.get<bool>();
    }
    if (!known) {
      err = "unknown request flag '" + key + "'";
      return false;
    }
  }
  out = std::move(read);
  return true;
}

// Writes false flags as well, and only keys that Read accepts.
wr::Json wr::FieldCodec<Params>::Write(const Params& v) {
  Json j = Json::object();
  for (const auto& [name, member] : kFlags) j[name] = v.*member;
  j[kStatisticNames] = v.PlayerStatisticNames;
  return j;
}
