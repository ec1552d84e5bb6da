#pragma once
// The reason names of the HTTP statuses the title speaks, as its answers write them in "status"
// ("BadRequest", not "Bad Request"). One table for the client, which names a status an answer left
// out, and the title server, which writes them.
#include <string_view>

namespace wr::net {

// Empty for a status outside the table.
constexpr std::string_view HttpStatusName(long code) {
  switch (code) {
    case 200:
      return "OK";
    case 204:
      return "NoContent";
    case 400:
      return "BadRequest";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "NotFound";
    case 405:
      return "MethodNotAllowed";
    case 408:
      return "RequestTimeout";
    case 409:
      return "Conflict";
    case 413:
      return "RequestEntityTooLarge";
    case 415:
      return "UnsupportedMediaType";
    case 429:
      return "TooManyRequests";
    case 500:
      return "InternalServerError";
    case 502:
      return "BadGateway";
    case 503:
      return "ServiceUnavailable";
    case 504:
      return "GatewayTimeout";
    default:
      return "";
  }
}

}  // namespace wr::net
