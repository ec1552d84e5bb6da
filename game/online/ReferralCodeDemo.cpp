/*
 * Once a login arrives, this code shows the account id as the player's code, fetches the inventory
 * and lets a badge search decide whether the redeem box appears. Redeeming sends the typed code to
 * a cloud script and, on success, adds a badge entry to the local inventory, so the box closes
 * without a second fetch. The search reads only the stored inventory, so that list has to be
 * filled before the search runs. Backend answers arrive later through callbacks, which check that
 * the component still exists before touching it.
 */
#include "game/online/ReferralCodeDemo.h"

#include "game/online/PlayfabGameController.h"
#include "game/online/ShareManager.h"
#include "game/online/Toast.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/backend/PlayFabError.h"
#include "platform/base/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"
#include "platform/net/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// A field of the answer as text: a string as it is, anything else (an object of details) as JSON.
std::string TextOf(const json& answer, const char* key) {
  // A non-object answer, an absent key and a JSON null all come back as an empty string, which
  // callers show as a blank message.
  if (!answer.is_object()) return {};
  auto it = answer.find(key);
  if (it == answer.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : net::DumpJson(*it);
}
}  // namespace

void ReferralCodeDemo::Start() {
  // The box stays hidden and the button dead until an inventory answer reaches UnlockUI.
  LockUI();
}

void ReferralCodeDemo::OnLoginCallback(const backend::LoginResult& result) {
  Log::Info("Login Successful. Welcome Player:" + result.PlayFabId + "!");
  Log::Info("Your friend referral code is: " + result.PlayFabId);
  if (Text* t = myReferralCode.get()) t->text = result.PlayFabId;
  referralCode = result.PlayFabId;
  // RedeemReferralCode refuses to send until this is set; nothing in this class clears it again.
  loggedIn_ = true;
  GetInventory();
}

void ReferralCodeDemo::GetInventory() {
  Log::Info("Getting the player inventory...");
  Ref<ReferralCodeDemo> self = this;
  backend::PlayFab().GetUserInventory(
      {},
      [self](const backend::GetUserInventoryResult& result) {
        // The component can be destroyed while the request is out, so the callback goes through
        // the Ref and stops on null.
        ReferralCodeDemo* r = self.get();
        if (!r) return;
        Log::Info("Inventory retrieved. You have " + std::to_string(result.Inventory.size()) + " items.");
        const auto pt = result.VirtualCurrency.find("PT");
        Log::Info("You have " + std::to_string(pt == result.VirtualCurrency.end() ? 0 : pt->second) +
                  " Points.");
        // The list is replaced before UnlockUI, because the badge search there reads it.
        r->inventory = result.Inventory;
        r->UnlockUI();
      },
      [self](const backend::PlayFabError& error) {
        if (self) LogFailure(error);
      });
}

// The flag only goes from false to true here: an inventory without the badge, or an empty one,
// leaves it as it was.
void ReferralCodeDemo::SearchBadge() {
  for (const backend::ItemInstance& item : inventory) {
    if (item.ItemId == badgeName) wasReferralBageFound = true;
  }
}

void ReferralCodeDemo::LockUI() {
  HideRedeemGroup();
  SetRedeemPressable(false);
}

void ReferralCodeDemo::UnlockUI() {
  SearchBadge();
  if (wasReferralBageFound) {
    HideRedeemGroup();
  } else {
    ShowRedeemGroup();
  }
  // An inventory answer can arrive while a redemption is still out; the button then stays locked
  // until that redemption's own callback releases it.
  SetRedeemPressable(!redeeming_);
}

void ReferralCodeDemo::SetRedeemPressable(bool on) {
  if (Button* b = redeem.get()) b->interactable = on;
}

void ReferralCodeDemo::ShowRedeemGroup() {
  SetActive(redeemGroup, true);
}

void ReferralCodeDemo::HideRedeemGroup() {
  SetActive(redeemGroup, false);
}

void ReferralCodeDemo::ShowReferredGroup() {
  HideRedeemGroup();
}

void ReferralCodeDemo::HideReferredGroup() {}

void ReferralCodeDemo::OnRedeemClicked() {
  RedeemReferralCode();
}

void ReferralCodeDemo::RedeemReferralCode() {
  // Before the login there is no account to redeem for; while a request is out a second press would
  // send the same code twice.
  if (!loggedIn_ || redeeming_) return;
  Log::Info("REDEEMING...");
  // The text is sent as typed; with no input field wired up, the code is an empty string.
  const std::string code = inputReferralCode ? inputReferralCode->text() : std::string();
  // Set before the call goes out, so that whichever callback runs afterwards is the one that
  // clears it.
  redeeming_ = true;
  SetRedeemPressable(false);
  Ref<ReferralCodeDemo> self = this;
  backend::PlayFab().ExecuteCloudScript(
      {.FunctionName = "RedeemReferral",
       .FunctionParameter = nlohmann::ordered_json{{"referralCode", code}},
       .GeneratePlayStreamEvent = true},
      [self](const backend::ExecuteCloudScriptResult& result) {
        if (ReferralCodeDemo* r = self.get()) r->OnRedeemAnswer(result);
      },
      [self](const backend::PlayFabError& error) {
        ReferralCodeDemo* r = self.get();
        if (!r) return;
        r->redeeming_ = false;
        r->SetRedeemPressable(true);
        LogFailure(error);
      });
}

void ReferralCodeDemo::OnRedeemAnswer(const backend::ExecuteCloudScriptResult& result) {
  // Released before anything is examined, so each early return below leaves the button usable.
  redeeming_ = false;
  SetRedeemPressable(true);
  // The request got through but the script itself failed; its error is copied into a PlayFabError
  // so that LogFailure can format both kinds.
  if (result.Error) {
    backend::PlayFabError error;
    error.ApiEndpoint = "/Client/ExecuteCloudScript";
    error.ErrorName = result.Error->Error;
    error.ErrorMessage = result.Error->Message;
    return LogFailure(error);
  }
  const json& answer = result.FunctionResult;
  if (answer.is_null()) return;
  ShowMessage(TextOf(answer, "errorDetails"));
  // The object check comes first because value() throws on JSON that is not an object.
  const bool success = answer.is_object() && answer.value("success", false) == true;
  Log::Info(std::string("Success: ") + (success ? "True" : "False"));
  if (!success) {
    // Both messages go to the same label: {"success": false, "data": "Invalid code"} first writes
    // an empty text, then "Invalid code".
    ShowMessage(TextOf(answer, "data"));
    return;
  }
  Log::Info("SUCCESS!...\nYou Just Recieved:");
  // The title granted the badge with the reward: the box is gone for good.
  backend::ItemInstance badge;
  badge.ItemId = badgeName;
  // With this entry SearchBadge sets the flag, so a later UnlockUI keeps the box hidden.
  inventory.push_back(badge);
  SearchBadge();
  HideRedeemGroup();
  if (PlayfabGameController* c = PlayfabGameController::Instance.get()) {
    c->GetPoint();
    SetActive(c->ReferralPanel, false);
  }
  SetActive(redeemedReferralPanel, true);
  for (const backend::LogStatement& line : result.Logs) Log::Info(line.Message);
}

void ReferralCodeDemo::ShowMessage(const std::string& text) {
  if (Text* t = errorMsg.get()) t->text = text;
  StartCoroutine(ClearMessage());
}

Routine ReferralCodeDemo::ClearMessage() {
  co_await WaitForSeconds(kMessageSeconds);
  // The label is looked up again after the wait, since it may have gone in the meantime.
  if (Text* t = errorMsg.get()) t->text = "";
}

void ReferralCodeDemo::CopyToClipBoard() {
  device::Services().SetClipboard(ShareManager::ReferralMessage(referralCode));
  Toast::Notice(ShareManager::kCodeCopied);
}

// Static, so callbacks can log without an instance. Each message gets its own line with its field
// in front: "Code" with "a" and "b" becomes "Code: a \nCode: b \n".
void ReferralCodeDemo::LogFailure(const backend::PlayFabError& error) {
  std::string details;
  for (const auto& [field, messages] : error.ErrorDetails) {
    for (const std::string& m : messages) details += field + ": " + m + " \n";
  }
  Log::Error("HTTP:" + std::to_string(error.HttpCode) + "\n ERROR:" + error.ErrorName + " -- " +
             error.ErrorMessage + "\n " + details + "\n");
}

WR_COMPONENT(ReferralCodeDemo, t) {
  t.field("redeem", &ReferralCodeDemo::redeem);
  t.field("redeemedReferralPanel", &ReferralCodeDemo::redeemedReferralPanel);
  t.field("inputReferralCode", &ReferralCodeDemo::inputReferralCode);
  t.field("myReferralCode", &ReferralCodeDemo::myReferralCode);
  t.field("referredBy", &ReferralCodeDemo::referredBy);
  t.field("redeemGroup", &ReferralCodeDemo::redeemGroup);
  t.field("playFabTitleId", &ReferralCodeDemo::playFabTitleId);
  t.field("badgeName", &ReferralCodeDemo::badgeName);
  t.field("errorMsg", &ReferralCodeDemo::errorMsg);
  // These three are registered as getters, not fields, so they are offered for reading; redeeming_
  // is private and goes through its accessor.
  t.getter("referralCode", [](const ReferralCodeDemo& r) { return r.referralCode; });
  t.getter("wasReferralBageFound", [](const ReferralCodeDemo& r) { return r.wasReferralBageFound; });
  t.getter("redeeming", [](const ReferralCodeDemo& r) { return r.redeeming(); });
  t.method("OnRedeemClicked", &ReferralCodeDemo::OnRedeemClicked);
  t.method("RedeemReferralCode", &ReferralCodeDemo::RedeemReferralCode);
  t.method("CopyToClipBoard", &ReferralCodeDemo::CopyToClipBoard);
  t.method("GetInventory", &ReferralCodeDemo::GetInventory);
  t.method("LockUI", &ReferralCodeDemo::LockUI);
  t.method("UnlockUI", &ReferralCodeDemo::UnlockUI);
  t.method("ShowRedeemGroup", &ReferralCodeDemo::ShowRedeemGroup);
  t.method("HideRedeemGroup", &ReferralCodeDemo::HideRedeemGroup);
  t.method("ShowReferredGroup", &ReferralCodeDemo::ShowReferredGroup);
  t.method("HideReferredGroup", &ReferralCodeDemo::HideReferredGroup);
}
