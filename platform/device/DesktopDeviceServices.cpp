/*
 * Carries out device calls on a desktop and keeps the little state they need in one object.
 * OpenURL passes an address through its scheme check, spawns the configured opener and leaves a
 * detached thread to collect the exit status, which later callers see through the shared failure
 * count. UniqueDeviceId looks in memory first, then in the file, then makes fresh random digits
 * and stores them by replacing the file in one step.
 */
#include "platform/device/DesktopDeviceServices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "platform/base/DataFile.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/crypto/SecureRandom.h"

extern char** environ;

namespace wr::device {
namespace {

bool IsWebAddress(std::string_view url) {
  auto startsWithNoCase = [&](std::string_view prefix) {
    return url.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

bool IsDeviceId(std::string_view text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// Writes next to the target and renames over it, so a crash never leaves half an id behind.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error) {
  // The temp file sits in the target's own folder because rename replaces a file in one step only
  // within one file system.
  const std::filesystem::path temp = file.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  // A short write counts as a failure, and fsync comes before the rename so that the target's name
  // never points at data not yet flushed.
  const bool written =
      ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  // errno is read before close, which may overwrite it.
  if (!written) error = std::strerror(errno);
  ::close(fd);
  if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
    if (written) error = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

DesktopDeviceServices::DesktopDeviceServices() : DesktopDeviceServices(Options{}) {}

DesktopDeviceServices::DesktopDeviceServices(Options options) : options_(std::move(options)) {}

void DesktopDeviceServices::Vibrate(int milliseconds) {
  Log::Info("Vibrate: " + std::to_string(milliseconds) + " ms");
}

void DesktopDeviceServices::Share(std::string_view text, std::string_view title) {
  Log::Info("Share (" + std::string(title) + "): " + std::string(text));
}

void DesktopDeviceServices::SetClipboard(std::string_view text) {
  clipboard_ = text;
}

std::string DesktopDeviceServices::GetClipboard() {
  return clipboard_;
}

bool DesktopDeviceServices::OpenURL(std::string_view url) {
  const std::string address(url);
  if (!IsWebAddress(address)) {
    Log::Warning("OpenURL refused, not an http or https address: " + address);
    return false;
  }
#if defined(__EMSCRIPTEN__)
  Log::Warning("OpenURL: no programs to start in the browser");  // WebDeviceServices opens a tab
  return false;
#else
  std::string program = options_.urlOpener;
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns its error number instead of setting errno, hence strerror(rc) below.
  const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Warning("OpenURL: could not start " + program + ": " + std::strerror(rc));
    return false;
  }
  Log::Info("OpenURL: " + address);
  // Reap the opener without holding up the frame; one that fails (no browser) is counted.
  std::thread([pid, failed = failedOpens_] {
    int status = 0;
    // An opener killed by a signal counts as failed too, since WIFEXITED is then false.
    if (::waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) ++*failed;
  }).detach();
  return true;
#endif
}

std::string DesktopDeviceServices::UniqueDeviceId() {
  if (!deviceId_.empty()) return deviceId_;
  const std::filesystem::path dir = options_.dataDir.empty() ? Paths::DataDir() : options_.dataDir;
  const std::filesystem::path file = dir / "device_id";

  std::error_code ec;
  // An id is 32 hex digits; a few more bytes allow for line ends.
  if (DataFileRead read = ReadDataFile(file, 256); read.status != DataFileRead::Status::Missing) {
    // A missing file never gets here, so a first start makes its id without the warning below.
    std::string text = std::move(read.bytes);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (IsDeviceId(text)) {
      deviceId_ = text;
    } else {
      Log::Warning("The device id file was empty or corrupt; a new device id was made");
    }
  }
  if (deviceId_.empty()) {
    // Sixteen random bytes give the 32 digits IsDeviceId expects. With the line end the file holds
    // 33 bytes, which the trimming above brings back to 32 on the next start.
    deviceId_ = crypto::SecureRandomHex(16);
    std::filesystem::create_directories(dir, ec);
    std::string error;
    if (!WriteFileAtomically(file, deviceId_ + "\n", error)) {
      Log::Error("Could not store the device id in " + file.string() + ": " + error);
    }
  }
  Log::RegisterSecret(deviceId_);
  return deviceId_;
}

bool DesktopDeviceServices::IsPackageInstalled(std::string_view) {
  return false;
}

void DesktopDeviceServices::LaunchWallet(const WalletLaunchRequest& request, WalletAnswer answer) {
  Log::Info("LaunchWallet: " + request.packageName + " is not available on this device");
  if (answer.onFailure) answer.onFailure("The wallet app is not installed");
}

}  // namespace wr::device
