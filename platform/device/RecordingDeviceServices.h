#pragma once
// A test double that records every call and answers what the test sets up.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/DeviceServices.h"

namespace wr::device {

class RecordingDeviceServices : public DeviceServices {
 public:
  struct ShareCall {
    std::string text;
    std::string title;
  };

  void Vibrate(int milliseconds) override;
  void Share(std::string_view text, std::string_view title) override;
  void SetClipboard(std::string_view text) override;
  std::string GetClipboard() override;
  bool OpenURL(std::string_view url) override;
  int TakeFailedOpens() override { return std::exchange(failedOpens, 0); }
  std::string UniqueDeviceId() override;
  bool IsPackageInstalled(std::string_view packageName) override;
  void LaunchWallet(const WalletLaunchRequest& request, WalletAnswer answer) override;

  // The wallet app reports back on the latest unanswered launch; false when there is none.
  bool AnswerWalletSuccess(const std::string& transactionId);
  bool AnswerWalletFailure(const std::string& message);
  void PushDeepLink(std::string url) { DeliverDeepLink(std::move(url)); }

  // What the test sets up.
  std::string clipboard;  // GetClipboard answers it, SetClipboard replaces it
  std::set<std::string> installedPackages;
  std::string deviceId = "00000000000000000000000000000001";
  bool openUrlSucceeds = true;
  int failedOpens = 0;  // opened addresses that turn out not to open (TakeFailedOpens hands them out once)

  // What was called, in order ("Vibrate", "Share", "SetClipboard", "GetClipboard", "OpenURL",
  // "UniqueDeviceId", "IsPackageInstalled", "LaunchWallet"), and the arguments by kind.
  std::vector<std::string> calls;
  std::vector<int> vibrations;
  std::vector<ShareCall> shares;
  std::vector<std::string> clipboardWrites;
  std::vector<std::string> openedUrls;
  std::vector<std::string> packageQueries;
  std::vector<WalletLaunchRequest> walletLaunches;

 private:
  std::vector<WalletAnswer> pendingWallet_;
};

}  // namespace wr::device
