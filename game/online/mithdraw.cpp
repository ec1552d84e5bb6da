/*
 * Hands a pending withdrawal to an external wallet app and books it when the app reports success.
 * CheckWalletApp reads the pending amount and launches the app. The outcome arrives through the
 * launch callbacks or through the listener added in Awake, and both lead to TransactionSuccessful
 * or TransactionFailed. The pending withdrawal belongs to MainScriptZoritWallet, while the ids
 * already booked are kept here in a preference. That list and the clearing of the pending amount
 * together keep one withdrawal from being booked twice.
 */
#include "game/online/mithdraw.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "game/online/MainScriptZoritWallet.h"
#include "game/online/PlayfabGameController.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// Returns the booked ids, oldest first. Empty lines are skipped, so neither a missing preference
// nor the line break after the last id yields an entry.
std::vector<std::string> SettledIds() {
  std::vector<std::string> ids;
  std::stringstream in(PlayerPrefs::GetString(mithdraw::kSettledKey, ""));
  for (std::string id; std::getline(in, id, '\n');)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

void RememberSettled(const std::string& id) {
  std::vector<std::string> ids = SettledIds();
  ids.push_back(id);
  // Drops the oldest ids from the front: with 32 kept, a 33rd id removes exactly one. WasSettled
  // therefore knows only the latest 32.
  if (ids.size() > mithdraw::kSettledKept) ids.erase(ids.begin(), ids.end() - mithdraw::kSettledKept);
  std::string text;
  for (const std::string& s : ids) text += s + "\n";
  PlayerPrefs::SetString(mithdraw::kSettledKey, text);
}
}  // namespace

void mithdraw::Awake() {
  Ref<mithdraw> self = this;
  // Answers to a launch made before the game was restarted.
  walletListener_ = device::Services().AddWalletAnswerListener([self](bool success, const std::string& text) {
    mithdraw* m = self.get();
    if (!m) return;
    success ? m->TransactionSuccessful(text) : m->TransactionFailed(text);
  });
}

void mithdraw::OnDestroy() {
  if (walletListener_) device::Services().RemoveWalletAnswerListener(walletListener_);
  walletListener_ = 0;
}

// The checks run in order: the wallet screen, which supplies the key, then the installed app, then
// the amount. A missing app swaps the withdraw panel for the install panel and leaves the pending
// withdrawal in place for another try.
void mithdraw::CheckWalletApp() {
  MainScriptZoritWallet* wallet = mainScriptZoritWallet.get();
  if (!wallet) {
    Log::Error("The wallet launcher has no wallet screen");
    return;
  }
  if (!IsAppInstalledAndroid(packageName)) {
    SetActive(InstallPanel, true);
    SetActive(WithdrawPanel, false);
    return;
  }
  const float amount = MainScriptZoritWallet::PendingAmount();
  // Only whole units are handed over, so anything below 1 would be sent as 0.
  if (amount < 1) {
    Log::Warning("There is no withdrawal to hand to the wallet app");
    return;
  }
  // Exactly what will be booked when the wallet app reports success.
  const std::string symbol = MainScriptZoritWallet::PendingInSats() ? "SATS" : "ZRT";
  // The fraction is cut off: a pending 12.7 is sent as "12". TransactionSuccessful cuts the same
  // way, so the amount booked equals the amount sent.
  LaunchWalletApp(std::to_string(static_cast<long long>(amount)), symbol, wallet->effectiveApiKey());
}

bool mithdraw::IsAppInstalledAndroid(std::string package) {
  const bool installed = device::Services().IsPackageInstalled(package);
  Log::Info(installed ? "Wallet app found: " + package : "Wallet app not installed: " + package);
  return installed;
}

void mithdraw::LaunchWalletApp(std::string amount, std::string symbol, std::string apiKey) {
  Log::RegisterSecret(apiKey);
  Ref<mithdraw> self = this;
  // Both callbacks go through a Ref, because the answer may come after this component is gone.
  // They end in the same handlers as the listener from Awake, so an id reported by both routes is
  // still booked once.
  device::WalletAnswer answer{.onSuccess =
                                  [self](const std::string& id) {
                                    if (mithdraw* m = self.get()) m->TransactionSuccessful(id);
                                  },
                              .onFailure =
                                  [self](const std::string& message) {
                                    if (mithdraw* m = self.get()) m->TransactionFailed(message);
                                  }};
  device::Services().LaunchWallet({.amount = std::move(amount),
                                   .symbol = std::move(symbol),
                                   .apiKey = std::move(apiKey),
                                   .packageName = packageName},
                                  std::move(answer));
}

bool mithdraw::WasSettled(const std::string& transactionId) {
  for (const std::string& id : SettledIds())
    if (id == transactionId) return true;
  return false;
}

// Shared by both outcomes. The texts are set before the message panel appears in place of the
// withdraw panel.
void mithdraw::ShowMessage(const std::string& header, const std::string& body) {
  if (Text* t = MessageHeaderText.get()) t->text = header;
  if (Text* t = MessageBodyText.get()) t->text = body;
  SetActive(WithdrawPanel, false);
  SetActive(MessagePanel, true);
}

void mithdraw::TransactionSuccessful(std::string transactionId) {
  ShowMessage("Transaction Successful", "Transaction Successful");
  // One line per id: the id is kept to settle it once, and a line break would split it.
  if (transactionId.empty() || transactionId.find('\n') != std::string::npos) {
    Log::Warning("The wallet app reported a success without a usable transaction id; nothing was booked");
    return;
  }
  // Has to come before the pending amount is read. If a new withdrawal is already waiting, a
  // repeated report of an old id would otherwise book the new one.
  if (WasSettled(transactionId)) {
    Log::Warning("Wallet transaction " + transactionId + " was booked already");
    return;
  }
  const float amount = MainScriptZoritWallet::PendingAmount();
  if (amount < 1) {
    Log::Warning("Wallet transaction " + transactionId +
                 " matches no pending withdrawal; nothing was booked");
    return;
  }
  PlayfabGameController* controller = PlayfabGameController::Instance.get();
  // Leaves without remembering the id or clearing the amount, so the same report can still be
  // booked once a controller exists.
  if (!controller) {
    Log::Error("Wallet transaction " + transactionId + " cannot be booked without the online controller");
    return;
  }
  // For a pending 12.7 this is 12. Sats are then booked as SubtractPoint(12), which takes the
  // amount as a positive number, and Zorit as AddZorit(-12), which takes it as a negative one.
  const int n = static_cast<int>(amount);
  if (MainScriptZoritWallet::PendingInSats()) {
    controller->SubtractPoint(n);
  } else {
    Log::Error(std::to_string(-n));
    controller->AddZorit(-n, "User Transaction Id is:" + transactionId, false);
  }
  // The id is recorded only once the booking call has been made; the early returns above leave it
  // unrecorded.
  RememberSettled(transactionId);
  if (MainScriptZoritWallet* wallet = mainScriptZoritWallet.get()) {
    wallet->ClearPending();
  } else {
    // Without a wallet screen the two pending keys are deleted directly, so the withdrawal ends
    // here too.
    PlayerPrefs::DeleteKey(MainScriptZoritWallet::kPendingAmountKey);
    PlayerPrefs::DeleteKey(MainScriptZoritWallet::kPendingSatsKey);
  }
}

void mithdraw::SettleWaiting() {
  std::string id = std::move(waitingId_);
  waitingId_.clear();
  if (!id.empty()) TransactionSuccessful(std::move(id));
}

void mithdraw::TransactionFailed(std::string message) {
  ShowMessage("Transaction Failed", message);
  // The launch is answered: a later success (another launch) must not book this amount.
  if (MainScriptZoritWallet* wallet = mainScriptZoritWallet.get()) wallet->ClearPending();
}

// The wallet's own store address comes first, then the ads' one, then the public Play address. The
// path is appended with its leading slash, so a configured address should not end in one.
std::string mithdraw::StorePageUrl(const std::string& package) {
  std::string store = Config::GetString("wallet.storeUrl");
  if (store.empty()) store = Config::GetString("ads.storeUrl", "https://play.google.com");
  return store + "/store/apps/details?id=" + package;
}

void mithdraw::OpenURL() {
  const std::string url = StorePageUrl(packageName);
  if (!device::Services().OpenURL(url)) Log::Warning("The store page could not be opened: " + url);
}

WR_COMPONENT(mithdraw, t) {
  t.field("InstallPanel", &mithdraw::InstallPanel);
  t.field("WithdrawPanel", &mithdraw::WithdrawPanel);
  t.field("MessagePanel", &mithdraw::MessagePanel);
  t.field("MessageHeaderText", &mithdraw::MessageHeaderText);
  t.field("MessageBodyText", &mithdraw::MessageBodyText);
  t.field("mainScriptZoritWallet", &mithdraw::mainScriptZoritWallet);
  t.field("packageName", &mithdraw::packageName);
  t.method("CheckWalletApp", &mithdraw::CheckWalletApp);
  t.method("TransactionSuccessful", &mithdraw::TransactionSuccessful);
  t.method("TransactionFailed", &mithdraw::TransactionFailed);
  t.method("OpenURL", &mithdraw::OpenURL);
  t.method("SettleWaiting", &mithdraw::SettleWaiting);
}
