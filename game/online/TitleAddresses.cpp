/*
 * Derives the service settings from one base address and remembers its own writes, so that a value
 * from elsewhere survives.
 */
#include "game/online/TitleAddresses.h"

#include <map>

#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"

namespace TitleAddresses {

void SetDefault(const char* key, const std::string& value) {
  static std::map<std::string, std::string> ours;
  const std::string current = wr::Config::GetString(key);
  auto it = ours.find(key);
  // Replaces an empty setting or one still equal to our last write. A value that differs from that
  // write counts as foreign and stays.
  if (!current.empty() && (it == ours.end() || it->second != current)) return;
  wr::Config::Set(key, value);
  ours[key] = value;
}

void PointAt(const std::string& base) {
  wr::backend::PlayFab().SetBaseUrl(base);
  SetDefault("services.worldTimeUrl", base + "/api/ip");
  SetDefault("services.timeManagerUrl", base + "/timemanager.php");
  SetDefault("services.connectivityUrl", base + "/generate_204");
  SetDefault("services.databaseRoot", base + "/db/");
  SetDefault("services.zbdBaseUrl", base + "/");
}

}  // namespace TitleAddresses
