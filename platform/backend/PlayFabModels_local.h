#pragma once
// Wire forms of the models: request bodies out, result records in. Used by PlayFabClient only.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/backend/PlayFabModels.h"

namespace wr::backend::detail {

nlohmann::ordered_json ToJson(const LoginWithCustomIDRequest& request, const std::string& titleId);
nlohmann::ordered_json ToJson(const GetAccountInfoRequest& request);
nlohmann::ordered_json ToJson(const UpdateUserTitleDisplayNameRequest& request);
nlohmann::ordered_json ToJson(const ExecuteCloudScriptRequest& request);
nlohmann::ordered_json ToJson(const UpdatePlayerStatisticsRequest& request);
nlohmann::ordered_json ToJson(const GetLeaderboardRequest& request);
nlohmann::ordered_json ToJson(const GetLeaderboardAroundPlayerRequest& request);
nlohmann::ordered_json ToJson(const GetUserInventoryRequest& request);

// Each reads the envelope's "data" object. The result is empty on success, otherwise it names the
// first field that is missing (and required) or has the wrong kind: "data.Leaderboard[2].StatValue is
// not an integer".
std::string FromJson(const nlohmann::json& data, LoginResult& out);
std::string FromJson(const nlohmann::json& data, GetAccountInfoResult& out);
std::string FromJson(const nlohmann::json& data, UpdateUserTitleDisplayNameResult& out);
std::string FromJson(const nlohmann::json& data, ExecuteCloudScriptResult& out);
std::string FromJson(const nlohmann::json& data, UpdatePlayerStatisticsResult& out);
std::string FromJson(const nlohmann::json& data, GetLeaderboardResult& out);
std::string FromJson(const nlohmann::json& data, GetLeaderboardAroundPlayerResult& out);
std::string FromJson(const nlohmann::json& data, GetUserInventoryResult& out);

}  // namespace wr::backend::detail
