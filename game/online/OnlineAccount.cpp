/*
 * Signs the device in to PlayFab and spreads the login's result over the online controller:
 * balances, display name, day check, standings and the title's own account. Login leads to
 * OnLoginSuccess, which runs the follow-up requests in order and schedules loginPexlaServer a
 * second later. The state lives in the controller, since an OnlineAccount holds just a reference
 * and may be a temporary. Callbacks of direct PlayFab calls therefore capture a Ref to the
 * controller and check it, as an answer can arrive after the controller is gone.
 */
#include "game/online/OnlineAccount.h"

#include <optional>
#include <utility>

#include "game/online/LoginResultListener.h"
#include "game/online/MyLeaderboardManager.h"
#include "game/online/OnlineWithdraw.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/PlayfabGameController_local.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/DeviceServices.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;
using online_local::SetActive;

namespace {
constexpr float kLoginRetrySeconds = 5.0f;
}  // namespace

void OnlineAccount::Login() {
  const std::string deviceId = device::Services().UniqueDeviceId();
  // The device id is the account's only credential.
  Log::RegisterSecret(deviceId);
  // CreateAccount makes the first login from a device open an account instead of failing. The info
  // parameters decide which balances come back in the payload that OnLoginSuccess reads.
  backend::LoginWithCustomIDRequest request{
      .CustomId = deviceId, .CreateAccount = true, .InfoRequestParameters = c_.info};
  Ref<PlayfabGameController> self = &c_;
  backend::PlayFab().LoginWithCustomID(
      request,
      [self](const backend::LoginResult& result) {
        if (PlayfabGameController* c = self.get()) OnlineAccount(*c).OnLoginSuccess(result);
      },
      [self](const backend::PlayFabError& error) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        // No message: the overlay stays and later calls fail with their own handlers. Without an
        // answer the login is tried again, so that what waits for it (bookings, the payment-service
        // link) can go on once the network is back.
        Log::Warning("Failed to log in to PlayFab. Error: " + error.GenerateErrorReport());
        // An error the service itself sent still counts as an answer; just a call that got no
        // reply is noted as unanswered and repeated after kLoginRetrySeconds. A refused login is
        // not scheduled again here.
        c->NoteAnswered(!PlayfabGameController::IsNoAnswer(error));
        if (PlayfabGameController::IsNoAnswer(error)) c->Invoke("Login", kLoginRetrySeconds);
      });
}

// Runs after a login that succeeded, including one reached through the retry, so its steps must
// bear being run more than once.
void OnlineAccount::OnLoginSuccess(const backend::LoginResult& result) {
  Log::Info("Successfully logged in to PlayFab.");
  c_.NoteAnswered(true);
  {
    // Without a payload this is null, and both balances keep their former values with a warning
    // for each.
    const auto* currencies =
        result.InfoResultPayload ? &result.InfoResultPayload->UserVirtualCurrency : nullptr;
    // Writes the field just when the currency code is present, so a missing code is not mistaken
    // for a balance of 0.
    const auto read = [currencies](const char* code, int& field) {
      if (currencies) {
        if (auto it = currencies->find(code); it != currencies->end()) {
          field = it->second;
          return;
        }
      }
      Log::Warning(std::string("The login returned no \"") + code +
                   "\" balance; the title must define it and the info request must ask for it");
    };
    read("PT", c_.Totalsats);
    read("SR", c_.satsRedeemed);
  }
  // The cast gives null when ReferralCode is unset or does not implement the listener, and the
  // step is then skipped.
  if (auto* listener = dynamic_cast<LoginResultListener*>(c_.ReferralCode.get()))
    listener->OnLoginCallback(result);
  GetPlayerProfile();
  SetActive(c_.loding_canva, false);
  c_.CheckHasDayPassed();
  if (c_.WannaUseLeaderboard) {
    if (MyLeaderboardManager* leaderboards = MyLeaderboardManager::instance.get())
      leaderboards->GetPlayerLeaderboardData();
    else
      Log::Warning("WannaUseLeaderboard is set but there is no tournament screen manager");
  }
  c_.Invoke("loginPexlaServer", 1.0f);
  // Read before LoggedIn is overwritten, so that a repeated login on this controller does not
  // raise loggedInEvent again.
  const bool first = !c_.LoggedIn;
  // Must be set before RetryPending, which returns at once while LoggedIn is false and would leave
  // a stored withdrawal unsent.
  c_.LoggedIn = true;
  OnlineWithdraw(c_).RetryPending();
  if (first) PlayfabGameController::loggedInEvent.Raise();
}

void OnlineAccount::GetPlayerProfile() {
  Ref<PlayfabGameController> self = &c_;
  backend::PlayFab().GetAccountInfo(
      {},
      [self](const backend::GetAccountInfoResult& result) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        std::optional<std::string> name;
        if (result.AccountInfo && result.AccountInfo->TitleInfo)
          name = result.AccountInfo->TitleInfo->DisplayName;
        Log::Info("Player display name: " + name.value_or(""));
        // A missing name and an empty one are treated alike: the player is asked for one. The
        // error handler below opens the same panel.
        if (!name || name->empty()) {
          SetActive(c->UserNamePanel, true);
        } else {
          PlayerPrefs::SetString(PlayfabGameController::kDisplayNameKey, *name);
        }
      },
      [self](const backend::PlayFabError& error) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        SetActive(c->UserNamePanel, true);
        Log::Warning("Failed to get player profile: " + error.GenerateErrorReport());
      });
}

void OnlineAccount::SetName() {
  if (InputField* field = c_.UserNameField.get()) SetPlayerDisplayName(field->text());
}

// Sends the name as given; a success closes the name panel and opens the referral panel, while a
// failure leaves the name panel open for another try.
void OnlineAccount::SetPlayerDisplayName(std::string displayName) {
  Ref<PlayfabGameController> self = &c_;
  backend::PlayFab().UpdateUserTitleDisplayName(
      {.DisplayName = std::move(displayName)},
      [self](const backend::UpdateUserTitleDisplayNameResult& result) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        Log::Info("Display name updated successfully");
        // The name kept is the one the service returned, not the typed one; an empty reply leaves
        // the stored name alone.
        if (!result.DisplayName.empty())
          PlayerPrefs::SetString(PlayfabGameController::kDisplayNameKey, result.DisplayName);
        SetActive(c->UserNamePanel, false);
        SetActive(c->ReferralPanel, true);
      },
      [self](const backend::PlayFabError& error) {
        PlayfabGameController* c = self.get();
        if (!c) return;
        // Taken or invalid, the player reads the same notice and may try again.
        if (Text* notice = c->UserNoticeText.get()) notice->text = "*Name is already exist.";
        Log::Warning("Failed to set display name: " + error.GenerateErrorReport());
      });
}

// Asks the title to create its own account and, once that succeeds, reads the Zorit balance. The
// order matters, as the read should find the account in place; the content of the createUser
// answer is not used.
void OnlineAccount::loginPexlaServer() {
  Log::Info("loginPexlaServer");
  c_.ExecuteFunction(
      "createUser", std::nullopt, false, [](PlayfabGameController& c, const json&) { c.GetZorit(); },
      [](PlayfabGameController&, const backend::PlayFabError& error) {
        Log::Warning("Failed to execute cloud script createUser. Error: " + error.GenerateErrorReport());
      });
}
