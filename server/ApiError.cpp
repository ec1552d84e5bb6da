/*
 * Turns an error name into a number and an HTTP status through one constant table, and builds the
 * JSON envelope from them. The constructor does the look-up once and stores the results in the
 * exception, so ToJson needs no further search of the table.
 */
#include "server/ApiError.h"

#include <array>

#include "platform/net/HttpStatus.h"

namespace wr::server {

namespace {
struct ErrorKind {
  std::string_view name;
  int code;
  int http;
};

// The HTTP status does not follow from the name: NotAuthorized answers 400, NotAuthorizedByTitle
// 404. The UnknownError row must stay, because the constructor falls back on it and reads it at
// once.
constexpr std::array kErrors{
    ErrorKind{"InvalidParams", 1000, 400},
    ErrorKind{"AccountNotFound", 1001, 400},
    ErrorKind{"InvalidTitleId", 1004, 400},
    ErrorKind{"UnknownError", 1039, 500},
    ErrorKind{"NameNotAvailable", 1058, 400},
    ErrorKind{"InsufficientFunds", 1059, 400},
    ErrorKind{"NotAuthenticated", 1074, 401},
    ErrorKind{"NotAuthorized", 1089, 400},
    ErrorKind{"InvalidSessionTicket", 1100, 401},
    ErrorKind{"ServiceUnavailable", 1123, 503},
    ErrorKind{"DownstreamServiceUnavailable", 1127, 503},
    ErrorKind{"ConcurrentEditError", 1133, 409},
    ErrorKind{"CloudScriptNotFound", 1136, 400},
    ErrorKind{"InvalidContentType", 1144, 400},
    ErrorKind{"ExpiredAuthToken", 1153, 401},
    ErrorKind{"NotAuthorizedByTitle", 1191, 404},
    ErrorKind{"StatisticNotFound", 1195, 400},
    ErrorKind{"StatisticVersionClosedForWrites", 1197, 400},
    ErrorKind{"StatisticVersionInvalid", 1198, 400},
    ErrorKind{"APIClientRequestRateLimitExceeded", 1199, 429},
    ErrorKind{"OverLimit", 1214, 400},
    ErrorKind{"DuplicateStatisticName", 1253, 400},
    ErrorKind{"LeaderboardVersionNotAvailable", 1277, 400},
};

// Exact, case-sensitive match; null when no row has the name.
const ErrorKind* FindKind(std::string_view name) {
  for (const ErrorKind& kind : kErrors) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}
}  // namespace

// The base class is initialised first, so the message is still whole when what() is composed.
// what() keeps the name as passed, even where name() becomes UnknownError.
ApiError::ApiError(std::string_view name, std::string message, nlohmann::json details)
    : std::runtime_error(std::string(name) + ": " + message),
      message_(std::move(message)),
      details_(std::move(details)) {
  const ErrorKind* kind = FindKind(name);
  if (!kind) kind = FindKind("UnknownError");
  name_ = std::string(kind->name);
  errorCode_ = kind->code;
  httpStatus_ = kind->http;
}

ApiError ApiError::InvalidParam(std::string_view field, const std::string& message) {
  // Field "CustomId" with "must not be empty" gives {"CustomId": ["must not be empty"]}.
  nlohmann::json details = nlohmann::json::object();
  details[std::string(field)] = nlohmann::json::array({message});
  return ApiError("InvalidParams", "Invalid input parameters", std::move(details));
}

nlohmann::json ApiError::ToJson() const {
  nlohmann::json out = {{"code", httpStatus_},
                        {"status", StatusText(httpStatus_)},
                        {"error", name_},
                        {"errorCode", errorCode_},
                        {"errorMessage", message_}};
  // Details are null by default, and the key is then left out rather than sent as null.
  if (!details_.is_null()) out["errorDetails"] = details_;
  return out;
}

bool ApiError::IsKnownName(std::string_view name) {
  return FindKind(name) != nullptr;
}

const char* ApiError::StatusText(int httpStatus) {
  const std::string_view name = net::HttpStatusName(httpStatus);
  // Every name in the table is a literal, so its data is NUL-terminated.
  return name.empty() ? "Error" : name.data();
}

}  // namespace wr::server
