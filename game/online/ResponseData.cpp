/*
 * Fills the record key by key, so one unusable value does not spoil the others.
 */
#include "game/online/ResponseData.h"

#include "platform/net/Json.h"

ResponseData ResponseData::FromJson(const nlohmann::json& answer) {
  ResponseData r;
  r.type = wr::net::GetString(answer, "type");
  r.success = wr::net::GetBool(answer, "success");
  r.data = wr::net::GetString(answer, "data");
  return r;
}
