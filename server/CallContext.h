#pragma once
// What a backend call's handler works with: the open store, the settings, the server time of the call
// and the calling player (empty for the login).
#include <cstdint>
#include <string>

#include "server/TitleDatabase.h"
#include "server/TitleServerOptions.h"

namespace wr::server {

struct CallContext {
  TitleDatabase& db;
  const TitleServerOptions& options;
  int64_t now = 0;  // server clock, whole seconds since 1970-01-01 00:00 UTC
  std::string playerId;
  std::string callId;  // the cloud-script call's id ("callId"), empty when it has none
};

}  // namespace wr::server
