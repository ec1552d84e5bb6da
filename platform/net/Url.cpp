/*
 * Encodes text for use inside an address, and takes whole addresses apart to decide whether they
 * may be used. ParseUrl has two builds, one on the browser's URL class and one on curl's parser,
 * and both refuse the same things: a NUL, a scheme other than http or https, a user-info part and
 * an empty host. CheckOutboundUrl builds on it and adds the rule on plain http, relying on the
 * lower-case host that ParseUrl returns. `error` is written only when an address is refused.
 */
#include "platform/net/Url.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <sstream>
#else
#include <curl/curl.h>
#endif

#include <algorithm>
#include <cctype>
#include <memory>

namespace wr::net {

std::string PercentEncode(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // "." and ".." alone would be dot segments that climb a level; written encoded they stay a name.
  if (text == "." || text == "..") {
    for (size_t i = 0; i < text.size(); ++i) out += "%2E";
    return out;
  }
  for (char ch : text) {
    // As a signed char, a byte from 128 up would be negative, and c >> 4 would index before the
    // start of kHex. Unsigned, the two UTF-8 bytes C3 A9 come out as "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

namespace {

std::string Lower(std::string s) {
  // tolower is defined only for EOF and values that fit an unsigned char, hence the parameter type
  // of the lambda.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

#if defined(__EMSCRIPTEN__)
// The browser's own address parser, so what is judged here is what the page's fetch connects to. Its
// answer: "ok", scheme, whether a user-info part is there, host, port, path; or "error" and the reason.
EM_JS(char*, WrParseUrl, (const char* text), {
  let out;
  try {
    // Throws for a relative address, since no base is given; the catch turns that into the "error"
    // answer.
    const u = new URL(UTF8ToString(text));
    const scheme = u.protocol.slice(0, -1);
    // URL leaves port empty when it is the scheme's default, even if the address spells it out, so
    // the number is filled in here.
    const port = u.port || (scheme == "https" ? "443" : scheme == "http" ? "80" : "0");
    // One field per line, in the order in which ParseUrl reads them back; the two must change
    // together.
    out = [ "ok", scheme, (u.username || u.password) ? "1" : "0", u.hostname, port, u.pathname || "/" ].join(
        "\n");
  } catch (e) {
    out = "error" + String.fromCharCode(10) + e.message;
  }
  const size = lengthBytesUTF8(out) + 1;
  const buffer = _malloc(size);
  stringToUTF8(out, buffer, size);
  return buffer;
});

std::optional<ParsedUrl> ParseUrl(std::string_view url, std::string& error) {
  // c_str() below hands over text that ends at the first NUL, so whatever follows it would go
  // unjudged.
  if (url.find('\0') != std::string_view::npos) {
    error = "the address holds a NUL character";
    return std::nullopt;
  }
  char* answer = WrParseUrl(std::string(url).c_str());
  std::istringstream lines{std::string(answer)};
  // WrParseUrl allocated this buffer with _malloc; the stream holds its own copy by now.
  std::free(answer);
  std::string status, scheme, userInfo, host, port, path;
  std::getline(lines, status);
  if (status != "ok") {
    std::getline(lines, error);
    error = "not a valid address (" + error + ")";
    return std::nullopt;
  }
  std::getline(lines, scheme);
  std::getline(lines, userInfo);
  std::getline(lines, host);
  std::getline(lines, port);
  std::getline(lines, path);
  ParsedUrl parsed{Lower(scheme), Lower(host), std::atoi(port.c_str()), path};
  if (parsed.scheme != "http" && parsed.scheme != "https") {
    error = "not an http(s) address";
    return std::nullopt;
  }
  if (userInfo == "1") {
    error = "the address has a user-info part (text before '@'), which is not allowed";
    return std::nullopt;
  }
  if (parsed.host.empty()) {
    error = "the address has no host";
    return std::nullopt;
  }
  return parsed;
}
#else
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// One part of a parsed address; nullopt when the address has none.
std::optional<std::string> Part(CURLU* u, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(u, part, &text, flags) != CURLUE_OK || !text) return std::nullopt;
  // Copied because the text belongs to curl's allocator and has to go back through curl_free.
  std::string value(text);
  curl_free(text);
  return value;
}

}  // namespace

std::optional<ParsedUrl> ParseUrl(std::string_view url, std::string& error) {
  // curl stops at a NUL; one inside the text would hide the rest of it from the check.
  if (url.find('\0') != std::string_view::npos) {
    error = "the address holds a NUL character";
    return std::nullopt;
  }
  std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  if (!u) {
    error = "out of memory";
    return std::nullopt;
  }
  const std::string text(url);
  // No guessed scheme: an address without "http://" or "https://" is refused, not completed.
  if (const CURLUcode rc = curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0); rc != CURLUE_OK) {
    error = std::string("not a valid address (") + curl_url_strerror(rc) + ")";
    return std::nullopt;
  }
  ParsedUrl parsed;
  parsed.scheme = Lower(Part(u.get(), CURLUPART_SCHEME).value_or(""));
  // curl's parser also accepts other schemes, such as ftp, so a successful parse is not enough.
  if (parsed.scheme != "http" && parsed.scheme != "https") {
    error = "not an http(s) address";
    return std::nullopt;
  }
  if (Part(u.get(), CURLUPART_USER) || Part(u.get(), CURLUPART_PASSWORD) ||
      Part(u.get(), CURLUPART_OPTIONS)) {
    error = "the address has a user-info part (text before '@'), which is not allowed";
    return std::nullopt;
  }
  parsed.host = Lower(Part(u.get(), CURLUPART_HOST).value_or(""));
  if (parsed.host.empty()) {
    error = "the address has no host";
    return std::nullopt;
  }
  // Without CURLU_DEFAULT_PORT curl reports a port only if the address names one; with it, an
  // https address without a port gives 443.
  const std::string port = Part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("0");
  parsed.port = std::atoi(port.c_str());
  parsed.path = Part(u.get(), CURLUPART_PATH).value_or("/");
  return parsed;
}
#endif

bool IsLoopbackHost(std::string_view host) {
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

std::string CheckOutboundUrl(std::string_view url, std::string_view setting) {
  std::string error;
  const std::optional<ParsedUrl> parsed = ParseUrl(url, error);
  if (!parsed) return std::string(setting) + " is not usable: " + error;
  // Tests the whole parsed host, not the start of the address, so a name that merely begins with
  // "localhost" still needs https.
  if (parsed->scheme == "http" && !IsLoopbackHost(parsed->host))
    return std::string(setting) + " must use https; plain http is allowed only to this machine";
  return "";
}

}  // namespace wr::net
