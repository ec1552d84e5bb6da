#pragma once
// Where the game finds its title: the backend client's address and the title's own services (world time,
// time manager, connectivity page, database, payment-service stand-in), each under one base address. Shared
// by the in-process title of the desktop and the page's own server in the browser.
#include <string>

namespace TitleAddresses {
// Sets `key` to `value` unless a setting names another address. A value set here for an earlier title (a
// test starting the game again in one process) is replaced, since that server is gone.
void SetDefault(const char* key, const std::string& value);
// Points the backend client and every service of the title at `base` ("http://127.0.0.1:40123").
void PointAt(const std::string& base);
}  // namespace TitleAddresses
