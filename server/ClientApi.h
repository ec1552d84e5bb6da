#pragma once
// The title's client REST calls (POST /Client/<name>). Each returns the answer's "data" object or
// throws ApiError; the caller wraps it in the envelope and runs it inside one transaction.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/ApiError.h"
#include "server/CallContext.h"
#include "server/SessionCache.h"

namespace wr::server::ClientApi {
// Whether /Client/<name> is served.
bool IsKnown(std::string_view name);
// Whether the call needs a session ticket (all but "LoginWithCustomID").
bool NeedsTicket(std::string_view name);

// The player id of a valid session ticket. Refuses a missing ticket (NotAuthenticated), an unknown one
// (InvalidSessionTicket) and an expired one (ExpiredAuthToken). With `sessions`, a ticket remembered
// there is answered without the store, and one found in the store is remembered.
std::string Authenticate(const CallContext& ctx, std::string_view ticket, SessionCache* sessions = nullptr);
// The player id of a ticket `sessions` remembers and that has not expired; empty otherwise (then
// Authenticate says why).
std::string RememberedSession(const SessionCache& sessions, std::string_view ticket);

// The data of an ExecuteCloudScript answer. With `thrown` the function result is null and "Error"
// holds a JavascriptException naming the refusal, as the backend reports a script that threw.
nlohmann::json ScriptAnswer(const std::string& name, nlohmann::json functionResult,
                            const std::vector<std::string>& logs, double seconds, const ApiError* thrown);

// Runs a known call for ctx.playerId (empty for the login).
nlohmann::json Call(std::string_view name, const CallContext& ctx, const nlohmann::json& body);
}  // namespace wr::server::ClientApi
