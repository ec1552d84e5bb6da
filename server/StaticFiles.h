#pragma once
// Serves the files of one folder under a URL prefix (the web build at "/play/", say): GET and HEAD, the
// content type from the file's extension, gzip when the client accepts it (compressed once per file
// version and kept), an ETag per file version and encoding with 304 answers to If-None-Match. Only
// regular files inside the folder are served: a path with "..", an absolute path or a symlink that leads
// out of the folder is answered 404 like a missing file.
//
//   StaticFiles web("build/wasm/app", "/play/");
//   web.AddRoutes(http);  // "/play/" is index.html; "/play" redirects to "/play/"
#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace wr::server {

class HttpTransport;

class StaticFiles {
 public:
  // `prefix` starts and ends with '/'. The folder need not exist yet: it is looked up on every request.
  StaticFiles(std::filesystem::path root, std::string prefix);

  // GET routes for the prefix (HEAD follows GET in the transport).
  void AddRoutes(HttpTransport& http);
  // Answers one request whose decoded path starts with the prefix (or is the prefix without its slash).
  void Serve(const httplib::Request& req, httplib::Response& res);

  // "application/wasm" for "x.wasm", …; "application/octet-stream" for an unknown extension.
  static std::string_view ContentType(const std::filesystem::path& file);

 private:
  struct Compressed {
    std::string tag;  // the file version it was made from
    std::shared_ptr<const std::string> body;
  };

  std::filesystem::path root_;
  std::string prefix_;
  std::mutex mutex_;
  std::map<std::string, Compressed> gzipped_;  // by canonical file path
};

}  // namespace wr::server
