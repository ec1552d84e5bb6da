#pragma once
// The phone's services: vibration, the share sheet, the clipboard, the browser, deep links, the
// device id, installed-package checks and the wallet-app launcher. One implementation per platform
// (desktop now, the Java bridge on Android later) plus a recording double for tests. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wr::device {

// What the wallet launcher hands to the wallet app. On Android it goes to the static "Call" of
// kWalletLauncherClass as (activity, amount, symbol, apiKey, packageName).
struct WalletLaunchRequest {
  std::string amount{};  // as the player typed it
  std::string symbol{};  // currency, e.g. "ZRT"
  std::string apiKey{};  // a setting; never logged
  std::string packageName{};
};

// Exactly one of the two runs, once, when the wallet app reports back (possibly before LaunchWallet
// returns, when the launch fails at once).
struct WalletAnswer {
  std::function<void(const std::string& transactionId)> onSuccess;
  std::function<void(const std::string& message)> onFailure;
};

inline constexpr std::string_view kWalletLauncherClass =
    "com.tarnwick.dialog.withdraw.WithdrawLauncherActivityLame";

class DeviceServices {
 public:
  using DeepLinkListener = std::function<void(const std::string& url)>;

  virtual ~DeviceServices() = default;

  virtual void Vibrate(int milliseconds) = 0;
  // Opens the share sheet with a plain text; `title` heads the chooser ("Share via").
  virtual void Share(std::string_view text, std::string_view title) = 0;
  virtual void SetClipboard(std::string_view text) = 0;
  virtual std::string GetClipboard() = 0;
  // Opens an address in the browser or store. False when it was refused or could not be started.
  virtual bool OpenURL(std::string_view url) = 0;
  // How many addresses OpenURL started that turned out not to open (a desktop opener that found no
  // browser) since the last call; the count starts again from zero.
  virtual int TakeFailedOpens() { return 0; }
  // A stable id of this installation, the same on every start.
  virtual std::string UniqueDeviceId() = 0;
  virtual bool IsPackageInstalled(std::string_view packageName) = 0;
  virtual void LaunchWallet(const WalletLaunchRequest& request, WalletAnswer answer) = 0;

  // Deep links. The launch address is the one the app was started with, or the latest deep link
  // since; empty when there was none. Deep links can carry authorisation codes: never log them.
  const std::string& LaunchUrl() const { return launchUrl_; }
  // Start-up: the address the app was opened with (the desktop shell's --deeplink). Tells nobody;
  // components read LaunchUrl() when they are created.
  void SetLaunchUrl(std::string url) { launchUrl_ = std::move(url); }
  // A link that arrives while the app runs: it becomes the launch address and every listener is told,
  // in the order they were added. Listeners may add or remove listeners while being told; one removed
  // meanwhile is not called, one added meanwhile hears only later links.
  void DeliverDeepLink(std::string url);
  // How many links DeliverDeepLink has delivered so far.
  int deliveredLinkCount() const { return deliveredLinks_; }
  int AddDeepLinkListener(DeepLinkListener listener);
  void RemoveDeepLinkListener(int id);

  // Wallet answers that find no launch waiting for them: the app was closed while the wallet app ran
  // and has been started again. They go to the latest listener; an answer that comes before any
  // listener is kept (oldest first) and handed to the first one added.
  using WalletAnswerListener = std::function<void(bool success, const std::string& text)>;
  void DeliverWalletAnswer(bool success, std::string text);
  int AddWalletAnswerListener(WalletAnswerListener listener);
  void RemoveWalletAnswerListener(int id);

 private:
  std::vector<std::pair<int, WalletAnswerListener>> walletListeners_;
  std::vector<std::pair<bool, std::string>> unheardWalletAnswers_;
  std::string launchUrl_;
  int deliveredLinks_ = 0;
  std::vector<std::pair<int, std::shared_ptr<DeepLinkListener>>> listeners_;
  int nextListenerId_ = 1;
};

// The services in use: the desktop implementation until SetServices replaces them. SetServices(nullptr)
// goes back to a fresh desktop implementation. Listeners and the launch address belong to the
// instance, so a replacement starts without them.
DeviceServices& Services();
void SetServices(std::unique_ptr<DeviceServices> services);

}  // namespace wr::device
