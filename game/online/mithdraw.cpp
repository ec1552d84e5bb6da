/*
 * Carries a payment reported by the wallet app through to the title's booking call. The launch
 * callbacks and the listener set in Awake both end in TransactionSuccessful or TransactionFailed.
 * A new success is stored as a booking, SettleWaiting sends what is stored through Book, and the
 * answer ends in OnBooked or OnNotBooked. In memory only inFlight_ tracks progress, so a restart
 * resumes from the stored bookings. Callbacks hold a reference and test it, because an answer may
 * come after this component is gone.
 */
#include "game/online/mithdraw.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "game/online/MainScriptZoritWallet.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/ResponseData.h"
#include "game/online/WalletBookings.h"
#include "platform/backend/PlayFabError.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/PhoneClock.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

using namespace wr;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// Reads one id per line, oldest first. A missing key gives an empty list, and empty lines are
// skipped.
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
  // Drops from the front so that the newest ids stay: with 33 ids, the end minus 32 is the second
  // one, and only the oldest is erased.
  if (ids.size() > mithdraw::kSettledKept) ids.erase(ids.begin(), ids.end() - mithdraw::kSettledKept);
  std::string text;
  for (const std::string& s : ids) text += s + "\n";
  PlayerPrefs::SetString(mithdraw::kSettledKey, text);
}

std::string Units(int amount, bool inSats) {
  return std::to_string(amount) + (inSats ? " sats" : " Zorit");
}

constexpr const char* kWaitingHeader = "Withdrawal Pending";
}  // namespace

void mithdraw::Awake() {
  // The lambdas capture this reference instead of the bare pointer, so a late call finds null and
  // returns.
  Ref<mithdraw> self = this;
  // Answers to a launch made before the game was restarted.
  walletListener_ = device::Services().AddWalletAnswerListener([self](bool success, const std::string& text) {
    mithdraw* m = self.get();
    if (!m) return;
    success ? m->TransactionSuccessful(text) : m->TransactionFailed(text);
  });
  // Login and the network's return share one reaction. SettleWaiting may be called at any time,
  // since it skips what is already on its way.
  const auto retry = [self] {
    if (mithdraw* m = self.get()) m->SettleWaiting();
  };
  loginListener_ = PlayfabGameController::loggedInEvent.Add(retry);
  networkListener_ = PlayfabGameController::networkReturnedEvent.Add(retry);
  // Bookings left from an earlier run go as soon as the login is there.
  SettleWaiting();
}

// Undoes the three registrations of Awake by their handles. They go back to 0, which marks the
// wallet listener as not registered.
void mithdraw::OnDestroy() {
  if (walletListener_) device::Services().RemoveWalletAnswerListener(walletListener_);
  PlayfabGameController::loggedInEvent.Remove(loginListener_);
  PlayfabGameController::networkReturnedEvent.Remove(networkListener_);
  walletListener_ = loginListener_ = networkListener_ = 0;
}

// Launches only after four checks in this order: a wallet screen exists, no booking is waiting,
// the wallet app is installed, and the pending amount is at least 1.
void mithdraw::CheckWalletApp() {
  MainScriptZoritWallet* wallet = mainScriptZoritWallet.get();
  if (!wallet) {
    Log::Error("The wallet launcher has no wallet screen");
    return;
  }
  // What the wallet app paid and the title has not booked comes first: nothing more is handed over.
  if (ShowWaiting()) {
    // The message is already up, so this makes the button press double as a retry by hand.
    SettleWaiting();
    return;
  }
  if (!IsAppInstalledAndroid(packageName)) {
    SetActive(InstallPanel, true);
    SetActive(WithdrawPanel, false);
    return;
  }
  const float amount = MainScriptZoritWallet::PendingAmount();
  // Anything below 1 would be cut to 0 by the whole-number cast below.
  if (amount < 1) {
    Log::Warning("There is no withdrawal to hand to the wallet app");
    return;
  }
  // Exactly what will be booked when the wallet app reports success.
  const std::string symbol = MainScriptZoritWallet::PendingInSats() ? "SATS" : "ZRT";
  // The cast drops the fraction: 12.7 is handed over as "12", and TransactionSuccessful cuts the
  // same pending value to 12 for the booking.
  LaunchWalletApp(std::to_string(static_cast<long long>(amount)), symbol, wallet->effectiveApiKey());
}

bool mithdraw::IsAppInstalledAndroid(std::string package) {
  const bool installed = device::Services().IsPackageInstalled(package);
  Log::Info(installed ? "Wallet app found: " + package : "Wallet app not installed: " + package);
  return installed;
}

void mithdraw::LaunchWalletApp(std::string amount, std::string symbol, std::string apiKey) {
  // Tells the log about the key before the key is passed on.
  Log::RegisterSecret(apiKey);
  Ref<mithdraw> self = this;
  device::WalletAnswer answer{.onSuccess =
                                  [self](const std::string& id) {
                                    if (mithdraw* m = self.get()) m->TransactionSuccessful(id);
                                  },
                              .onFailure =
                                  [self](const std::string& message) {
                                    if (mithdraw* m = self.get()) m->TransactionFailed(message);
                                  }};
  // The three parameters are this method's own copies and can be moved away. packageName is the
  // component's field and is copied, as later launches need it.
  device::Services().LaunchWallet({.amount = std::move(amount),
                                   .symbol = std::move(symbol),
                                   .apiKey = std::move(apiKey),
                                   .packageName = packageName},
                                  std::move(answer));
}

// Reads the store on each call, so ids settled before a restart count too. It knows only the last
// kSettledKept ids.
bool mithdraw::WasSettled(const std::string& transactionId) {
  for (const std::string& id : SettledIds())
    if (id == transactionId) return true;
  return false;
}

void mithdraw::ShowMessage(const std::string& header, const std::string& body) {
  if (Text* t = MessageHeaderText.get()) t->text = header;
  if (Text* t = MessageBodyText.get()) t->text = body;
  SetActive(WithdrawPanel, false);
  SetActive(MessagePanel, true);
}

// Only reads and shows; sending is left to SettleWaiting. CheckWalletApp uses the result to decide
// whether it may launch.
bool mithdraw::ShowWaiting() {
  const std::vector<WalletBooking> waiting = WalletBookings::Load();
  if (waiting.empty()) return false;
  const WalletBooking& b = waiting.front();
  // The reason goes on a second line and is left out while the booking has had no failed try.
  ShowMessage(kWaitingHeader, b.waitingText() + (b.reason.empty() ? "" : "\n" + b.reason));
  return true;
}

// Sorts an answer by its id: unusable, settled already, waiting already, without a pending amount,
// or new. Only a new one creates a booking and uses up the pending amount. The same id may come in
// more than once, so the checks on known ids stand before the one on the amount.
void mithdraw::TransactionSuccessful(std::string transactionId) {
  const float pending = MainScriptZoritWallet::PendingAmount();
  const bool inSats = MainScriptZoritWallet::PendingInSats();
  // One line per id: the id is kept to settle it once, and a line break would split it.
  if (transactionId.empty() || transactionId.find('\n') != std::string::npos) {
    Log::Warning("The wallet app reported a success without a usable transaction id; nothing was booked");
    const std::string what =
        pending >= 1 ? "Your withdrawal of " + Units(static_cast<int>(pending), inSats) : "Your withdrawal";
    ShowMessage("Transaction Not Confirmed",
                "The wallet app did not confirm the payment. " + what + " is not booked.");
    return;
  }
  // A repeated answer must not touch the pending amount, which may by now belong to a newer
  // withdrawal.
  if (WasSettled(transactionId)) {
    Log::Warning("Wallet transaction " + transactionId + " was booked already");
    ShowMessage("Transaction Successful", "Transaction Successful");
    return;
  }
  // The booking exists already, so a repeat only shows it and tries to send it again.
  if (std::optional<WalletBooking> waiting = WalletBookings::Find(transactionId)) {
    Log::Info("Wallet transaction " + transactionId + " is waiting to be booked already");
    ShowWaiting();
    SettleWaiting();
    return;
  }
  if (pending < 1) {
    Log::Warning("Wallet transaction " + transactionId +
                 " matches no pending withdrawal; nothing was booked");
    return;
  }
  // The time is taken once and stored with the booking, so a retry sends the same timestamp as the
  // first try.
  WalletBooking booking{.transactionId = transactionId,
                        .amount = static_cast<int>(pending),
                        .inSats = inSats,
                        .timestamp = PlayfabGameController::UnixSeconds(device::PhoneClock::Now()),
                        .reason = ""};
  // The answer is stored before the pending amount goes: a restart between the two books it once.
  if (!WalletBookings::Put(booking)) {
    ShowMessage(kWaitingHeader, booking.waitingText());
    return;  // the pending amount stays, so the answer can still be taken once the store is readable
  }
  // The amount has to go in either case. If it stayed, a later success with another id would book
  // it a second time.
  if (MainScriptZoritWallet* wallet = mainScriptZoritWallet.get()) {
    wallet->ClearPending();
  } else {
    PlayerPrefs::DeleteKey(MainScriptZoritWallet::kPendingAmountKey);
    PlayerPrefs::DeleteKey(MainScriptZoritWallet::kPendingSatsKey);
  }
  Log::Info("Wallet transaction " + transactionId + " is waiting to be booked");
  // The waiting text comes first because SettleWaiting may lead to OnBooked, which replaces it. If
  // nothing can be sent yet, this text stays.
  ShowMessage(kWaitingHeader, booking.waitingText());
  SettleWaiting();
}

void mithdraw::SettleWaiting() {
  // A local copy, so the loop below is not disturbed if an answer changes the store meanwhile.
  const std::vector<WalletBooking> waiting = WalletBookings::Load();
  if (waiting.empty()) return;
  PlayfabGameController* controller = PlayfabGameController::Instance.get();
  // Nothing is lost by returning: the bookings stay stored, and loggedInEvent calls this method
  // again.
  if (!controller || !controller->LoggedIn) {
    Log::Info("Wallet bookings wait for the login");
    return;
  }
  // Login, the network's return, the timer and the wallet screen can trigger this close together.
  // The inFlight_ test keeps them from sending one id twice at once.
  for (const WalletBooking& b : waiting)
    if (!inFlight_.contains(b.transactionId)) Book(b);
}

void mithdraw::Book(const WalletBooking& booking) {
  PlayfabGameController* controller = PlayfabGameController::Instance.get();
  if (!controller) return;
  // Marked before the call goes out. If an answer came back during the call itself, marking
  // afterwards would leave the id in the set and block every later try.
  inFlight_.insert(booking.transactionId);
  // The two currencies are booked with opposite signs: 5 sats go as amount 5 to subtractPoint,
  // while 5 Zorit go as -5 to addZorit.
  ordered_json parameters =
      booking.inSats
          ? ordered_json{{"amount", booking.amount}}
          : PlayfabGameController::AddZoritParameters(
                -booking.amount, "User Transaction Id is:" + booking.transactionId, false, booking.timestamp);
  const std::string function = booking.inSats ? "subtractPoint" : "addZorit";
  Ref<mithdraw> self = this;
  // Both callbacks copy the booking, since the list it came from is gone when the answer arrives.
  // The call id is taken from the booking, so a retry is sent under the same id.
  controller->ExecuteFunction(
      function, std::move(parameters), false,
      [self, booking, function](PlayfabGameController&, const json& r) {
        mithdraw* m = self.get();
        if (!m) return;
        const ResponseData answer = ResponseData::FromJson(r);
        // Success counts only if the answer also names the function that was called. Anything else
        // is a refusal, which passes false and so starts no timer.
        if (answer.type == function && answer.success) {
          m->OnBooked(booking);
        } else {
          m->OnNotBooked(booking, answer.data.empty() ? "The title did not book it" : answer.data, false);
        }
      },
      [self, booking](PlayfabGameController&, const backend::PlayFabError& error) {
        mithdraw* m = self.get();
        if (!m) return;
        // Decides both the text shown to the player and whether OnNotBooked starts the timed
        // retry.
        const bool noAnswer = PlayfabGameController::IsNoAnswer(error);
        m->OnNotBooked(booking,
                       noAnswer ? std::string("No connection to the server")
                                : (error.ErrorMessage.empty() ? error.ErrorName : error.ErrorMessage),
                       noAnswer);
      },
      booking.callId());
}

void mithdraw::OnBooked(const WalletBooking& booking) {
  inFlight_.erase(booking.transactionId);
  // Remembered before the booking is removed. In the opposite order, a restart between the two
  // would leave no trace of the id, and a repeated answer could then book a newer pending amount.
  RememberSettled(booking.transactionId);
  WalletBookings::Remove(booking.transactionId);
  Log::Info("Wallet transaction " + booking.transactionId + " is booked");
  // Asks again for the balance that this booking changed: points for sats, otherwise Zorit.
  if (PlayfabGameController* c = PlayfabGameController::Instance.get())
    booking.inSats ? c->GetPoint() : c->GetZorit();
  ShowMessage("Transaction Successful",
              "Your withdrawal of " + Units(booking.amount, booking.inSats) + " is booked.");
}

// Takes its own copy of the booking because it writes the reason into it.
void mithdraw::OnNotBooked(WalletBooking booking, const std::string& reason, bool noAnswer) {
  // Must be cleared here too, or SettleWaiting would skip this booking until a restart.
  inFlight_.erase(booking.transactionId);
  Log::Warning("Wallet transaction " + booking.transactionId + " is not booked yet: " + reason);
  booking.reason = reason;
  // Stored again with the reason, so ShowWaiting can show it, also after a restart.
  WalletBookings::Put(booking);
  // Without an answer the title may be back any moment; a refusal waits for the next login, the
  // network's return or the wallet screen.
  if (noAnswer) {
    // Cancelling first keeps a single timer: if three bookings get no answer, one retry runs
    // kRetrySeconds after the last of them and covers all three.
    CancelInvoke("SettleWaiting");
    Invoke("SettleWaiting", kRetrySeconds);
  }
  // Refreshes a message panel that is already visible. A retry in the background does not open it
  // over another page.
  if (GameObject* panel = MessagePanel.get(); panel && panel->activeInHierarchy()) ShowWaiting();
}

void mithdraw::TransactionFailed(std::string message) {
  ShowMessage("Transaction Failed", message);
  // The pending amount stays: the same launch may still report a success, which then books it. A new
  // withdrawal replaces it.
  Log::Info("The wallet app reported a failure; the pending withdrawal stays until another one replaces it");
}

std::string mithdraw::StorePageUrl(const std::string& package) {
  std::string store = Config::GetString("wallet.storeUrl");
  // The wallet's own setting wins over the ads' one. Either must come without a trailing slash,
  // since the path added below begins with one.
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
  // Registered under the same name that OnNotBooked passes to Invoke and CancelInvoke, so the
  // strings have to change together.
  t.method("SettleWaiting", &mithdraw::SettleWaiting);
  // Counted from the store on each read, and includes bookings whose call is on its way.
  t.getter("waitingBookings",
           [](const mithdraw&) { return static_cast<int>(WalletBookings::Load().size()); });
}
