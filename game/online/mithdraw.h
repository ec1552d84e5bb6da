#pragma once
// The wallet-app launcher: checks that the wallet app is installed (else shows the install panel),
// hands it the pending amount, the currency and the key, and settles the balance when the wallet app
// reports the outcome. A success is booked once per transaction id, also when it arrives after the game
// was restarted; a failure books nothing and ends the pending withdrawal.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}  // namespace wr

class MainScriptZoritWallet;

class mithdraw : public wr::Component {
 public:
  static constexpr const char* kSettledKey = "walletSettledIds";
  static constexpr size_t kSettledKept = 32;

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
  // Books a success that came in before the login was done (called by name until it is).
  void SettleWaiting();

  // The store page of the wallet app ("wallet.storeUrl", else the ads' store address).
  static std::string StorePageUrl(const std::string& packageName);
  static bool WasSettled(const std::string& transactionId);

 private:
  void ShowMessage(const std::string& header, const std::string& body);
  int walletListener_ = 0;
  std::string waitingId_;
};
