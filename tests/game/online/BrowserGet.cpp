/*
 * Makes one GET and returns its status, Location and body; without an answer the status stays 0.
 */
#include "tests/game/online/BrowserGet.h"

#include <httplib.h>

namespace wr::online_test {

BrowserAnswer BrowserGet(const std::string& baseUrl, const std::string& path) {
  httplib::Client browser(baseUrl);
  const auto r = browser.Get(path);
  if (!r) return {};
  return {r->status, r->get_header_value("Location"), r->body};
}

}  // namespace wr::online_test
