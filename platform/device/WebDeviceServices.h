#pragma once
// The browser's services for the web build: vibration through the Vibration API, links in a new tab,
// the clipboard API for copies (reading gives the text the game copied last: the browser asks the
// player before a page may read the clipboard), sharing through the page's share sheet where there is
// one. The device id, the wallet launcher and package checks are the desktop's (the id lives in the
// persisted data folder).
#include "platform/device/DesktopDeviceServices.h"

namespace wr::device {

class WebDeviceServices : public DesktopDeviceServices {
 public:
  using DesktopDeviceServices::DesktopDeviceServices;

  void Vibrate(int milliseconds) override;
  void Share(std::string_view text, std::string_view title) override;
  void SetClipboard(std::string_view text) override;
  // Only http and https addresses, opened with no access back to the game's page.
  bool OpenURL(std::string_view url) override;
};

}  // namespace wr::device
