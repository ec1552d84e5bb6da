/*
 * Reads the balance answer and reports separately whether its number was usable.
 */
#include "game/online/ResponseGetZorit.h"

#include <cmath>

#include "platform/net/Json.h"

ResponseGetZorit ResponseGetZorit::FromJson(const nlohmann::json& answer, bool* hasData) {
  ResponseGetZorit r;
  r.type = wr::net::GetString(answer, "type");
  r.success = wr::net::GetBool(answer, "success");
  const auto number = wr::net::FindNumber(answer, "data");
  // The narrowed float is what gets tested, so 1e300 counts as unusable.
  const bool usable = number && std::isfinite(static_cast<float>(*number));
  if (usable) r.data = static_cast<float>(*number);
  if (hasData) *hasData = usable;
  return r;
}
