#pragma once
// The wallet-app launcher: checks that the wallet app is installed (else shows the install panel),
// hands it the pending amount, the currency and the key, and has the title book what the wallet app
// reports as paid. A withdrawal goes through four steps, each kept in the preference store:
//   pending   the amount about to be handed over (MainScriptZoritWallet's keys), written before the launch;
//   answered  the wallet app's success with its transaction id moves it into WalletBookings;
//   booked    the title's answer to the booking call, whose call id is the transaction id;
//   settled   the transaction id joins "walletSettledIds" and the booking is removed.
// Only the title's booking settles. A booking that cannot be made now (no login yet, no answer from
// the title, a refusal) waits, and is tried again after the login, when the title answers again, every
// few seconds while there is no answer, and when the wallet screen opens, also after a restart. While
// one waits, the wallet screen shows it with its reason and hands nothing more to the wallet app. A
// failure answer keeps the pending amount, so a later success of that launch still books it; a success
// without a transaction id books nothing and is not shown as a success.
#include <set>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}  // namespace wr

class MainScriptZoritWallet;
struct WalletBooking;

class mithdraw : public wr::Component {
 public:
  static constexpr const char* kSettledKey = "walletSettledIds";
  static constexpr size_t kSettledKept = 32;
  // Pause between tries of a booking that got no answer, in seconds of game time.
  static constexpr float kRetrySeconds = 5.0f;

  wr::Ref<wr::GameObject> InstallPanel;
  wr::Ref<wr::GameObject> WithdrawPanel;
  wr::Ref<wr::GameObject> MessagePanel;
  wr::Ref<wr::Text> MessageHeaderText;
  wr::Ref<wr::Text> MessageBodyText;
  wr::Ref<MainScriptZoritWallet> mainScriptZoritWallet;
  std::string packageName = "com.brovik.crypto.wallet";

  void Awake() override;
  void OnDestroy() override;

  void CheckWalletApp();
  bool IsAppInstalledAndroid(std::string packageName);
  void LaunchWalletApp(std::string amount, std::string symbol, std::string apiKey);
  void TransactionSuccessful(std::string transactionId);
  void TransactionFailed(std::string message);
  void OpenURL();
  // Sends every waiting booking that is not on its way (after the login, when the title answers
  // again, after a pause; also by name).
  void SettleWaiting();
  // Shows the oldest waiting booking and its reason on the message panel; false when none waits.
  bool ShowWaiting();

  // The store page of the wallet app ("wallet.storeUrl", else the ads' store address).
  static std::string StorePageUrl(const std::string& packageName);
  static bool WasSettled(const std::string& transactionId);

 private:
  void ShowMessage(const std::string& header, const std::string& body);
  void Book(const WalletBooking& booking);
  void OnBooked(const WalletBooking& booking);
  void OnNotBooked(WalletBooking booking, const std::string& reason, bool noAnswer);
  int walletListener_ = 0;
  int loginListener_ = 0;
  int networkListener_ = 0;
  std::set<std::string> inFlight_;  // transaction ids whose booking call is on its way
};
