/*
 * Reads the withdrawal answer into its record, each key on its own, with `data` kept as text.
 */
#include "game/online/ResponseDataWithdraw.h"

#include "platform/net/Json.h"

ResponseDataWithdraw ResponseDataWithdraw::FromJson(const nlohmann::json& answer) {
  ResponseDataWithdraw r;
  r.type = wr::net::GetString(answer, "type");
  r.success = wr::net::GetBool(answer, "success");
  r.data = wr::net::GetString(answer, "data");
  return r;
}
