#pragma once
// Requests and results of the title's client calls, with the title's own field names. Results hold
// what the game reads; a field the title marks optional is std::optional or empty when absent.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backend/PlayFabInfoRequest.h"

namespace wr::backend {

// Date-times of the title are UTC; kept to the millisecond.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// ---- Shared pieces

struct UserTitleInfo {
  std::optional<std::string> DisplayName{};  // absent until one has been set
  std::string Origination{};
  std::optional<DateTime> Created{};
  std::optional<DateTime> LastLogin{};
  std::optional<DateTime> FirstLogin{};
  bool isBanned = false;
  std::string AvatarUrl{};
};

struct UserAccountInfo {
  std::string PlayFabId{};
  std::optional<DateTime> Created{};
  std::string Username{};
  std::optional<UserTitleInfo> TitleInfo{};
  std::string CustomId{};  // CustomIdInfo.CustomId
};

struct PlayerProfileModel {
  std::string PlayerId{};
  std::optional<std::string> DisplayName{};
  std::string TitleId{};
  std::string AvatarUrl{};
  std::optional<DateTime> Created{};
  std::optional<DateTime> LastLogin{};
};

struct StatisticValue {
  std::string StatisticName{};
  int32_t Value = 0;
  uint32_t Version = 0;
};

struct ItemInstance {
  std::string ItemId{};
  std::string ItemInstanceId{};
  std::string ItemClass{};
  std::string CatalogVersion{};
  std::string DisplayName{};
  std::optional<DateTime> PurchaseDate{};
  std::optional<DateTime> Expiration{};
  std::optional<int32_t> RemainingUses{};
  std::string UnitCurrency{};
  uint32_t UnitPrice = 0;
  std::map<std::string, std::string> CustomData{};
};

struct EntityKey {
  std::string Id{};
  std::string Type{};
};

struct EntityTokenResponse {
  std::string EntityToken{};
  std::optional<DateTime> TokenExpiration{};
  std::optional<EntityKey> Entity{};
};

struct GetPlayerCombinedInfoResultPayload {
  std::optional<UserAccountInfo> AccountInfo{};
  std::map<std::string, int32_t> UserVirtualCurrency{};  // "PT" -> points, "SR" -> sats redeemed today
  std::vector<ItemInstance> UserInventory{};
  std::optional<PlayerProfileModel> PlayerProfile{};
  std::vector<StatisticValue> PlayerStatistics{};
  std::map<std::string, std::string> TitleData{};
};

// ---- Calls

struct LoginWithCustomIDRequest {
  std::string CustomId{};
  bool CreateAccount = false;
  std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters{};
  // The client's configured title id is sent when this is empty.
  std::string TitleId{};
};

struct LoginResult {
  std::string PlayFabId{};
  std::string SessionTicket{};
  bool NewlyCreated = false;
  std::optional<DateTime> LastLoginTime{};
  std::optional<EntityTokenResponse> EntityToken{};
  std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload{};
};

struct GetAccountInfoRequest {
  std::string PlayFabId{};  // empty: the logged-in player
  std::string Username{};
  std::string Email{};
  std::string TitleDisplayName{};
};

struct GetAccountInfoResult {
  std::optional<UserAccountInfo> AccountInfo{};
};

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName{};  // 3 to 25 characters, the title checks
};

struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName{};
};

struct ExecuteCloudScriptRequest {
  std::string FunctionName{};
  // Sent as "FunctionParameter" with its keys in the order they were put in.
  std::optional<nlohmann::ordered_json> FunctionParameter{};
  std::optional<bool> GeneratePlayStreamEvent{};
  std::string RevisionSelection{};  // "Live", "Latest", "Specific"; empty: not sent
  std::optional<int32_t> SpecificRevision{};
  // Put into the parameter object as "callId": the title applies a call with a given id once and answers
  // a repeat with the first result. Empty: the client makes a fresh one. A caller that tries the same
  // call again after a lost answer passes the id of the first try.
  std::string CallId{};
};

struct LogStatement {
  std::string Level{};  // "Debug", "Info", "Error"
  std::string Message{};
  nlohmann::json Data{};  // null when absent
};

struct ScriptExecutionError {
  std::string Error{};  // "JavascriptException", "CloudScriptNotFound", ...
  std::string Message{};
  std::string StackTrace{};
};

// A script that threw is still a successful call: its error is in Error and FunctionResult is null.
struct ExecuteCloudScriptResult {
  std::string FunctionName{};
  int32_t Revision = 0;
  nlohmann::json FunctionResult;  // null when the script returned nothing
  bool FunctionResultTooLarge = false;
  std::vector<LogStatement> Logs{};
  bool LogsTooLarge = false;
  double ExecutionTimeSeconds = 0;
  double ProcessorTimeSeconds = 0;
  uint32_t MemoryConsumedBytes = 0;
  int32_t APIRequestsIssued = 0;
  int32_t HttpRequestsIssued = 0;
  std::optional<ScriptExecutionError> Error{};
};

struct StatisticUpdate {
  std::string StatisticName{};
  int32_t Value = 0;
  std::optional<uint32_t> Version{};
};

struct UpdatePlayerStatisticsRequest {
  std::vector<StatisticUpdate> Statistics{};
};

struct UpdatePlayerStatisticsResult {};

struct GetLeaderboardRequest {
  std::string StatisticName{};
  int32_t StartPosition = 0;                 // 0 is the top
  std::optional<int32_t> MaxResultsCount{};  // title default 10, at most 100
  std::optional<PlayerProfileViewConstraints> ProfileConstraints{};
  std::optional<int32_t> Version{};
};

struct GetLeaderboardAroundPlayerRequest {
  std::string StatisticName{};
  std::optional<int32_t> MaxResultsCount{};
  std::string PlayFabId{};  // empty: centre on the logged-in player
  std::optional<PlayerProfileViewConstraints> ProfileConstraints{};
  std::optional<int32_t> Version{};
};

struct PlayerLeaderboardEntry {
  std::string PlayFabId{};
  std::optional<std::string> DisplayName{};
  int32_t StatValue = 0;
  int32_t Position = 0;  // 0-based
  std::optional<PlayerProfileModel> Profile{};
};

struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard{};
  int32_t Version = 0;
  std::optional<DateTime> NextReset{};  // absent for a statistic that never resets
};

struct GetLeaderboardAroundPlayerResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard{};
  int32_t Version = 0;
  std::optional<DateTime> NextReset{};
};

struct GetUserInventoryRequest {};

struct GetUserInventoryResult {
  std::vector<ItemInstance> Inventory{};
  std::map<std::string, int32_t> VirtualCurrency{};
};

}  // namespace wr::backend
