#pragma once
// A plain GET as a browser makes it, for pages the game sends the player to. Kept in its own compile
// unit: the HTTP library it uses is large.
#include <string>

namespace wr::online_test {

struct BrowserAnswer {
  int status = 0;  // 0: no answer
  std::string location;
  std::string body;
};
// GET of `path` on `baseUrl`; redirects are not followed (the answer's Location is what the browser
// would be sent on to).
BrowserAnswer BrowserGet(const std::string& baseUrl, const std::string& path);

}  // namespace wr::online_test
