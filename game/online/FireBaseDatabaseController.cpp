/*
 * Sends the signed-in player's tag and email to a database address built from a root and the tag.
 * PostToDatabase gathers the user and the root, and RecordUrl checks the tag before it asks
 * IsAllowedRoot about the root. An empty address means refusal: the reason is logged and no
 * request goes out. The two checks are static and use no component state.
 */
#include "game/online/FireBaseDatabaseController.h"

#include <algorithm>
#include <cctype>

#include "game/online/User.h"
#include "game/online/ZBDLoginController.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "platform/net/Url.h"

using namespace wr;

namespace {
// std::tolower is undefined for negative values, which a plain char may hold, hence the cast to
// unsigned char.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

void FireBaseDatabaseController::Start() {
  instance = this;
}

// Scheme and host are compared in lower case because neither is case-sensitive in a URL.
bool FireBaseDatabaseController::IsAllowedRoot(const std::string& root) {
  const std::string lower = Lower(root);
  const bool https = lower.starts_with("https://");
  if (!https && !lower.starts_with("http://")) return false;
  const size_t hostStart = lower.find("://") + 3;
  const size_t end = lower.find_first_of("/?#", hostStart);
  const std::string authority =
      lower.substr(hostStart, end == std::string::npos ? std::string::npos : end - hostStart);
  if (authority.empty() || authority.find('@') != std::string::npos) return false;  // no user part
  if (std::any_of(root.begin(), root.end(),
                  [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); }))
    return false;
  if (https) return true;
  std::string host = authority;
  if (host.starts_with("[")) {
    // An IPv6 host contains colons itself, so it is cut after the bracket: "[::1]:8080" becomes
    // "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the empty host fails below.
    host = host.substr(0, host.find(']') + 1);
  } else if (const size_t colon = host.find(':'); colon != std::string::npos) {
    host = host.substr(0, colon);
  }
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 written as four decimal parts.
  if (!host.starts_with("127.")) return false;
  int parts = 0;
  size_t pos = 0;
  while (pos <= host.size()) {
    const size_t dot = host.find('.', pos);
    const std::string part = host.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
    // The length and digit tests must come before stoi, which throws on text without a number or
    // on one too large.
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit) ||
        std::stoi(part) > 255)
      return false;
    ++parts;
    if (dot == std::string::npos) break;
    pos = dot + 1;
  }
  return parts == 4;
}

std::string FireBaseDatabaseController::RecordUrl(const std::string& root, const std::string& gamerTag,
                                                  std::string& why) {
  if (gamerTag.empty()) {
    why = "there is no gamer tag";
    return "";
  }
  if (gamerTag.size() > kMaxTagBytes) {
    why = "the gamer tag is too long";
    return "";
  }
  if (!IsAllowedRoot(root)) {
    why = "the database address must be https (or http to this machine)";
    return "";
  }
  const size_t queryAt = root.find_first_of("?#");
  std::string base = root.substr(0, queryAt);
  // The base cannot be empty here, since IsAllowedRoot has required a scheme and a host.
  if (base.back() != '/') base += '/';
  return base + net::PercentEncode(gamerTag) + ".json" +
         (queryAt == std::string::npos ? "" : root.substr(queryAt));
}

void FireBaseDatabaseController::PostToDatabase() {
  ZBDLoginController* login = ZBDLoginController::instance.get();
  // Without a login controller the tag is empty, and RecordUrl then refuses the record.
  const User user{login ? login->zbdTag : "", login ? login->zbdEmail : ""};
  const std::string root = databaseUrl.empty() ? Config::GetString("services.databaseRoot") : databaseUrl;
  std::string why;
  const std::string url = RecordUrl(root, user.GamerTag, why);
  if (url.empty()) {
    Log::Warning("The player record was not posted: " + why);
    return;
  }
  net::Http().PutJson(url, net::DumpJson(user.ToJson()), {}, nullptr);
}

WR_COMPONENT(FireBaseDatabaseController, t) {
  t.field("databaseUrl", &FireBaseDatabaseController::databaseUrl);
  t.method("PostToDatabase", &FireBaseDatabaseController::PostToDatabase);
  t.instance([] { return FireBaseDatabaseController::instance.get(); });
}
