#pragma once
// Desktop stand-ins for the phone's services: vibration and sharing are logged, the clipboard lives in
// memory, addresses open in the desktop's browser, no packages are installed (so the wallet launcher
// always answers with a failure). The device id is made once from the secure random source and kept
// in <data dir>/device_id.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/DeviceServices.h"

namespace wr::device {

class DesktopDeviceServices : public DeviceServices {
 public:
  struct Options {
    std::filesystem::path dataDir;       // empty: Paths::DataDir()
    std::string urlOpener = "xdg-open";  // run with the address as its only argument
  };

  DesktopDeviceServices();
  explicit DesktopDeviceServices(Options options);

  void Vibrate(int milliseconds) override;
  void Share(std::string_view text, std::string_view title) override;
  void SetClipboard(std::string_view text) override;
  std::string GetClipboard() override;
  // Only http and https addresses are opened. The opener is started directly (posix_spawn), never
  // through a shell, with the address as one argument, so nothing in it is interpreted.
  bool OpenURL(std::string_view url) override;
  // Openers that exited with a failure (xdg-open without a browser for the address).
  int TakeFailedOpens() override { return failedOpens_->exchange(0); }
  // 32 lower-case hex digits. A missing, empty or corrupt file is replaced by a new id; if it cannot
  // be written, the new id still holds for this run. It is the account's login, so it is kept
  // owner-readable only and registered as a log secret.
  std::string UniqueDeviceId() override;
  bool IsPackageInstalled(std::string_view packageName) override;
  void LaunchWallet(const WalletLaunchRequest& request, WalletAnswer answer) override;

 private:
  Options options_;
  // Shared with the threads that wait for the openers, which may outlive this object.
  std::shared_ptr<std::atomic<int>> failedOpens_ = std::make_shared<std::atomic<int>>(0);
  std::string clipboard_;
  std::string deviceId_;
};

}  // namespace wr::device
