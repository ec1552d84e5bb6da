#pragma once
// A refused backend call, carried out of a handler as an exception and written as the backend's error
// envelope: {"code", "status", "error", "errorCode", "errorMessage", "errorDetails"}.
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wr::server {

class ApiError : public std::runtime_error {
 public:
  // `name` is one of the backend's error names (table in ApiError.cpp); its number and HTTP status come
  // from that table. An unknown name becomes "UnknownError".
  ApiError(std::string_view name, std::string message, nlohmann::json details = nullptr);

  // Bad or missing parameter: InvalidParams with errorDetails {field: [message]}.
  static ApiError InvalidParam(std::string_view field, const std::string& message);

  const std::string& name() const { return name_; }
  int errorCode() const { return errorCode_; }
  int httpStatus() const { return httpStatus_; }
  const std::string& message() const { return message_; }
  const nlohmann::json& details() const { return details_; }

  // The envelope as the wire carries it.
  nlohmann::json ToJson() const;

  // Whether `name` is in the table (the test controls accept only those).
  static bool IsKnownName(std::string_view name);
  // The backend's status text of an HTTP status ("BadRequest", "Unauthorized", ...).
  static const char* StatusText(int httpStatus);

 private:
  std::string name_;
  std::string message_;
  nlohmann::json details_;
  int errorCode_ = 0;
  int httpStatus_ = 400;
};

}  // namespace wr::server
