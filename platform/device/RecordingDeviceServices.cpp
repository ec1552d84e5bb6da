/*
 * Notes each service call by name in one shared list and its arguments in a list per kind, then
 * answers from fields the test has set. Wallet launches are the exception: their callbacks are
 * stored until the test answers them.
 */
#include "platform/device/RecordingDeviceServices.h"

namespace wr::device {

void RecordingDeviceServices::Vibrate(int milliseconds) {
  calls.push_back("Vibrate");
  vibrations.push_back(milliseconds);
}

void RecordingDeviceServices::Share(std::string_view text, std::string_view title) {
  calls.push_back("Share");
  shares.push_back({std::string(text), std::string(title)});
}

void RecordingDeviceServices::SetClipboard(std::string_view text) {
  calls.push_back("SetClipboard");
  clipboardWrites.emplace_back(text);
  clipboard = text;
}

std::string RecordingDeviceServices::GetClipboard() {
  calls.push_back("GetClipboard");
  return clipboard;
}

bool RecordingDeviceServices::OpenURL(std::string_view url) {
  calls.push_back("OpenURL");
  openedUrls.emplace_back(url);
  return openUrlSucceeds;
}

std::string RecordingDeviceServices::UniqueDeviceId() {
  calls.push_back("UniqueDeviceId");
  return deviceId;
}

bool RecordingDeviceServices::IsPackageInstalled(std::string_view packageName) {
  calls.push_back("IsPackageInstalled");
  packageQueries.emplace_back(packageName);
  return installedPackages.count(std::string(packageName)) > 0;
}

// The request is kept for inspection and the callbacks separately, so answering a launch leaves
// its record in walletLaunches.
void RecordingDeviceServices::LaunchWallet(const WalletLaunchRequest& request, WalletAnswer answer) {
  calls.push_back("LaunchWallet");
  walletLaunches.push_back(request);
  pendingWallet_.push_back(std::move(answer));
}

// Answers the newest launch first: after launches A and B, the first call reaches B and the second
// A.
bool RecordingDeviceServices::AnswerWalletSuccess(const std::string& transactionId) {
  if (pendingWallet_.empty()) return false;
  WalletAnswer answer = std::move(pendingWallet_.back());
  // Removed before the callback runs, since the callback may launch again and a later pop would
  // drop that new launch.
  pendingWallet_.pop_back();
  if (answer.onSuccess) answer.onSuccess(transactionId);
  return true;
}

bool RecordingDeviceServices::AnswerWalletFailure(const std::string& message) {
  if (pendingWallet_.empty()) return false;
  WalletAnswer answer = std::move(pendingWallet_.back());
  pendingWallet_.pop_back();
  if (answer.onFailure) answer.onFailure(message);
  return true;
}

}  // namespace wr::device
