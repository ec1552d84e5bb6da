// The web build's folder served at /play/ by a real title server over loopback.
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "server/TitleServer.h"
#include "tests/support/TempDir.h"

namespace wr::server {
namespace {
namespace fs = std::filesystem;

// Replaces a file that already exists, which the rebuild step of the ETag test relies on. The
// temporary stream closes at the end of the statement, so the content has reached the file before
// the next request. Binary mode keeps the bytes exact.
void Write(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// Returns a marker text instead of throwing, so a bad body shows up as a readable mismatch in
// EXPECT_EQ.
std::string Gunzip(const std::string& data) {
  z_stream z{};
  // 15 is the largest window, and adding 16 makes zlib accept a gzip wrapper only; a bare zlib or
  // deflate stream ends as "<not gzip>".
  if (inflateInit2(&z, 15 + 16) != Z_OK) return "<inflateInit2 failed>";
  std::string out;
  char buffer[4096];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  int result = Z_OK;
  // Each pass yields at most 4096 bytes: the 5090-byte script takes two, 4096 and then 994.
  // Truncated input ends the loop too, because inflate returns Z_BUF_ERROR once it can make no
  // progress.
  while (result == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    result = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
  }
  inflateEnd(&z);
  return result == Z_STREAM_END ? out : "<not gzip>";
}

class StaticFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A compressible script big enough that gzip shows, a wasm module, a picture, a page.
    for (int i = 0; i < 200; ++i) script_ += "console.log('frame " + std::to_string(i) + "');\n";
    Write(web_ / "index.html", "<!doctype html><title>play</title>");
    Write(web_ / "game.js", script_);
    // The explicit length 8 is needed because the header starts with a zero byte; without it the
    // string would be empty. The file is 8 + 3000 = 3008 bytes.
    Write(web_ / "game.wasm", std::string("\0asm\1\0\0\0", 8) + std::string(3000, 'w'));
    Write(web_ / "game.data", std::string(500, 'd'));
    Write(web_ / "art" / "logo.png", "\x89PNG not really");
    Write(web_ / "art" / "index.html", "art index");
    Write(outside_ / "secret.txt", "top secret");
    // Two ways out of the folder, a linked directory and a linked file, both of which must end in
    // 404.
    fs::create_directory_symlink(outside_.path(), web_ / "outside");
    fs::create_symlink(outside_ / "secret.txt", web_ / "secret.txt");
    fs::create_symlink(web_ / "game.js", web_ / "alias.js");  // a link inside the folder is fine

    TitleServerOptions options;
    options.webBuildDir = web_.path().string();
    server_ = std::make_unique<TitleServer>(options);
    // A fatal failure in SetUp makes gtest skip the test body, so no test uses a null http_.
    ASSERT_TRUE(server_->Start());
    http_ = std::make_unique<httplib::Client>(server_->baseUrl());
    // Keeps bodies as they were sent. If httplib unpacked them, Gunzip would get plain text and
    // the size check would measure the wrong thing.
    http_->set_decompress(false);
    http_->set_read_timeout(10, 0);
  }

  // Asks for "identity" unless the caller names an encoding; otherwise httplib may add its own
  // Accept-Encoding, depending on how it was built.
  httplib::Result Get(const std::string& path, httplib::Headers headers = {}) {
    if (!headers.count("Accept-Encoding")) headers.emplace("Accept-Encoding", "identity");
    return http_->Get(path, headers);
  }

  // Members are destroyed in reverse order: the client goes first, then the server, and the
  // folders it serves last.
  test::TempDir web_{"wrigglo-web"};
  test::TempDir outside_{"wrigglo-outside"};
  std::string script_;
  std::unique_ptr<TitleServer> server_;
  std::unique_ptr<httplib::Client> http_;
};

TEST_F(StaticFilesTest, ServesEachFileWithItsContentType) {
  struct Case {
    std::string path, type, body;
  };
  const Case cases[] = {
      {"/play/", "text/html; charset=utf-8", "<!doctype html><title>play</title>"},
      {"/play/index.html", "text/html; charset=utf-8", "<!doctype html><title>play</title>"},
      {"/play/game.js", "text/javascript; charset=utf-8", script_},
      {"/play/alias.js", "text/javascript; charset=utf-8", script_},
      {"/play/game.wasm", "application/wasm", std::string("\0asm\1\0\0\0", 8) + std::string(3000, 'w')},
      {"/play/game.data", "application/octet-stream", std::string(500, 'd')},
      {"/play/art/logo.png", "image/png", "\x89PNG not really"},
      {"/play/art/", "text/html; charset=utf-8", "art index"},
      {"/play/game%2Ejs", "text/javascript; charset=utf-8", script_},
  };
  for (const Case& c : cases) {
    auto res = Get(c.path);
    // A Result is false when no response arrived, so this must stop the test before -> is used.
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, 200) << c.path;
    EXPECT_EQ(res->get_header_value("Content-Type"), c.type) << c.path;
    EXPECT_FALSE(res->has_header("Content-Encoding")) << c.path;
    EXPECT_EQ(res->body, c.body) << c.path;
  }
  // HEAD has to announce the full length, 8 + 3000, while sending no body.
  auto head = http_->Head("/play/game.wasm");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->get_header_value("Content-Length"), "3008");
  EXPECT_TRUE(head->body.empty());
}

TEST_F(StaticFilesTest, CompressesWhenTheClientTakesGzip) {
  // gzip stands in the middle of the list with a weight, so matching the whole header against
  // "gzip" would not be enough.
  auto res = Get("/play/game.js", {{"Accept-Encoding", "br, gzip;q=0.8, deflate"}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Encoding"), "gzip");
  // Tells caches to keep the gzip and plain answers apart, since both live at one URL.
  EXPECT_EQ(res->get_header_value("Vary"), "Accept-Encoding");
  EXPECT_LT(res->body.size(), script_.size() / 4);
  EXPECT_EQ(Gunzip(res->body), script_);

  auto wasm = Get("/play/game.wasm", {{"Accept-Encoding", "gzip"}});
  ASSERT_TRUE(wasm);
  EXPECT_EQ(wasm->get_header_value("Content-Encoding"), "gzip");
  EXPECT_EQ(Gunzip(wasm->body), std::string("\0asm\1\0\0\0", 8) + std::string(3000, 'w'));

  // Refused gzip, and pictures that are compressed already, come as they are.
  for (const auto& [path, accept] :
       {std::pair{"/play/game.js", "gzip;q=0, deflate"}, std::pair{"/play/game.js", "*;q=0"},
        std::pair{"/play/art/logo.png", "gzip"}}) {
    // A weight of 0 means "not acceptable", and "*;q=0" extends that to gzip without naming it.
    auto plain = Get(path, {{"Accept-Encoding", accept}});
    ASSERT_TRUE(plain) << path << " " << accept;
    EXPECT_FALSE(plain->has_header("Content-Encoding")) << path << " " << accept;
  }
}

TEST_F(StaticFilesTest, EtagAnswers304UntilTheFileChanges) {
  for (const std::string accept : {"identity", "gzip"}) {
    auto first = Get("/play/game.js", {{"Accept-Encoding", accept}});
    ASSERT_TRUE(first);
    const std::string tag = first->get_header_value("ETag");
    ASSERT_FALSE(tag.empty());
    // If-None-Match may carry several tags; the matching one comes second, so the server has to
    // look through the list.
    auto again = Get("/play/game.js", {{"Accept-Encoding", accept}, {"If-None-Match", "\"other\", " + tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304) << accept;
    EXPECT_TRUE(again->body.empty());
  }
  // The plain and the compressed answer are different representations with different tags.
  EXPECT_NE(Get("/play/game.js")->get_header_value("ETag"),
            Get("/play/game.js", {{"Accept-Encoding", "gzip"}})->get_header_value("ETag"));

  const std::string oldTag = Get("/play/game.js", {{"Accept-Encoding", "gzip"}})->get_header_value("ETag");
  // The script shrinks from 5090 bytes to 24, so the change is visible even if both writes get the
  // same modification time.
  Write(web_ / "game.js", "console.log('rebuilt');\n");  // a new build, different size
  auto changed = Get("/play/game.js", {{"Accept-Encoding", "gzip"}, {"If-None-Match", oldTag}});
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 200);
  EXPECT_NE(changed->get_header_value("ETag"), oldTag);
  EXPECT_EQ(Gunzip(changed->body), "console.log('rebuilt');\n");  // not the compressed copy of before
}

TEST_F(StaticFilesTest, NothingOutsideTheFolderIsServed) {
  // Covers plain and encoded dot-dots, links leading out, and absolute paths: joining
  // "/etc/passwd" to a folder with std::filesystem drops the folder. A decoded %00 would cut the
  // name to "game.js" in a C call. The merely missing file gets the same 404 as the refused ones.
  for (const std::string& path : std::vector<std::string>{
           "/play/../" + outside_.path().filename().string() + "/secret.txt",
           "/play/%2e%2e/%2e%2e/etc/passwd", "/play/art/%2E%2E/%2E%2E/etc/passwd", "/play//etc/passwd",
           "/play/%2Fetc%2Fpasswd", "/play/outside/secret.txt", "/play/secret.txt", "/play/missing.js",
           "/play/game.js%00.png", "/play/outside/"}) {
    auto res = Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 404) << path;
    // Also fails if the error page repeats a requested path that contains "secret".
    EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
    EXPECT_EQ(res->body.find("root:"), std::string::npos) << path;
  }
}

TEST_F(StaticFilesTest, FolderWithoutSlashRedirects) {
  for (const auto& [path, location] :
       {std::pair{"/play", "/play/"}, std::pair{"/play?script=a.json", "/play/?script=a.json"},
        std::pair{"/play/art", "/play/art/"}}) {
    // httplib doesn't follow redirects by default, so the 301 itself is seen. The slash matters to
    // a browser: "game.js" relative to /play is /game.js, but relative to /play/ it is
    // /play/game.js. The query must survive the move.
    auto res = Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 301) << path;
    EXPECT_EQ(res->get_header_value("Location"), location) << path;
  }
}

TEST(StaticFilesOff, NoFolderNoPlayRoute) {
  // Default options, with no webBuildDir set, hence a plain TEST without the fixture. The server
  // must still answer, with a 404.
  TitleServer server;
  ASSERT_TRUE(server.Start());
  httplib::Client http(server.baseUrl());
  auto res = http.Get("/play/");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 404);
}

}  // namespace
}  // namespace wr::server
