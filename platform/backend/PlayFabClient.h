#pragma once
// Client of the backend title's REST interface: every call is a POST of a JSON body to
// <base>/Client/<Call>, answered by the envelope {"code","status","data"} or the error envelope
// {"code","status","error","errorCode","errorMessage","errorDetails"}. The body decides success, never
// the HTTP status alone.
//
// Each call takes one success and one failure handler; exactly one of them runs, once, inside the
// HTTP client's Pump() on the main thread. Answers with missing required keys or values of the wrong
// kind arrive as a failure (JsonParseError) that names the field. Without a failure handler the
// error report is logged as a warning.
//
// The session ticket from the login is kept in memory only, sent as X-Authorization, and registered
// with the log as a secret, so no log line can carry it.
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/PlayFabError.h"
#include "platform/backend/PlayFabModels.h"
#include "platform/base/AsyncOperation.h"

namespace wr::net {
class HttpClient;
}

namespace wr::backend {

class PlayFabClient {
 public:
  template <typename Result>
  using ResultCallback = std::function<void(const Result&)>;
  using ErrorCallback = std::function<void(const PlayFabError&)>;

  explicit PlayFabClient(net::HttpClient& http);
  ~PlayFabClient();
  PlayFabClient(const PlayFabClient&) = delete;
  PlayFabClient& operator=(const PlayFabClient&) = delete;

  // Where calls go. Until set here, the settings "backend.baseUrl" and "backend.titleId" are read at
  // each call. An empty base address means "https://<titleId>.playfabapi.com". Plain http is
  // accepted only for this machine (127.0.0.1, localhost, [::1]): the ticket must not cross a
  // network in the clear.
  void SetBaseUrl(std::string baseUrl);
  void SetTitleId(std::string titleId);
  std::string baseUrl() const;  // as configured, before the title-id default
  std::string titleId() const;

  bool IsClientLoggedIn() const;
  // The logged-in account's id, empty before a login.
  std::string playFabId() const;
  void ForgetAllCredentials();

  // Watches the calls: once a call's handler has run, each watcher hears the call's name
  // ("LoginWithCustomID"; for a cloud script its function, "getPoints") and whether it succeeded (a cloud
  // script that threw on the title did not; nor did a call refused before it was sent). The id removes
  // the watcher again.
  struct CallAnswer {
    std::string call;
    bool succeeded = false;
  };
  using CallWatcher = std::function<void(const CallAnswer&)>;
  int AddCallWatcher(CallWatcher watcher);
  void RemoveCallWatcher(int id);

  AsyncOperationPtr LoginWithCustomID(const LoginWithCustomIDRequest& request,
                                      ResultCallback<LoginResult> onSuccess, ErrorCallback onError);
  AsyncOperationPtr GetAccountInfo(const GetAccountInfoRequest& request,
                                   ResultCallback<GetAccountInfoResult> onSuccess, ErrorCallback onError);
  AsyncOperationPtr UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                               ResultCallback<UpdateUserTitleDisplayNameResult> onSuccess,
                                               ErrorCallback onError);
  AsyncOperationPtr ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                                       ResultCallback<ExecuteCloudScriptResult> onSuccess,
                                       ErrorCallback onError);
  AsyncOperationPtr UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                           ResultCallback<UpdatePlayerStatisticsResult> onSuccess,
                                           ErrorCallback onError);
  AsyncOperationPtr GetLeaderboard(const GetLeaderboardRequest& request,
                                   ResultCallback<GetLeaderboardResult> onSuccess, ErrorCallback onError);
  AsyncOperationPtr GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                               ResultCallback<GetLeaderboardAroundPlayerResult> onSuccess,
                                               ErrorCallback onError);
  AsyncOperationPtr GetUserInventory(const GetUserInventoryRequest& request,
                                     ResultCallback<GetUserInventoryResult> onSuccess, ErrorCallback onError);

 private:
  struct State;
  // `onError`, followed by telling the watchers that `name` failed.
  ErrorCallback TellingFailure(std::string name, ErrorCallback onError) const;
  template <typename Result>
  // `safeToRepeat`: the call changes nothing, or carries a call id the title applies once, so a copy
  // that curl resends on a fresh connection does no harm. `name` is what watchers hear; empty: the API.
  AsyncOperationPtr Call(const char* api, nlohmann::ordered_json body, bool needsTicket, bool safeToRepeat,
                         ResultCallback<Result> onSuccess, ErrorCallback onError, std::string name = {});

  net::HttpClient& http_;
  std::shared_ptr<State> state_;  // completions hold it weakly, so a gone client drops its answers
};

// The process-wide client on net::Http().
PlayFabClient& PlayFab();

}  // namespace wr::backend
