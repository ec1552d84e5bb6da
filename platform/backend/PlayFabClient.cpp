/*
 * Sends the title's client API calls as JSON POSTs and turns each answer into a typed result or a
 * PlayFabError. The public calls shape a body and hand it to Call, which wraps the handlers for
 * the watchers, resolves the address, checks the ticket and sends. The completion passes through
 * ReadEnvelope and detail::FromJson before a handler runs. Ticket, account id, address overrides
 * and watchers sit in one shared State without a lock, so the client belongs on the thread that
 * pumps the HTTP client. A login has to succeed before a call that needs the ticket; until then
 * such calls are refused unsent.
 */
#include "platform/backend/PlayFabClient.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/backend/CloudFunctions.h"
#include "platform/backend/PlayFabModels_local.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpStatus.h"
#include "platform/net/Json.h"
#include "platform/net/Url.h"

namespace wr::backend {

// Kept behind a shared pointer so that a completion can test whether the client still exists by
// locking a weak pointer, instead of holding the client itself.
struct PlayFabClient::State {
  // An override set to the empty string still counts as set: it hides the setting and leads to the
  // address built from the title id.
  std::optional<std::string> baseUrl;  // set at run time; otherwise the setting
  std::optional<std::string> titleId;
  std::string sessionTicket;
  std::string playFabId;
  std::vector<std::pair<int, CallWatcher>> watchers;
  int nextWatcher = 1;

  // Because the round runs over a copy, a watcher removed during it still hears this answer, and
  // one added during it hears only later ones.
  void Tell(const CallAnswer& answer) const {
    const auto snapshot = watchers;  // a watcher may add or remove watchers
    for (const auto& [id, watcher] : snapshot) watcher(answer);
  }
};

namespace {

using json = nlohmann::json;

// Reason names as the title writes "status"; a status outside the table is named by its number.
std::string StatusName(long code) {
  // A code of zero or less gives an empty name, so an error without an HTTP status shows none.
  const std::string_view name = net::HttpStatusName(code);
  if (!name.empty()) return std::string(name);
  return code > 0 ? std::to_string(code) : std::string();
}

PlayFabError LocalError(std::string endpoint, PlayFabErrorCode code, std::string name, std::string message) {
  PlayFabError e;
  e.ApiEndpoint = std::move(endpoint);
  e.Error = code;
  e.ErrorName = std::move(name);
  e.ErrorMessage = std::move(message);
  return e;
}

// An empty string is refused too. The lambda takes unsigned char because std::isalnum is undefined
// for negative values, which a plain char can hold for non-ASCII bytes.
bool IsAlphanumeric(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The address calls go to, or an error text.
struct Base {
  // Usable only while `error` is empty. `titleMissing` lets the caller report InvalidTitleId
  // rather than a bad address.
  std::string url;
  std::string error;
  bool titleMissing = false;
};

// Trailing slashes go first, since each endpoint begins with one. A base made only of slashes
// therefore ends up empty and takes the title-id address as well.
Base ResolveBase(std::string url, const std::string& titleId) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  if (url.empty()) {
    // The title id becomes a host name, so it must be nothing but letters and digits.
    if (!IsAlphanumeric(titleId))
      return {"", "The backend title id is not set (backend.titleId) or not valid", true};
    return {"https://" + titleId + ".playfabapi.com", ""};
  }
  // Judged on the host curl will connect to, not on the text: "http://localhost:80@other.host" goes to
  // other.host, so a user-info part is refused outright.
  if (std::string refusal = net::CheckOutboundUrl(url, "backend.baseUrl"); !refusal.empty())
    return {"", refusal};
  return {url, ""};
}

// Accepts a single string or an array of strings per field. Values of another kind are skipped,
// but the field keeps its entry with an empty list, so its name still reaches the report.
std::map<std::string, std::vector<std::string>> ReadDetails(const json& envelope) {
  std::map<std::string, std::vector<std::string>> details;
  const json* d = net::FindKey(envelope, "errorDetails");
  if (!d || !d->is_object()) return details;
  for (const auto& [field, value] : d->items()) {
    auto& messages = details[field];
    if (value.is_string()) messages.push_back(value.get<std::string>());
    if (value.is_array()) {
      for (const json& m : value) {
        if (m.is_string()) messages.push_back(m.get<std::string>());
      }
    }
  }
  return details;
}

// Turns one HTTP completion into the data object of a success envelope, or an error.
std::optional<json> ReadEnvelope(const std::string& endpoint, const net::HttpResponse& response,
                                 PlayFabError& error) {
  // Without a completed exchange there is no body to judge, so the transport's own error text is
  // passed on.
  if (response.transportError != net::TransportError::None) {
    error = LocalError(endpoint, PlayFabErrorCode::ConnectionError, "ConnectionError", response.error);
    return std::nullopt;
  }
  // Filled in before the body is parsed, so a malformed answer is still reported with its endpoint
  // and HTTP status. The caller relies on this too when a good envelope holds data it cannot read.
  error.ApiEndpoint = endpoint;
  error.HttpCode = static_cast<int>(response.status);
  error.HttpStatus = StatusName(response.status);
  std::optional<json> body = net::ParseJson(response.body);
  if (!body || !body->is_object()) {
    error.Error = PlayFabErrorCode::JsonParseError;
    error.ErrorName = "JsonParseError";
    error.ErrorMessage = "The answer (HTTP " + std::to_string(response.status) + ") is not a JSON object";
    return std::nullopt;
  }
  // "code" is required, while "errorCode" may be absent and then counts as 0. An "errorCode" that
  // is present but no 32-bit integer makes the whole answer malformed, rather than passing as "no
  // error".
  const std::optional<int32_t> code = net::FindInt(*body, "code");
  const json* errorCodeValue = net::FindKey(*body, "errorCode");
  int32_t errorCode = 0;
  bool errorCodeValid = true;
  if (errorCodeValue) {
    const std::optional<int32_t> value = net::ToInt32(*errorCodeValue);
    errorCodeValid = value.has_value();
    errorCode = value.value_or(0);
  }
  if (!code || !errorCodeValid) {
    error.Error = PlayFabErrorCode::JsonParseError;
    error.ErrorName = "JsonParseError";
    error.ErrorMessage = "The answer has no valid \"code\" or \"errorCode\"";
    return std::nullopt;
  }
  // One sign of failure is enough. A body with code 400 fails even under HTTP 200, and so does
  // code 200 with an "error" key.
  const bool failed = *code != 200 || errorCode != 0 || net::FindKey(*body, "error");
  if (failed) {
    // The envelope's code replaces the HTTP status stored above; the status name falls back to the
    // one for that code when the body gives none.
    error.HttpCode = *code;
    error.HttpStatus = net::GetString(*body, "status", StatusName(*code));
    // A missing errorCode becomes Unknown; one that is present is cast as it stands, including
    // numbers the enum does not name.
    error.Error = errorCodeValue ? static_cast<PlayFabErrorCode>(errorCode) : PlayFabErrorCode::Unknown;
    error.ErrorName = net::GetString(*body, "error");
    error.ErrorMessage = net::GetString(*body, "errorMessage");
    error.ErrorDetails = ReadDetails(*body);
    // Only handed to the caller: nothing here waits or sends the call again.
    error.RetryAfterSeconds = net::FindInt(*body, "retryAfterSeconds");
    return std::nullopt;
  }
  // A success must carry an object, even an empty one, because the result types are read from its
  // keys.
  const json* data = net::FindKey(*body, "data");
  if (!data || !data->is_object()) {
    error.Error = PlayFabErrorCode::JsonParseError;
    error.ErrorName = "JsonParseError";
    error.ErrorMessage = "The answer has no \"data\" object";
    return std::nullopt;
  }
  return std::move(*data);
}

using ErrorHandler = std::function<void(const PlayFabError&)>;

void Fail(const ErrorHandler& onError, const PlayFabError& error) {
  if (onError) {
    onError(error);
  } else {
    Log::Warning("Backend call failed: " + error.GenerateErrorReport());
  }
}

// A call refused before sending still answers through Pump, like every other outcome.
AsyncOperationPtr Refuse(net::HttpClient& http, PlayFabError error, ErrorHandler onError) {
  // The response is only a carrier to get through Complete; the handler ignores it and reports the
  // prepared error. It has to be built before the next statement moves `error` away.
  net::HttpResponse none = net::HttpResponse::Failed(net::TransportError::Offline, error.ErrorMessage);
  return http.Complete(std::move(none), [onError = std::move(onError), error = std::move(error)](
                                            const net::HttpResponse&) { Fail(onError, error); });
}

}  // namespace

PlayFabClient::PlayFabClient(net::HttpClient& http) : http_(http), state_(std::make_shared<State>()) {}

PlayFabClient::~PlayFabClient() = default;

void PlayFabClient::SetBaseUrl(std::string baseUrl) {
  state_->baseUrl = std::move(baseUrl);
}

void PlayFabClient::SetTitleId(std::string titleId) {
  state_->titleId = std::move(titleId);
}

std::string PlayFabClient::baseUrl() const {
  return state_->baseUrl ? *state_->baseUrl : Config::GetString("backend.baseUrl");
}

std::string PlayFabClient::titleId() const {
  return state_->titleId ? *state_->titleId : Config::GetString("backend.titleId");
}

// Judged by the ticket alone. A failed call does not clear it, so a ticket the title no longer
// accepts still counts as logged in here.
bool PlayFabClient::IsClientLoggedIn() const {
  return !state_->sessionTicket.empty();
}

std::string PlayFabClient::playFabId() const {
  return state_->playFabId;
}

// Address overrides and watchers stay. Requests already sent carry their own copy of the ticket.
void PlayFabClient::ForgetAllCredentials() {
  state_->sessionTicket.clear();
  state_->playFabId.clear();
}

// Ids start at 1 and count up without reuse, so a stale id cannot remove a later watcher; removing
// an unknown id does nothing.
int PlayFabClient::AddCallWatcher(CallWatcher watcher) {
  state_->watchers.emplace_back(state_->nextWatcher, std::move(watcher));
  return state_->nextWatcher++;
}

void PlayFabClient::RemoveCallWatcher(int id) {
  std::erase_if(state_->watchers, [id](const auto& entry) { return entry.first == id; });
}

// The handler runs even when the client is already gone, which matters for refused calls waiting
// for Pump; only the watchers need the state. Code that refuses a call before reaching Call must
// wrap its handler with this, or the watchers would miss the failure.
PlayFabClient::ErrorCallback PlayFabClient::TellingFailure(std::string name, ErrorCallback onError) const {
  std::weak_ptr<State> watched = state_;
  return [watched, name = std::move(name), onError = std::move(onError)](const PlayFabError& error) {
    Fail(onError, error);
    if (const auto state = watched.lock()) state->Tell({name, false});
  };
}

// The handlers are wrapped first, so every later exit, refusals included, also reaches the
// watchers. Then come the address, the ticket check and the request. Address and title id are read
// anew on each call, so a changed setting applies from the next one.
template <typename Result>
AsyncOperationPtr PlayFabClient::Call(const char* api, nlohmann::ordered_json body, bool needsTicket,
                                      bool safeToRepeat, ResultCallback<Result> onSuccess,
                                      ErrorCallback onError, std::string name) {
  std::string endpoint = std::string("/Client/") + api;
  // Watchers hear of the call after its handler, so what they look at already shows the answer.
  {
    if (name.empty()) name = api;
    std::weak_ptr<State> watched = state_;
    onSuccess = [watched, name, onSuccess = std::move(onSuccess)](const Result& result) {
      if (onSuccess) onSuccess(result);
      bool succeeded = true;
      // A script that threw still arrives as a successful API call: onSuccess runs with
      // result.Error set, while the watchers are told it failed.
      if constexpr (std::is_same_v<Result, ExecuteCloudScriptResult>) succeeded = !result.Error;
      if (const auto state = watched.lock()) state->Tell({name, succeeded});
    };
    onError = TellingFailure(name, std::move(onError));
  }
  const Base base = ResolveBase(baseUrl(), titleId());
  if (!base.error.empty()) {
    return base.titleMissing
               ? Refuse(http_,
                        LocalError(endpoint, PlayFabErrorCode::InvalidTitleId, "InvalidTitleId", base.error),
                        std::move(onError))
               : Refuse(http_, LocalError(endpoint, PlayFabErrorCode::Unknown, "InvalidBaseUrl", base.error),
                        std::move(onError));
  }
  // Checked here so that a call without a login costs no round trip. The login itself passes
  // needsTicket as false.
  if (needsTicket && state_->sessionTicket.empty()) {
    return Refuse(http_,
                  LocalError(endpoint, PlayFabErrorCode::NotAuthenticated, "NotAuthenticated",
                             "Must be logged in to call this method"),
                  std::move(onError));
  }

  net::HttpRequest request;
  request.method = net::HttpMethod::Post;
  request.url = base.url + endpoint;
  request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
  request.body = net::DumpJson(body);
  // The ticket travels in a custom header, which curl would hand on to whatever host a redirect names.
  request.followRedirects = false;
  request.safeToRepeat = safeToRepeat;
  // The ticket is copied at send time, so a later login or ForgetAllCredentials does not alter
  // this request.
  if (needsTicket) request.headers.emplace_back("X-Authorization", state_->sessionTicket);

  std::weak_ptr<State> weakState = state_;
  return http_.Send(std::move(request),
                    [weakState, endpoint, onSuccess, onError](const net::HttpResponse& response) {
                      // The strong reference lasts until the handler returns, so a handler may
                      // destroy the client without the state vanishing under this lambda. If the
                      // client went earlier, neither the handlers nor the watchers hear anything.
                      const std::shared_ptr<State> state = weakState.lock();
                      if (!state) return;
                      PlayFabError error;
                      const std::optional<json> data = ReadEnvelope(endpoint, response, error);
                      if (!data) return Fail(onError, error);
                      Result result{};
                      // FromJson returns an empty text on success and otherwise says what is
                      // wrong; the partly filled result is then dropped. `error` already holds the
                      // endpoint and HTTP status from ReadEnvelope.
                      if (std::string fault = detail::FromJson(*data, result); !fault.empty()) {
                        error.Error = PlayFabErrorCode::JsonParseError;
                        error.ErrorName = "JsonParseError";
                        error.ErrorMessage = "Malformed answer: " + fault;
                        return Fail(onError, error);
                      }
                      // The ticket is stored before onSuccess runs, so the login handler can start
                      // calls that need it straight away. The entity token is registered as a
                      // secret but not kept in the state.
                      if constexpr (std::is_same_v<Result, LoginResult>) {
                        // Registered before anyone sees the result, so no later line can show them.
                        Log::RegisterSecret(result.SessionTicket);
                        if (result.EntityToken) Log::RegisterSecret(result.EntityToken->EntityToken);
                        state->sessionTicket = result.SessionTicket;
                        state->playFabId = result.PlayFabId;
                      }
                      if (onSuccess) onSuccess(result);
                    });
}

AsyncOperationPtr PlayFabClient::LoginWithCustomID(const LoginWithCustomIDRequest& request,
                                                   ResultCallback<LoginResult> onSuccess,
                                                   ErrorCallback onError) {
  // A title id in the request wins over the configured one, but only for the body: Call still
  // takes the host from baseUrl() and titleId().
  const std::string title = request.TitleId.empty() ? titleId() : request.TitleId;
  if (title.empty()) {
    return Refuse(http_,
                  LocalError("/Client/LoginWithCustomID", PlayFabErrorCode::InvalidTitleId, "InvalidTitleId",
                             "The backend title id is not set (backend.titleId)"),
                  TellingFailure("LoginWithCustomID", std::move(onError)));
  }
  return Call<LoginResult>("LoginWithCustomID", detail::ToJson(request, title), false, false,
                           std::move(onSuccess), std::move(onError));
}

AsyncOperationPtr PlayFabClient::GetAccountInfo(const GetAccountInfoRequest& request,
                                                ResultCallback<GetAccountInfoResult> onSuccess,
                                                ErrorCallback onError) {
  return Call<GetAccountInfoResult>("GetAccountInfo", detail::ToJson(request), true, true,
                                    std::move(onSuccess), std::move(onError));
}

AsyncOperationPtr PlayFabClient::UpdateUserTitleDisplayName(
    const UpdateUserTitleDisplayNameRequest& request,
    ResultCallback<UpdateUserTitleDisplayNameResult> onSuccess, ErrorCallback onError) {
  // Changes the account and carries no call id, hence safeToRepeat is false.
  return Call<UpdateUserTitleDisplayNameResult>("UpdateUserTitleDisplayName", detail::ToJson(request), true,
                                                false, std::move(onSuccess), std::move(onError));
}

AsyncOperationPtr PlayFabClient::ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                                                    ResultCallback<ExecuteCloudScriptResult> onSuccess,
                                                    ErrorCallback onError) {
  // Only the title's own functions are sent; a name outside its table is a fault of the caller.
  const CloudFunction* row = FindCloudFunction(request.FunctionName);
  if (!row) {
    return Refuse(
        http_,
        LocalError("/Client/ExecuteCloudScript", PlayFabErrorCode::CloudScriptNotFound, "CloudScriptNotFound",
                   "The title has no cloud script function named " + request.FunctionName),
        TellingFailure(request.FunctionName, std::move(onError)));
  }
  // Balances change only through the writing functions; each such call goes with an id the title applies
  // once. A read needs none.
  ExecuteCloudScriptRequest withId = request;
  // An id supplied by the caller is kept, so a caller that sends the same write again can reuse
  // its id and have it applied once. The request is copied because it arrives const.
  if (withId.CallId.empty() && row->access == CloudAccess::Write) withId.CallId = crypto::SecureRandomHex(16);
  nlohmann::ordered_json body = detail::ToJson(withId);
  // Judged on the finished body, so the call is marked repeatable only if the id is really in what
  // is sent; a read without an id goes unmarked. This must be worked out before `body` is moved
  // into Call.
  const bool carriesId = body.contains("FunctionParameter") && body["FunctionParameter"].contains("callId");
  // Passing the function name makes watchers hear "getPoints" and the like instead of
  // "ExecuteCloudScript".
  return Call<ExecuteCloudScriptResult>("ExecuteCloudScript", std::move(body), true, carriesId,
                                        std::move(onSuccess), std::move(onError), request.FunctionName);
}

AsyncOperationPtr PlayFabClient::UpdatePlayerStatistics(
    const UpdatePlayerStatisticsRequest& request, ResultCallback<UpdatePlayerStatisticsResult> onSuccess,
    ErrorCallback onError) {
  // Sent as not repeatable: this write has no call id by which a second copy could be recognised.
  return Call<UpdatePlayerStatisticsResult>("UpdatePlayerStatistics", detail::ToJson(request), true, false,
                                            std::move(onSuccess), std::move(onError));
}

AsyncOperationPtr PlayFabClient::GetLeaderboard(const GetLeaderboardRequest& request,
                                                ResultCallback<GetLeaderboardResult> onSuccess,
                                                ErrorCallback onError) {
  return Call<GetLeaderboardResult>("GetLeaderboard", detail::ToJson(request), true, true,
                                    std::move(onSuccess), std::move(onError));
}

AsyncOperationPtr PlayFabClient::GetLeaderboardAroundPlayer(
    const GetLeaderboardAroundPlayerRequest& request,
    ResultCallback<GetLeaderboardAroundPlayerResult> onSuccess, ErrorCallback onError) {
  return Call<GetLeaderboardAroundPlayerResult>("GetLeaderboardAroundPlayer", detail::ToJson(request), true,
                                                true, std::move(onSuccess), std::move(onError));
}

AsyncOperationPtr PlayFabClient::GetUserInventory(const GetUserInventoryRequest& request,
                                                  ResultCallback<GetUserInventoryResult> onSuccess,
                                                  ErrorCallback onError) {
  return Call<GetUserInventoryResult>("GetUserInventory", detail::ToJson(request), true, true,
                                      std::move(onSuccess), std::move(onError));
}

// Built on first use, which is also when net::Http() is first asked for here; C++ guarantees that
// this happens once. Every caller shares the same login and watchers.
PlayFabClient& PlayFab() {
  static PlayFabClient client(net::Http());
  return client;
}

}  // namespace wr::backend
