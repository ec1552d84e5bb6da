#pragma once
// The title's cloud-script functions, run server-side for the calling player. A function either
// answers with a record {"type", "success", "data"} (success false is a refusal the game shows or
// acts on) or throws ApiError, which the game's failure handler receives: bad parameters
// (InvalidParams), a spend beyond the balance of a booking call (InsufficientFunds), a grant past the
// day's bound (OverLimit), a refused authorisation-code exchange (NotAuthorized), an unknown function
// (CloudScriptNotFound).
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/CallContext.h"
#include "server/TitleServerOptions.h"

namespace wr::server::CloudScripts {

struct Result {
  nlohmann::json value;           // the FunctionResult
  std::vector<std::string> logs;  // the function's log lines ("Logs", level Info)
};

// Whether the title serves `name`: a row of the function table (platform/backend/CloudFunctions.h) with a
// handler here.
bool IsKnown(std::string_view name);
// The names of the handlers here, row or not (the function table's check compares both ways).
std::vector<std::string_view> HandlerNames();

// The wheel piece a uniform draw in [0, sum of weights) lands on: pieces take consecutive ranges of
// the draw as wide as their weights (a draw beyond the sum wraps). -1 when no piece has a weight.
int PickWheelPiece(const std::vector<WheelPiece>& pieces, uint64_t draw);
// The piece 64 random bits win by the wheel's rule: without controlled results each piece equally often,
// with them in proportion to the weights (PickWheelPiece). -1 when nothing can be won.
int DrawWheelPiece(const std::vector<WheelPiece>& pieces, bool controlResultReward, uint64_t bits);

// Runs `name` with its FunctionParameter (null when none was sent).
Result Execute(std::string_view name, const CallContext& ctx, const nlohmann::json& parameter);

}  // namespace wr::server::CloudScripts
