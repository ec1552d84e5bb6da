#pragma once
// The phone's services as scenario runs see them: the device id is kept in the data directory like the
// desktop's, everything else is recorded instead of done (no browser is started, nothing is shared),
// and a scripted wallet app answers launches the way the script says. The wallet app is another
// program on a phone: it remembers a launch it has not answered yet in <data dir>/wallet_stand_in.json,
// so an answer can reach a game that was closed and started again in between.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DesktopDeviceServices.h"

namespace wr::device {

class ScriptedDeviceServices : public DesktopDeviceServices {
 public:
  struct ShareCall {
    std::string text;
    std::string title;
  };
  enum class WalletResult { None, Success, Failure };  // None: the wallet app does not answer (yet)

  explicit ScriptedDeviceServices(std::filesystem::path dataDir = {});

  void Vibrate(int milliseconds) override;
  void Share(std::string_view text, std::string_view title) override;
  void SetClipboard(std::string_view text) override;
  std::string GetClipboard() override;
  // Recorded; true for http and https addresses (what a phone's browser would take).
  bool OpenURL(std::string_view url) override;
  bool IsPackageInstalled(std::string_view packageName) override;
  // Recorded. With a scripted result the wallet app answers at once, else the launch waits.
  void LaunchWallet(const WalletLaunchRequest& request, WalletAnswer answer) override;

  // Scripts the wallet app. When a result is given and a launch is waiting (in this run or in an
  // earlier one), that launch is answered now; otherwise the result answers the next launches. A
  // transaction id that is given replaces the last one (an empty one plays a success without an id).
  void ScriptWallet(std::optional<bool> installed, std::optional<WalletResult> result,
                    std::optional<std::string> transactionId, std::string failureMessage);
  bool walletInstalled() const { return walletInstalled_; }
  bool walletLaunchWaiting() const { return waiting_.has_value() || persistedWaiting_; }

  // What was seen, in order.
  std::vector<std::string> openedUrls;
  std::vector<std::string> clipboardWrites;
  std::vector<ShareCall> shares;
  std::vector<int> vibrations;
  std::vector<WalletLaunchRequest> walletLaunches;  // the key is kept out of snapshots by the reader

  static constexpr const char* kWalletPackage = "com.brovik.crypto.wallet";

 private:
  void Answer(WalletAnswer answer);
  void SaveWaiting(bool waiting);

  std::filesystem::path stateFile_;
  std::string clipboard_;
  bool walletInstalled_ = false;
  WalletResult walletResult_ = WalletResult::None;
  std::string transactionId_;
  std::string failureMessage_ = "The transfer was declined";
  std::optional<WalletAnswer> waiting_;  // a launch of this run without an answer
  bool persistedWaiting_ = false;        // a launch of an earlier run without an answer
};

}  // namespace wr::device
