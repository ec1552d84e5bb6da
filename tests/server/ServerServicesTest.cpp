// The outside-service endpoints and the test controls.
#include <regex>
#include <thread>

#include "tests/server/ServerFixture.h"

namespace wr::server::testing {
namespace {

using ServerServices = ServerFixture;
using ServerControl = ServerFixture;

// Reads the time from one endpoint before the shift and through ServerNow after it, so the two
// have to agree on one clock.
TEST_F(ServerServices, WorldTimeAndTimeManagerFollowTheServerClock) {
  auto r = http_->Get("/api/ip");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 200);
  const json answer = json::parse(r->body);
  const std::string datetime = answer["datetime"];
  EXPECT_TRUE(std::regex_match(datetime, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{6}\+00:00)")))
      << datetime;

  const int64_t before = answer["unixtime"];
  server_->ShiftClock(3 * 86400);
  const int64_t after = ServerNow();
  EXPECT_GE(after - before, 3 * 86400);
  // The 600 seconds leave room for a slow run, yet a shift applied twice would still be caught.
  EXPECT_LT(after - before, 3 * 86400 + 600);

  auto php = http_->Get("/timemanager.php");
  ASSERT_TRUE(php);
  EXPECT_TRUE(std::regex_match(php->body, std::regex(R"(\d{4}-\d\d-\d\d/\d\d:\d\d:\d\d)"))) << php->body;
  auto page = http_->Get("/generate_204");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 204);
}

// An encoded slash (%2F) belongs to the key, while a plain one starts a new path segment, which
// the store refuses.
TEST_F(ServerServices, DatabaseStoresOneRecordPerKeySegment) {
  auto put = [&](const std::string& path, const std::string& body) {
    return http_->Put(path.c_str(), body, "application/json");
  };
  auto slash = put("/db/gamer%2Ftag.json", R"({"GamerTag":"gamer/tag","Email":"g@x"})");
  ASSERT_TRUE(slash);
  EXPECT_EQ(slash->status, 200);
  EXPECT_EQ(json::parse(slash->body), json({{"GamerTag", "gamer/tag"}, {"Email", "g@x"}}));
  ASSERT_EQ(put("/db/other.json", R"({"GamerTag":"other","Email":"o@x"})")->status, 200);
  // A silent put answers 204 in place of 200 but must store all the same: the read below finds
  // "new@x".
  ASSERT_EQ(put("/db/other.json?print=silent", R"({"GamerTag":"other","Email":"new@x"})")->status, 204);

  EXPECT_EQ(json::parse(http_->Get("/db/gamer%2Ftag.json")->body)["Email"], "g@x");
  EXPECT_EQ(json::parse(http_->Get("/db/other.json")->body)["Email"], "new@x");
  // A key that was never stored reads as the JSON text null.
  EXPECT_EQ(http_->Get("/db/missing.json")->body, "null");

  // In order: a second segment, a key that decodes to "../../etc", one that decodes to "..", an
  // empty key, a key with a newline, and a path without the .json ending. Only the second is
  // accepted.
  for (const std::string path : {"/db/gamer/tag.json", "/db/..%2F..%2Fetc.json", "/db/%2e%2e.json",
                                 "/db/.json", "/db/bad%0Akey.json", "/db/plain"}) {
    SCOPED_TRACE(path);
    auto r = put(path, "{}");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, path == "/db/..%2F..%2Fetc.json" ? 200 : 400);
  }
  // "../../etc" is just a key here: it lives in the store, not on a path.
  EXPECT_EQ(http_->Get("/db/..%2F..%2Fetc.json")->body, "{}");
  auto bad = put("/db/x.json", "{not json");
  EXPECT_EQ(bad->status, 400);
}

TEST_F(ServerControl, NeedsTheTokenPrintedAtStart) {
  // No token, a wrong one, and the right one with a character added, which a comparison of the
  // beginning alone would let through.
  for (const std::string& token : {std::string(), std::string("wrong"), server_->controlToken() + "0"}) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("X-Control-Token", token);
    auto r = http_->Post("/__control/clock", headers, R"({"shiftSeconds":86400})", "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 403);
  }
  const int64_t before = ServerNow();
  EXPECT_LT(ServerNow() - before, 86400);

  Reply shifted = Control("clock", {{"shiftSeconds", 86400}});
  ASSERT_EQ(shifted.status, 200);
  EXPECT_EQ(shifted.body["shiftSeconds"], 86400);
  // At least, not exactly, a day: real time runs on between the two readings.
  EXPECT_GE(ServerNow() - before, 86400);
  EXPECT_EQ(Control("clock", {{"shiftSeconds", "soon"}}).status, 400);
  // Reset takes the shift back to 0, so the distance from the first reading drops below a day
  // again.
  EXPECT_EQ(Control("reset", json::object()).body["shiftSeconds"], 0);
  EXPECT_LT(ServerNow() - before, 86400);
}

TEST_F(ServerControl, MakesTheNextCallsOfAnApiFail) {
  const Player player = Login("device-1");
  // An armed failure is used up call by call: with a count of 2, the first two getPoints calls
  // fail and the third goes through.
  ASSERT_EQ(Control("fail", {{"api", "getPoints"}, {"count", 2}, {"error", "ServiceUnavailable"}}).status,
            200);
  ASSERT_EQ(Control("fail", {{"api", "WorldTime"}, {"count", 1}}).status, 200);
  // An unknown error name is refused as a whole. Had its count been added to the 2 above, the
  // third getPoints call would fail too.
  EXPECT_EQ(Control("fail", {{"api", "getPoints"}, {"count", 1}, {"error", "NoSuchError"}}).status, 400);

  for (int i = 0; i < 2; ++i) {
    Reply r = Cloud(player, "getPoints");
    EXPECT_EQ(r.status, 200) << "a failing function is a script that threw";
    EXPECT_EQ(ErrorOf(r), "ServiceUnavailable");
  }
  EXPECT_EQ(ErrorOf(Cloud(player, "getPoints")), "");
  EXPECT_EQ(Cloud(player, "getZorit").status, 200);
  // WorldTime is the name under which this endpoint is armed. No error was named for it, so the
  // failure shows as HTTP status 503, once.
  EXPECT_EQ(http_->Get("/api/ip")->status, 503);
  EXPECT_EQ(http_->Get("/api/ip")->status, 200);

  // A failed call has no effect.
  ASSERT_TRUE(server_->FailNextCalls("ExecuteCloudScript", 1, "InvalidParams"));
  // Arming ExecuteCloudScript hits whichever function is called next, here addPoint; the balance
  // of 0 below shows that the failure came before any change.
  EXPECT_EQ(ErrorOf(Cloud(player, "addPoint", {{"amount", 5}})), "InvalidParams");
  EXPECT_EQ(Result(player, "getPoints")["data"], "0");
  ASSERT_TRUE(server_->FailNextCalls("LoginWithCustomID", 1));
  EXPECT_EQ(Call("LoginWithCustomID", {{"TitleId", "t"}, {"CustomId", "device-1"}}).status, 503);
  EXPECT_FALSE(server_->FailNextCalls("getPoints", 1, "NoSuchError"));
}

TEST_F(ServerControl, RefusesConnectionsForAWhileThenServesAgain) {
  const Player player = Login("device-1");
  GrantPoints(player, 7);
  ASSERT_EQ(Control("refuse", {{"seconds", 0.5}}).status, 200);

  httplib::Client probe(server_->baseUrl());
  probe.set_connection_timeout(1, 0);
  // The listener closes just after answering; wait (bounded) until a connection is refused.
  bool refused = false;
  // A request that finds no listener gives an empty result, which counts as refused. The pauses
  // add up to at most one second.
  for (int i = 0; i < 200 && !refused; ++i) {
    refused = !probe.Get("/generate_204");
    if (!refused) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(refused);

  bool back = false;
  // 300 tries with pauses of 20 ms allow about 6 seconds, far more than the half second asked for.
  for (int i = 0; i < 300 && !back; ++i) {
    auto r = probe.Get("/generate_204");
    back = r && r->status == 204;
    if (!back) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(back);
  EXPECT_EQ(Result(player, "getPoints")["data"], "7");  // same port, same store, same sessions
}

TEST(ServerLifecycle, ListensOnLoopbackOnly) {
  // The wildcard addresses of both IP versions, a private network address and a host name: Start
  // must return false for each of them.
  for (const char* address : {"0.0.0.0", "192.168.1.10", "::", "example.com"}) {
    TitleServerOptions options;
    options.bindAddress = address;
    TitleServer server(options);
    EXPECT_FALSE(server.Start()) << address;
  }
  TitleServerOptions options;
  options.bindAddress = "localhost";
  TitleServer server(options);
  ASSERT_TRUE(server.Start());
  // The name "localhost" comes back as the numeric address. Only the part before the port is
  // compared, as the test sets no port.
  EXPECT_TRUE(server.baseUrl().starts_with("http://127.0.0.1:"));
  server.Stop();
  EXPECT_FALSE(server.running());
}

}  // namespace
}  // namespace wr::server::testing
