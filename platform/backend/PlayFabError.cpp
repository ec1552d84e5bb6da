/*
 * Builds the report text of a failed call, using the error name when the message is empty; a field
 * without messages adds no line.
 */
#include "platform/backend/PlayFabError.h"

namespace wr::backend {

std::string PlayFabError::GenerateErrorReport() const {
  std::string report;
  if (!ApiEndpoint.empty()) report = ApiEndpoint + ": ";
  report += ErrorMessage.empty() ? ErrorName : ErrorMessage;
  for (const auto& [field, messages] : ErrorDetails) {
    for (const std::string& message : messages) report += "\n" + field + ": " + message;
  }
  return report;
}

}  // namespace wr::backend
