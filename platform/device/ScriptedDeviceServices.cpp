/*
 * Records device calls in public lists and plays a wallet app whose answers a script decides.
 * LaunchWallet answers at once when a result is set; otherwise it parks the callbacks in waiting_
 * and notes the launch on disk. ScriptWallet settles it later, through the callbacks in the same
 * run or through DeliverWalletAnswer after a restart, since callbacks do not survive the process.
 */
#include "platform/device/ScriptedDeviceServices.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/base/DataFile.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace wr::device {

namespace {
bool IsWebAddress(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://");
}
}  // namespace

ScriptedDeviceServices::ScriptedDeviceServices(std::filesystem::path dataDir)
    : DesktopDeviceServices(Options{.dataDir = dataDir, .urlOpener = {}}) {
  const std::filesystem::path dir = dataDir.empty() ? Paths::DataDir() : dataDir;
  stateFile_ = dir / "wallet_stand_in.json";
  const DataFileRead read = ReadDataFile(stateFile_, 64u << 10);
  // With exceptions off, empty or broken text parses to a discarded value, which is not an object,
  // so nothing counts as waiting. The boolean check below keeps get<bool> from throwing on a value
  // such as 1.
  const nlohmann::json state = nlohmann::json::parse(read.bytes, nullptr, false);
  const auto waiting = state.is_object() ? state.find("waiting") : state.end();
  persistedWaiting_ = waiting != state.end() && waiting->is_boolean() && waiting->get<bool>();
}

void ScriptedDeviceServices::Vibrate(int milliseconds) {
  vibrations.push_back(milliseconds);
}

void ScriptedDeviceServices::Share(std::string_view text, std::string_view title) {
  shares.push_back({std::string(text), std::string(title)});
}

void ScriptedDeviceServices::SetClipboard(std::string_view text) {
  clipboardWrites.emplace_back(text);
  clipboard_ = text;
}

std::string ScriptedDeviceServices::GetClipboard() {
  return clipboard_;
}

bool ScriptedDeviceServices::OpenURL(std::string_view url) {
  openedUrls.emplace_back(url);
  return IsWebAddress(url);
}

bool ScriptedDeviceServices::IsPackageInstalled(std::string_view packageName) {
  return walletInstalled_ && packageName == kWalletPackage;
}

void ScriptedDeviceServices::LaunchWallet(const WalletLaunchRequest& request, WalletAnswer answer) {
  walletLaunches.push_back(request);
  if (!walletInstalled_ || request.packageName != kWalletPackage) {
    if (answer.onFailure) answer.onFailure("The wallet app is not installed");
    return;
  }
  if (walletResult_ == WalletResult::None) {
    // Set before SaveWaiting, which reads waiting_ to tell this run's launch from an earlier
    // one's.
    waiting_ = std::move(answer);
    SaveWaiting(true);
    return;
  }
  Answer(std::move(answer));
}

void ScriptedDeviceServices::Answer(WalletAnswer answer) {
  if (walletResult_ == WalletResult::Success) {
    if (answer.onSuccess) answer.onSuccess(transactionId_);
  } else if (answer.onFailure) {
    answer.onFailure(failureMessage_);
  }
}

void ScriptedDeviceServices::ScriptWallet(std::optional<bool> installed, std::optional<WalletResult> result,
                                          std::optional<std::string> transactionId,
                                          std::string failureMessage) {
  // The message and id are updated before a waiting launch is answered, so that launch gets the
  // new values.
  if (installed) walletInstalled_ = *installed;
  if (!failureMessage.empty()) failureMessage_ = std::move(failureMessage);
  if (transactionId) transactionId_ = std::move(*transactionId);
  if (!result) return;
  walletResult_ = *result;
  if (walletResult_ == WalletResult::None) return;
  if (waiting_) {
    WalletAnswer answer = std::move(*waiting_);
    // Cleared in memory and on disk before the callback runs, so code inside it already sees no
    // waiting launch.
    waiting_.reset();
    SaveWaiting(false);
    Answer(std::move(answer));
  } else if (persistedWaiting_) {
    SaveWaiting(false);
    const bool success = walletResult_ == WalletResult::Success;
    DeliverWalletAnswer(success, success ? transactionId_ : failureMessage_);
  }
}

void ScriptedDeviceServices::SaveWaiting(bool waiting) {
  // A launch of this run is held by waiting_, so the flag stays false while the file says true;
  // the next start reads the file and sets the flag.
  persistedWaiting_ = waiting && !waiting_;
  std::error_code ec;
  std::filesystem::create_directories(stateFile_.parent_path(), ec);
  std::ofstream out(stateFile_, std::ios::trunc);
  out << (waiting ? "{\"waiting\": true}\n" : "{\"waiting\": false}\n");
  if (!out) Log::Warning("The wallet stand-in could not keep its state in " + stateFile_.string());
}

}  // namespace wr::device
