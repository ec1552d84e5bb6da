/*
 * Turns a request path under one URL prefix into a file of the folder and answers with its bytes.
 * AddRoutes sends requests to Serve, which strips the prefix, resolves the path on disk, checks
 * that it lies in the folder and builds an ETag from size and modification time. A tag the client
 * already holds ends the request with 304 before the file is read; otherwise the body comes from
 * gzipped_, from a fresh Gzip or plain from disk. Requests share gzipped_ under mutex_, while
 * reading and compressing run outside that lock.
 */
#include "server/StaticFiles.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "server/HttpTransport.h"

namespace wr::server {
namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: tolower is undefined for the negative values a plain char can hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Whether an Accept-Encoding value takes gzip: "gzip" or "*" listed without a zero quality.
bool AcceptsGzip(std::string_view header) {
  // Holds the verdict of "*" until a gzip entry turns up: "*, gzip;q=0" sets it to true, then the
  // gzip entry returns false.
  bool accepted = false;
  while (!header.empty()) {
    const size_t comma = header.find(',');
    std::string_view item = header.substr(0, comma);
    header = comma == std::string_view::npos ? std::string_view{} : header.substr(comma + 1);
    const size_t semicolon = item.find(';');
    const std::string coding = Lower(Trim(item.substr(0, semicolon)));
    if (coding != "gzip" && coding != "*") continue;
    bool zero = false;
    if (semicolon != std::string_view::npos) {
      std::string params = Lower(item.substr(semicolon + 1));
      params.erase(std::remove(params.begin(), params.end(), ' '), params.end());
      // A quality made only of "0" and "." refuses the coding: "q=0.000" is zero, while "q=0.5" is
      // not, because of the 5.
      if (params.rfind("q=", 0) == 0)
        zero = params.find_first_not_of("0.", 2) == std::string::npos || params.size() == 2;
    }
    if (coding == "gzip") return !zero;  // an explicit gzip entry decides
    accepted = !zero;
  }
  return accepted;
}

// Whether If-None-Match names `tag` (or is "*").
bool Matches(std::string_view header, const std::string& tag) {
  while (!header.empty()) {
    const size_t comma = header.find(',');
    std::string_view item = Trim(header.substr(0, comma));
    header = comma == std::string_view::npos ? std::string_view{} : header.substr(comma + 1);
    // If-None-Match compares weakly, so W/"a" names the same version as "a".
    if (item.rfind("W/", 0) == 0) item.remove_prefix(2);
    if (item == "*" || item == tag) return true;
  }
  return false;
}

// Text types carry a charset after the name and are matched by prefix; the others must match
// whole. PNG and JPEG are already compressed and gain little from gzip.
bool Compressible(std::string_view type) {
  return type.rfind("text/", 0) == 0 || type == "application/wasm" || type == "application/json" ||
         type == "application/octet-stream" || type == "image/svg+xml" || type == "font/ttf";
}

std::string Gzip(const std::string& data) {
  z_stream z{};
  // 15 is the largest window; adding 16 makes zlib write a gzip header and trailer instead of its
  // own.
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound gives room for the worst case, so the single deflate call with Z_FINISH can
  // complete.
  std::string out(deflateBound(&z, data.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  // Even empty input yields a gzip header and trailer, so an empty result means failure.
  return result == Z_STREAM_END ? out : std::string{};
}

bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // An empty file sets the fail bit on buffer, not on in, and so still counts as read.
  if (in.bad()) return false;
  out = std::move(buffer).str();
  return true;
}

// Whether `path` (canonical) is `root` (canonical) or lies below it.
bool Inside(const fs::path& path, const fs::path& root) {
  // Compares whole path components: "/srv/web2" is not inside "/srv/web", though the text begins
  // the same.
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

void NotFound(httplib::Response& res) {
  res.status = 404;
  res.set_content("not found\n", "text/plain; charset=utf-8");
}

}  // namespace

StaticFiles::StaticFiles(fs::path root, std::string prefix)
    : root_(std::move(root)), prefix_(std::move(prefix)) {
  // The order covers an empty prefix: it becomes "/" here, so back() below has a character to look
  // at. "play" becomes "/play/".
  if (prefix_.empty() || prefix_.front() != '/') prefix_.insert(prefix_.begin(), '/');
  if (prefix_.back() != '/') prefix_ += '/';
}

std::string_view StaticFiles::ContentType(const fs::path& file) {
  static const std::pair<std::string_view, std::string_view> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".data", "application/octet-stream"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".txt", "text/plain; charset=utf-8"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".wav", "audio/wav"},
      {".ttf", "font/ttf"},
  };
  const std::string ext = Lower(file.extension().string());
  for (const auto& [known, type] : kTypes) {
    if (ext == known) return type;
  }
  return "application/octet-stream";
}

void StaticFiles::AddRoutes(HttpTransport& http) {
  std::string escaped;
  for (char c : prefix_) {
    // The route is a regular expression, so "/v1.0/" becomes "/v1\.0/" and its dot stands only for
    // a dot.
    if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  // The prefix without its slash too ("/play" redirects to "/play/").
  escaped.pop_back();
  // Matched whole, the pattern takes "/play", "/play/" and "/play/a.js" but not "/player". [\s\S]
  // also takes line breaks, which "." would not.
  http.Route("GET", escaped + R"((/[\s\S]*)?)",
             [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
}

void StaticFiles::Serve(const httplib::Request& req, httplib::Response& res) {
  if (req.path.size() + 1 == prefix_.size()) {
    // Relative references of the page (its script, its data) resolve against the folder.
    std::string location = prefix_;
    // The path comes without its query, so the query is copied from the raw target: "/play?x=1"
    // goes to "/play/?x=1".
    const size_t query = req.target.find('?');
    if (query != std::string::npos) location += req.target.substr(query);
    res.status = 301;
    res.set_header("Location", location);
    return;
  }
  std::string relative = req.path.substr(prefix_.size());
  // No absolute paths, no way up, no bytes a file name cannot hold.
  if (relative.find('\0') != std::string::npos || (!relative.empty() && relative.front() == '/'))
    return NotFound(res);
  // Checks components, not text: "a/../b" is refused, while a file named "a..b" is allowed.
  for (const auto& part : fs::path(relative)) {
    if (part == "..") return NotFound(res);
  }
  std::error_code ec;
  const fs::path root = fs::canonical(root_, ec);
  if (ec) return NotFound(res);
  // Resolving follows symlinks and fails for a missing file, so Inside judges the real location.
  fs::path file = fs::canonical(root / relative, ec);
  if (ec || !Inside(file, root)) return NotFound(res);
  if (fs::is_directory(file, ec)) {
    // An empty relative path is the prefix itself, which already ends in a slash. Other folders
    // need the redirect for the same reason as "/play".
    if (!relative.empty() && relative.back() != '/') {
      res.status = 301;
      res.set_header("Location", req.path + "/");
      return;
    }
    // The index may itself be a symlink, so it is resolved and checked again.
    file = fs::canonical(file / "index.html", ec);
    if (ec || !Inside(file, root)) return NotFound(res);
  }
  const auto status = fs::status(file, ec);
  if (ec || !fs::is_regular_file(status)) return NotFound(res);
  const auto size = fs::file_size(file, ec);
  if (ec) return NotFound(res);
  const auto modified = fs::last_write_time(file, ec);
  if (ec) return NotFound(res);

  std::ostringstream version;
  version << std::hex << size << '-' << modified.time_since_epoch().count();
  const std::string_view type = ContentType(file);
  const bool gzip = Compressible(type) && AcceptsGzip(req.get_header_value("Accept-Encoding"));
  // The two encodings are different bytes and need different tags: a 4096-byte file gets
  // "1000-<time>" plain and "1000-<time>-gz" compressed.
  const std::string tag = "\"" + version.str() + (gzip ? "-gz\"" : "\"");

  // no-cache lets a client keep its copy but makes it ask each time. These headers are set before
  // the 304 test, so that answer carries them too.
  res.set_header("Cache-Control", "no-cache");
  res.set_header("X-Content-Type-Options", "nosniff");
  if (Compressible(type)) res.set_header("Vary", "Accept-Encoding");
  res.set_header("ETag", tag);
  if (req.has_header("If-None-Match") && Matches(req.get_header_value("If-None-Match"), tag)) {
    res.status = 304;
    return;
  }

  std::shared_ptr<const std::string> gzipped;
  if (gzip) {
    std::lock_guard lock(mutex_);
    auto it = gzipped_.find(file.string());
    // The shared pointer is copied under the lock and keeps the body alive if another request
    // replaces the entry.
    if (it != gzipped_.end() && it->second.tag == tag) gzipped = it->second.body;
  }
  if (gzip && !gzipped) {
    std::string raw;
    if (!ReadFile(file, raw)) return NotFound(res);
    auto body = std::make_shared<const std::string>(Gzip(raw));
    if (body->empty() && !raw.empty()) {
      res.set_header("ETag", "\"" + version.str() + "\"");
      res.body = std::move(raw);
      res.set_header("Content-Type", std::string(type));
      res.status = 200;
      return;
    }
    std::lock_guard lock(mutex_);
    // Keyed by path alone, so a changed file's new body replaces the old one instead of piling up
    // beside it.
    gzipped_[file.string()] = Compressed{tag, body};
    gzipped = std::move(body);
  }
  if (gzipped) {
    res.body = *gzipped;
    res.set_header("Content-Encoding", "gzip");
  } else if (!ReadFile(file, res.body)) {
    return NotFound(res);
  }
  res.set_header("Content-Type", std::string(type));
  res.status = 200;
}

}  // namespace wr::server
