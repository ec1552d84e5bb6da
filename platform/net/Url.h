#pragma once
// Address pieces built from outside text (a gamer tag in a path, a redirect address in a query), and the
// one parser every outbound address goes through.
#include <optional>
#include <string>
#include <string_view>

namespace wr::net {

// RFC 3986 percent-encoding of everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), so the
// result is one path segment or one query value: "/" becomes "%2F", "&" "%26", " " "%20", and a
// text of just "." or ".." is written "%2E" or "%2E%2E".
std::string PercentEncode(std::string_view text);

// An absolute http(s) address taken apart by libcurl's own URL parser, so what is judged here is what
// curl connects to. Scheme and host are lower case; an IPv6 host keeps its brackets ("[::1]").
struct ParsedUrl {
  std::string scheme;
  std::string host;
  int port = 0;  // the explicit or the scheme's default port
  std::string path;
};

// Null and a reason in `error` for anything but an absolute http or https address, and for an address
// with a user-info part ("user:pass@host"): that part makes the text before '@' look like the host.
std::optional<ParsedUrl> ParseUrl(std::string_view url, std::string& error);

// "localhost", "127.0.0.1" or "[::1]": this machine, reached without leaving it.
bool IsLoopbackHost(std::string_view host);

// The rule for an address the game sends data to: https anywhere, plain http only to this machine.
// Empty when `url` may be used, else a reason that names `setting` (the preference or setting it came
// from, e.g. "backend.baseUrl").
std::string CheckOutboundUrl(std::string_view url, std::string_view setting);

}  // namespace wr::net
