// Answer records of the backend title: any "data" object must read into a result or give a reason,
// and every JSON number conversion must stay defined.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/backend/PlayFabModels_local.h"
#include "platform/base/Log.h"
#include "platform/net/Json.h"

namespace {

template <class Result>
void Read(const nlohmann::json& data) {
  Result result{};
  const std::string reason = wr::backend::detail::FromJson(data, result);
  (void)reason;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wr::Log::SetConsole(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the record, the rest is the answer's text.
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::optional<nlohmann::json> body = wr::net::ParseJson(text);
  if (!body) return 0;
  using namespace wr::backend;
  switch (data[0] % 8) {
    case 0:
      Read<LoginResult>(*body);
      break;
    case 1:
      Read<GetAccountInfoResult>(*body);
      break;
    case 2:
      Read<UpdateUserTitleDisplayNameResult>(*body);
      break;
    case 3:
      Read<ExecuteCloudScriptResult>(*body);
      break;
    case 4:
      Read<UpdatePlayerStatisticsResult>(*body);
      break;
    case 5:
      Read<GetLeaderboardResult>(*body);
      break;
    case 6:
      Read<GetLeaderboardAroundPlayerResult>(*body);
      break;
    default:
      Read<GetUserInventoryResult>(*body);
      break;
  }
  // The field readers the game uses on cloud-script records.
  if (body->is_object()) {
    for (const auto& [key, value] : body->items()) {
      (void)wr::net::ToInt32(value);
      (void)wr::net::ToInt64(value);
      (void)key;
    }
  }
  return 0;
}
