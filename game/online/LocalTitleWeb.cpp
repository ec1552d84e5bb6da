// The browser build's title: the title server that served the page, on the page's own origin (so no
// request leaves it). Nothing runs in-process; the service settings that are empty get that server's
// addresses, as the desktop's in-process title gives its own.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "game/online/LocalTitle.h"
#include "game/online/TitleAddresses.h"
#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"

namespace {

EM_JS(char*, WrPageOrigin, (), {
  const origin = self.location.origin;
  const size = lengthBytesUTF8(origin) + 1;
  const buffer = _malloc(size);
  stringToUTF8(origin, buffer, size);
  return buffer;
});

std::string& Base() {
  static std::string base;
  return base;
}

}  // namespace

void StartLocalTitleIfConfigured() {
  static bool tried = false;
  if (tried) return;
  tried = true;
  const std::string configured = wr::Config::GetString("backend.baseUrl");
  if (!configured.empty() && configured != "local") return;
  std::string titleId = wr::Config::GetString("backend.titleId");
  if (titleId.empty()) titleId = kDefaultTitleId;

  char* origin = WrPageOrigin();
  const std::string base = origin;
  std::free(origin);
  TitleAddresses::PointAt(base);
  wr::backend::PlayFab().SetTitleId(titleId);
  Base() = base;
  wr::Log::Info("Title server of the page at " + base);
}

std::string LocalTitleBaseUrl() {
  return Base();
}

wr::server::TitleServer* LocalTitleServer() {
  return nullptr;
}

std::string LocalTitleNotice() {
  return "";  // the page's title is its own server, never a store of this page
}
