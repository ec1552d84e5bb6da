#pragma once
// Scene data of the login's info request (which player data the login returns), for the online
// controller's `info` setting:
//   "info": {"GetUserVirtualCurrency": true, "GetUserAccountInfo": true, "GetPlayerProfile": true,
//            "PlayerStatisticNames": ["PlayerScore"]}
// Every flag of the request may be given; a flag left out is false. Unknown keys are load errors.
#include <string>

#include "platform/backend/PlayFabModels.h"
#include "platform/engine/ReflectionCodecs.h"

template <>
struct wr::FieldCodec<wr::backend::GetPlayerCombinedInfoRequestParams> {
  static bool Read(const Json& j, wr::backend::GetPlayerCombinedInfoRequestParams& out, LoadContext& ctx,
                   std::string& err);
  static Json Write(const wr::backend::GetPlayerCombinedInfoRequestParams& v);
  static void Remap(wr::backend::GetPlayerCombinedInfoRequestParams&, const CloneMap&) {}
};
