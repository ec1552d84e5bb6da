#pragma once
// Address pieces built from outside text (a gamer tag in a path, a redirect address in a query).
#include <string>
#include <string_view>

namespace wr::net {

// RFC 3986 percent-encoding of everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), so the
// result is one path segment or one query value: "/" becomes "%2F", "&" "%26", " " "%20", and a
// text of just "." or ".." is written "%2E" or "%2E%2E".
std::string PercentEncode(std::string_view text);

}  // namespace wr::net
