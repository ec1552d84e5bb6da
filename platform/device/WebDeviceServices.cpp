#include "platform/device/WebDeviceServices.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/base/Log.h"

namespace wr::device {
namespace {

EM_JS(void, WrVibrate, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});

EM_JS(void, WrCopy, (const char* text), {
  const value = UTF8ToString(text);
  if (navigator.clipboard && navigator.clipboard.writeText)
    navigator.clipboard.writeText(value).catch(function(e) { console.warn("clipboard: " + e.message); });
});

EM_JS(int, WrShare, (const char* text, const char* title), {
  if (!navigator.share) return 0;
  navigator.share({title : UTF8ToString(title), text : UTF8ToString(text)}).catch(function(e){});
  return 1;
});

// 1 when the browser opened a tab (a pop-up blocker may refuse one outside a tap).
EM_JS(int, WrOpenTab, (const char* url), {
  // "noopener" in the features would make window.open answer null even for an opened tab: cut the
  // link back to this page on the new window instead.
  const opened = window.open(UTF8ToString(url), "_blank");
  if (!opened) return 0;
  opened.opener = null;
  return 1;
});

bool IsWebAddress(std::string_view url) {
  auto starts = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      if (prefix[i] != (url[i] >= 'A' && url[i] <= 'Z' ? char(url[i] - 'A' + 'a') : url[i])) return false;
    }
    return true;
  };
  if (!starts("http://") && !starts("https://")) return false;
  for (char c : url) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace

void WebDeviceServices::Vibrate(int milliseconds) {
  if (milliseconds > 0) WrVibrate(milliseconds);
}

void WebDeviceServices::Share(std::string_view text, std::string_view title) {
  const std::string body(text);
  // Without a share sheet the text goes to the clipboard, so the player can paste it anywhere.
  if (!WrShare(body.c_str(), std::string(title).c_str())) SetClipboard(body);
}

void WebDeviceServices::SetClipboard(std::string_view text) {
  DesktopDeviceServices::SetClipboard(text);
  WrCopy(std::string(text).c_str());
}

bool WebDeviceServices::OpenURL(std::string_view url) {
  const std::string address(url);
  if (!IsWebAddress(address)) {
    Log::Warning("OpenURL refused, not an http or https address: " + address);
    return false;
  }
  if (!WrOpenTab(address.c_str())) {
    Log::Warning("OpenURL: the browser did not open a tab");
    return false;
  }
  return true;
}

}  // namespace wr::device
