#pragma once
// A failed backend call: the title's error envelope, or a failure on our side of the wire (no
// connection, an answer that is not the envelope, not logged in).
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wr::backend {

// Error ids as the title sends them in "errorCode", plus the client-side ones (1 to 3). Ids not
// listed here are kept as they come (the enum holds any int).
enum class PlayFabErrorCode : int {
  Success = 0,
  Unknown = 1,
  ConnectionError = 2,  // no HTTP answer (offline, refused, time-out, TLS)
  JsonParseError = 3,   // the answer is not the expected JSON
  UnkownError = 500,    // sic, as the title names it
  InvalidParams = 1000,
  AccountNotFound = 1001,
  AccountBanned = 1002,
  InvalidTitleId = 1004,
  NameNotAvailable = 1058,
  NotAuthenticated = 1074,
  APINotEnabledForGameClientAccess = 1082,
  NotAuthorized = 1089,
  JavascriptException = 1099,
  InvalidSessionTicket = 1100,
  ServiceUnavailable = 1123,
  CloudScriptNotFound = 1136,
  APIClientRequestRateLimitExceeded = 1199,
  ProfaneDisplayName = 1234,
};

struct PlayFabError {
  std::string ApiEndpoint{};  // "/Client/LoginWithCustomID"
  int HttpCode = 0;           // the envelope's "code" (the HTTP status), 0 without an answer
  std::string HttpStatus{};   // "BadRequest", "Unauthorized", ...
  PlayFabErrorCode Error = PlayFabErrorCode::Unknown;  // "errorCode"
  std::string ErrorName{};                             // "error": "InvalidParams", "NameNotAvailable", ...
  std::string ErrorMessage{};
  std::map<std::string, std::vector<std::string>> ErrorDetails{};  // field -> messages
  std::optional<int> RetryAfterSeconds{};                          // throttling

  // "<endpoint>: <message>" followed by one "\n<field>: <message>" line per detail.
  std::string GenerateErrorReport() const;
};

}  // namespace wr::backend
