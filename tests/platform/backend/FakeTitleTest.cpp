// The client against a small fake of the title: envelope parsing, request shapes, settings and
// secrets. The real title server is exercised in TitleServerTest.cpp.
#include <gtest/gtest.h>

#include <regex>

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/PlayFabClient.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/support/CallOutcome.h"

namespace wr::backend {
namespace {

using json = nlohmann::json;

constexpr char kTicket[] = "5F3A2C-TICKET-9d8e7f---A54F-8D3909FF54DEE10.B7817722BC94E536";

// One request as it arrived. A missing header and an empty one both read as an empty string, so
// hasAuthorization is what tells them apart.
struct Seen {
  std::string path, body, authorization, contentType;
  bool hasAuthorization = false;
};

// Answers the login with a fixed ticket and every other call with whatever the test set last.
class FakeTitle {
 public:
  // Installs a single handler for every path under /Client/, then starts the server and points the
  // client at it. The handler runs on the server's side while the test pumps the client, so what
  // both touch is either behind the mutex or atomic.
  explicit FakeTitle(std::string ticket = kTicket) : ticket_(std::move(ticket)) {
    s_.server().Post(R"(/Client/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      // Recording comes before any branch, so every request that matches the route shows up in
      // seen(), whichever answer it then gets.
      seen_.push_back({req.path, req.body, req.get_header_value("X-Authorization"),
                       req.get_header_value("Content-Type"), req.has_header("X-Authorization")});
      // The first capture group is the method name after /Client/. A login gets the fixed payload
      // regardless of what Answer has set, unless AnswerLoginToo was called, in which case it
      // falls through to the branches below like any other call.
      if (req.matches[1] == "LoginWithCustomID" && !loginOverride_) {
        res.set_content(
            json{{"code", 200},
                 {"status", "OK"},
                 {"data",
                  {{"PlayFabId", "50DF92E291CCD4C3"},
                   {"SessionTicket", ticket_},
                   {"NewlyCreated", true},
                   {"InfoResultPayload",
                    {{"UserVirtualCurrency", {{"PT", 40}, {"SR", 15}}},
                     {"PlayerProfile", {{"PlayerId", "50DF92E291CCD4C3"}, {"DisplayName", "snake"}}},
                     {"AccountInfo",
                      {{"PlayFabId", "50DF92E291CCD4C3"},
                       {"Created", "2024-03-01T10:00:00.123Z"},
                       {"TitleInfo", {{"Origination", "CustomId"}}}}}}}}}}
                .dump(),
            "application/json");
        return;
      }
      // This sits after the login branch, so a client can still log in normally while its later
      // calls fail. The error text repeats the ticket from the request header, which puts the
      // secret inside a message the client will report.
      if (echoTicket_) {
        res.status = 401;
        res.set_content(
            json{{"code", 401},
                 {"status", "Unauthorized"},
                 {"error", "InvalidSessionTicket"},
                 {"errorCode", 1100},
                 {"errorMessage", "Session ticket " + req.get_header_value("X-Authorization") + " is stale"}}
                .dump(),
            "application/json");
        return;
      }
      res.status = status_;
      res.set_content(body_, contentType_);
    });
    s_.Start();
    client_.SetBaseUrl(s_.Url(""));
    client_.SetTitleId("A1B2C");
  }

  // Changes the status, body and content type under one lock, so no request is answered with a mix
  // of old and new. The answer stays in force until the next call, so repeated requests all
  // receive it.
  void Answer(int status, std::string body, std::string contentType = "application/json") {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    contentType_ = std::move(contentType);
  }
  // Both switches stay on for the life of the fake; neither can be turned off again.
  void AnswerLoginToo() { loginOverride_ = true; }
  void EchoTicketInErrors() { echoTicket_ = true; }
  // Returns a copy, so a test can walk through the requests without holding the lock while the
  // server adds more.
  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

  net::HttpClient& http() { return http_; }
  PlayFabClient& client() { return client_; }
  std::string Url(const std::string& path) const { return s_.Url(path); }

  // Callbacks arrive only while the HTTP client is being pumped, so each test must pump after
  // sending. False means the condition was never met, which is why the callers assert on the
  // result.
  bool Pump(const std::function<bool()>& done) { return test::PumpUntil(http_, done); }

  // Logs in and waits for the answer, so that later calls have a ticket. A failed login is
  // reported twice: by the error callback with its details, then by the assertion, which leaves
  // only this helper and not the calling test.
  void Login() {
    bool ok = false;
    client_.LoginWithCustomID(
        {.CustomId = "device-1", .CreateAccount = true}, [&](const LoginResult&) { ok = true; },
        [&](const PlayFabError& e) { ADD_FAILURE() << e.GenerateErrorReport(); });
    ASSERT_TRUE(Pump([&] { return ok; }));
  }

 private:
  const std::string ticket_;
  test::LoopbackServer s_;
  std::mutex mutex_;
  std::vector<Seen> seen_;
  int status_ = 200;
  std::string body_ = R"({"code":200,"status":"OK","data":{}})";
  std::string contentType_ = "application/json";
  std::atomic<bool> loginOverride_ = false;
  std::atomic<bool> echoTicket_ = false;
  net::HttpClient http_;
  // Declared after http_ because it is built on it: members are constructed in this order and
  // destroyed in reverse, so the client goes first.
  PlayFabClient client_{http_};
};

// Counts the callbacks of one call and keeps the result or error they brought. ok() and fail()
// supply the two callbacks, and done() tells whether either has run.
template <typename Result>
using Outcome = test::Outcome<Result>;

TEST(BackendEnvelope, BodyDecidesSuccessAndBadAnswersBecomeFailures) {
  // One answer and what the client must make of it. The last three fields are read only for
  // failures. httpCode is the code inside the envelope when there is a readable error envelope,
  // and the HTTP status otherwise: code 401 under HTTP 200 gives 401, while an HTML page under
  // HTTP 500 gives 500.
  struct Case {
    const char* name;
    int httpStatus;
    std::string body;
    std::string contentType;
    bool success;
    PlayFabErrorCode error;
    int httpCode;
    std::string fragment;  // in the error message
  };
  // The second entry has no DisplayName, so the rows that use this body also show that the name is
  // optional. Position is not: a row below leaves it out and must fail.
  const std::string board =
      R"({"code":200,"status":"OK","data":{"Leaderboard":[{"PlayFabId":"A","DisplayName":"ann","StatValue":12,"Position":0},)"
      R"({"PlayFabId":"B","StatValue":3,"Position":1}],"Version":2,"NextReset":"2026-01-05T00:00:00Z"}})";
  // For an answer of the wrong shape, the fragment is the path of the offending value, such as
  // data.Leaderboard[0].StatValue for a number sent as a string. This holds the client to naming
  // the exact spot, not just to refusing the answer.
  const Case cases[] = {
      {"success", 200, board, "application/json", true, PlayFabErrorCode::Success, 0, ""},
      {"success envelope under HTTP 500", 500, board, "application/json", true, PlayFabErrorCode::Success, 0,
       ""},
      {"empty data keeps defaults", 200, R"({"code":200,"status":"OK","data":{"NextReset":null}})",
       "application/json", true, PlayFabErrorCode::Success, 0, ""},
      {"error envelope", 400,
       R"({"code":400,"status":"BadRequest","error":"InvalidParams","errorCode":1000,"errorMessage":"Invalid input parameters"})",
       "application/json", false, PlayFabErrorCode::InvalidParams, 400, "Invalid input parameters"},
      {"error envelope under HTTP 200", 200,
       R"({"code":401,"status":"Unauthorized","error":"NotAuthenticated","errorCode":1074,"errorMessage":"no anonymous callers"})",
       "application/json", false, PlayFabErrorCode::NotAuthenticated, 401, "no anonymous callers"},
      {"not JSON", 200, "hello", "text/plain", false, PlayFabErrorCode::JsonParseError, 200,
       "not a JSON object"},
      {"HTTP 500 page", 500, "<html>Internal error</html>", "text/html", false,
       PlayFabErrorCode::JsonParseError, 500, "HTTP 500"},
      {"JSON array", 200, "[1,2]", "application/json", false, PlayFabErrorCode::JsonParseError, 200,
       "not a JSON object"},
      {"no code", 200, R"({"status":"OK","data":{}})", "application/json", false,
       PlayFabErrorCode::JsonParseError, 200, "code"},
      {"no data", 200, R"({"code":200,"status":"OK"})", "application/json", false,
       PlayFabErrorCode::JsonParseError, 200, "data"},
      {"wrong kind", 200,
       R"({"code":200,"status":"OK","data":{"Leaderboard":[{"PlayFabId":"A","StatValue":"12","Position":0}],"Version":1}})",
       "application/json", false, PlayFabErrorCode::JsonParseError, 200, "data.Leaderboard[0].StatValue"},
      {"required key missing", 200,
       R"({"code":200,"status":"OK","data":{"Leaderboard":[{"PlayFabId":"A","StatValue":1}],"Version":1}})",
       "application/json", false, PlayFabErrorCode::JsonParseError, 200,
       "data.Leaderboard[0].Position is missing"},
      {"list is an object", 200, R"({"code":200,"status":"OK","data":{"Leaderboard":{"a":1},"Version":1}})",
       "application/json", false, PlayFabErrorCode::JsonParseError, 200, "data.Leaderboard is not a list"},
      {"bad date", 200,
       R"({"code":200,"status":"OK","data":{"Leaderboard":[],"Version":1,"NextReset":"soon"}})",
       "application/json", false, PlayFabErrorCode::JsonParseError, 200, "data.NextReset"},
  };
  FakeTitle title;
  // One login serves every row. The row that answers NotAuthenticated must not log the client out,
  // or the rows after it would be refused locally and never see their prepared answer.
  title.Login();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    title.Answer(c.httpStatus, c.body, c.contentType);
    Outcome<GetLeaderboardResult> o;
    title.client().GetLeaderboard({.StatisticName = "Daily"}, o.ok(), o.fail());
    ASSERT_TRUE(title.Pump([&] { return o.done(); }));
    // One more pump after the call is done gives a second callback the chance to run, which the
    // sum below would then count as 2.
    title.http().Pump();
    EXPECT_EQ(o.successes + o.failures, 1);
    EXPECT_EQ(o.successes == 1, c.success) << o.error.GenerateErrorReport();
    if (c.success) continue;
    EXPECT_EQ(o.error.Error, c.error);
    EXPECT_EQ(o.error.HttpCode, c.httpCode);
    EXPECT_EQ(o.error.ApiEndpoint, "/Client/GetLeaderboard");
    EXPECT_NE(o.error.ErrorMessage.find(c.fragment), std::string::npos) << o.error.ErrorMessage;
  }
}

TEST(BackendEnvelope, ResultsCarryWhatTheGameReads) {
  FakeTitle title;
  // Setting the leaderboard answer before the login is harmless here, because the login still gets
  // its own fixed payload.
  title.Answer(
      200,
      R"({"code":200,"status":"OK","data":{"Leaderboard":[{"PlayFabId":"A","DisplayName":"ann","StatValue":12,"Position":0},)"
      R"({"PlayFabId":"B","StatValue":3,"Position":1}],"Version":2,"NextReset":"2026-01-05T06:07:08.5Z"}})");
  title.Login();
  Outcome<GetLeaderboardAroundPlayerResult> board;
  title.client().GetLeaderboardAroundPlayer({.StatisticName = "Daily", .MaxResultsCount = 1}, board.ok(),
                                            board.fail());
  ASSERT_TRUE(title.Pump([&] { return board.done(); }));
  ASSERT_EQ(board.successes, 1);
  ASSERT_EQ(board.result.Leaderboard.size(), 2u);
  EXPECT_EQ(board.result.Leaderboard[0].DisplayName, "ann");
  EXPECT_EQ(board.result.Leaderboard[0].StatValue, 12);
  // A name left out of the answer stays an empty optional, distinct from a name that is an empty
  // string.
  EXPECT_EQ(board.result.Leaderboard[1].DisplayName, std::nullopt);
  EXPECT_EQ(board.result.Leaderboard[1].Position, 1);
  using namespace std::chrono;
  // The trailing Z makes the time UTC, and the fraction is kept: 08.5 becomes 8 s and 500 ms.
  EXPECT_EQ(board.result.NextReset, sys_days(2026y / January / 5) + 6h + 7min + 8s + 500ms);

  title.Answer(200, R"({"code":200,"status":"OK","data":{"FunctionName":"getZorit","Revision":3,
    "FunctionResult":{"type":"getZorit","success":true,"data":12.5},
    "Logs":[{"Level":"Info","Message":"ok","Data":{"n":1}}],"ExecutionTimeSeconds":0.03}})");
  Outcome<ExecuteCloudScriptResult> script;
  title.client().ExecuteCloudScript({.FunctionName = "getZorit"}, script.ok(), script.fail());
  ASSERT_TRUE(title.Pump([&] { return script.done(); }));
  ASSERT_EQ(script.successes, 1);
  // The function's result stays raw JSON, since its shape depends on the script. Callers pick out
  // fields by key, as is done here for the type and the number.
  EXPECT_EQ(script.result.FunctionResult["type"], "getZorit");
  EXPECT_FLOAT_EQ(net::GetFloat(script.result.FunctionResult, "data"), 12.5f);
  ASSERT_EQ(script.result.Logs.size(), 1u);
  EXPECT_EQ(script.result.Logs[0].Data["n"], 1);
  EXPECT_FALSE(script.result.Error);

  // A script that threw is a successful call with the error inside.
  title.Answer(200, R"({"code":200,"status":"OK","data":{"FunctionName":"subtractPoint","Revision":3,
    "Error":{"Error":"JavascriptException","Message":"boom"}}})");
  Outcome<ExecuteCloudScriptResult> thrown;
  title.client().ExecuteCloudScript({.FunctionName = "subtractPoint"}, thrown.ok(), thrown.fail());
  ASSERT_TRUE(title.Pump([&] { return thrown.done(); }));
  ASSERT_EQ(thrown.successes, 1);
  // With no FunctionResult in the answer the field is null JSON. The success callback still runs,
  // so a caller learns that the script failed only by looking at Error.
  EXPECT_TRUE(thrown.result.FunctionResult.is_null());
  ASSERT_TRUE(thrown.result.Error);
  EXPECT_EQ(thrown.result.Error->Error, "JavascriptException");

  title.Answer(200, R"({"code":200,"status":"OK","data":{"Inventory":[{"ItemId":"referralBadge","UnitPrice":0,
    "CustomData":{"from":"x"}}],"VirtualCurrency":{"PT":40,"SR":0}}})");
  Outcome<GetUserInventoryResult> inventory;
  title.client().GetUserInventory({}, inventory.ok(), inventory.fail());
  ASSERT_TRUE(title.Pump([&] { return inventory.done(); }));
  ASSERT_EQ(inventory.successes, 1);
  ASSERT_EQ(inventory.result.Inventory.size(), 1u);
  EXPECT_EQ(inventory.result.Inventory[0].ItemId, "referralBadge");
  EXPECT_EQ(inventory.result.VirtualCurrency.at("PT"), 40);
}

TEST(BackendEnvelope, ErrorReportListsTheDetails) {
  FakeTitle title;
  title.Login();
  // One detail is a list of messages and the other a bare string. The client has to accept both
  // forms, and each ends up as its own "field: message" line after the first line of the report.
  title.Answer(400, R"({"code":400,"status":"BadRequest","error":"InvalidParams","errorCode":1000,
    "errorMessage":"Invalid input parameters","retryAfterSeconds":8,
    "errorDetails":{"DisplayName":["The field DisplayName must be between 3 and 25 characters."],"Other":"single"}})");
  Outcome<UpdateUserTitleDisplayNameResult> o;
  title.client().UpdateUserTitleDisplayName({.DisplayName = "ab"}, o.ok(), o.fail());
  ASSERT_TRUE(title.Pump([&] { return o.done(); }));
  ASSERT_EQ(o.failures, 1);
  // This is the envelope's own status text, not the reason phrase of the HTTP response.
  EXPECT_EQ(o.error.HttpStatus, "BadRequest");
  EXPECT_EQ(o.error.ErrorName, "InvalidParams");
  EXPECT_EQ(o.error.RetryAfterSeconds, 8);
  EXPECT_EQ(o.error.GenerateErrorReport(),
            "/Client/UpdateUserTitleDisplayName: Invalid input parameters\n"
            "DisplayName: The field DisplayName must be between 3 and 25 characters.\n"
            "Other: single");
}

TEST(BackendRequests, BodiesHeadersAndTicketAsTheTitleExpects) {
  FakeTitle title;
  Outcome<LoginResult> login;
  GetPlayerCombinedInfoRequestParams info;
  info.GetUserVirtualCurrency = true;
  info.GetPlayerProfile = true;
  title.client().LoginWithCustomID(
      {.CustomId = "device-1", .CreateAccount = true, .InfoRequestParameters = info}, login.ok(),
      login.fail());
  ASSERT_TRUE(title.Pump([&] { return login.done(); }));
  ASSERT_EQ(login.successes, 1);
  EXPECT_TRUE(title.client().IsClientLoggedIn());
  EXPECT_EQ(title.client().playFabId(), "50DF92E291CCD4C3");
  ASSERT_TRUE(login.result.InfoResultPayload);
  EXPECT_EQ(login.result.InfoResultPayload->UserVirtualCurrency.at("PT"), 40);
  EXPECT_EQ(login.result.InfoResultPayload->UserVirtualCurrency.at("SR"), 15);
  EXPECT_EQ(login.result.InfoResultPayload->PlayerProfile->DisplayName, "snake");
  // The fixed login names the player in PlayerProfile only. TitleInfo is present but has no name,
  // so its field must stay unset and must not borrow the other one.
  EXPECT_EQ(login.result.InfoResultPayload->AccountInfo->TitleInfo->DisplayName, std::nullopt);

  Outcome<ExecuteCloudScriptResult> withArgs, bare;
  // An ordered object keeps its keys as inserted, where a plain json object would sort them by
  // name. The pattern further down compares the body as text, so this order has to survive up to
  // the wire.
  nlohmann::ordered_json args;
  args["score"] = 1;
  args["type"] = "Add 1 Zorit";
  args["timestamp"] = 1767225600;
  args["isTournamentFee"] = false;
  title.client().ExecuteCloudScript(
      {.FunctionName = "addZorit", .FunctionParameter = args, .GeneratePlayStreamEvent = true}, withArgs.ok(),
      withArgs.fail());
  // One at a time, so that the title sees them in this order.
  ASSERT_TRUE(title.Pump([&] { return withArgs.done(); }));
  title.client().ExecuteCloudScript({.FunctionName = "createUser"}, bare.ok(), bare.fail());
  ASSERT_TRUE(title.Pump([&] { return bare.done(); }));
  Outcome<UpdatePlayerStatisticsResult> stats;
  title.client().UpdatePlayerStatistics({.Statistics = {{.StatisticName = "PlayerScore", .Value = 77}}},
                                        stats.ok(), stats.fail());
  ASSERT_TRUE(title.Pump([&] { return stats.done(); }));
  Outcome<GetLeaderboardResult> board;
  title.client().GetLeaderboard({.StatisticName = "Monthly",
                                 .StartPosition = 0,
                                 .MaxResultsCount = 50,
                                 .ProfileConstraints = PlayerProfileViewConstraints{.ShowDisplayName = true}},
                                board.ok(), board.fail());
  ASSERT_TRUE(title.Pump([&] { return withArgs.done() && bare.done() && stats.done() && board.done(); }));

  const std::vector<Seen> seen = title.seen();
  // The indexes below rely on the order of sending: 0 is the login, 1 addZorit, 2 createUser, 3
  // the statistics and 4 the leaderboard.
  ASSERT_EQ(seen.size(), 5u);
  for (const Seen& s : seen) EXPECT_EQ(s.contentType, "application/json") << s.path;

  EXPECT_EQ(seen[0].path, "/Client/LoginWithCustomID");
  // Before the login there is no ticket, and the header must then be left out altogether, not sent
  // empty.
  EXPECT_FALSE(seen[0].hasAuthorization);
  const json loginBody = json::parse(seen[0].body);
  EXPECT_EQ(loginBody["TitleId"], "A1B2C");
  EXPECT_EQ(loginBody["CustomId"], "device-1");
  EXPECT_EQ(loginBody["CreateAccount"], true);
  const json& params = loginBody["InfoRequestParameters"];
  // Only two flags were set above. The others must go out as an explicit false, as the check on
  // GetUserInventory shows for one of them.
  EXPECT_EQ(params.size(), 10u);  // every flag is sent
  EXPECT_EQ(params["GetUserVirtualCurrency"], true);
  EXPECT_EQ(params["GetPlayerProfile"], true);
  EXPECT_EQ(params["GetUserInventory"], false);

  // Every later call carries the ticket.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].authorization, kTicket) << seen[i].path;

  EXPECT_EQ(seen[1].path, "/Client/ExecuteCloudScript");
  // Each cloud-script call carries a fresh call id, last in its parameter object.
  const std::regex addZorit(
      R"(\{"FunctionName":"addZorit","FunctionParameter":\{"score":1,"type":"Add 1 Zorit",)"
      R"("timestamp":1767225600,"isTournamentFee":false,"callId":"[0-9a-f]{32}"\},"GeneratePlayStreamEvent":true\})");
  // regex_match has to cover the whole body, so an extra field, a missing one or a changed order
  // fails the test, not only a wrong value.
  EXPECT_TRUE(std::regex_match(seen[1].body, addZorit)) << seen[1].body;
  // A call without parameters still gets a parameter object, because the call id has to travel in
  // it. GeneratePlayStreamEvent was not set and is absent, unlike the login's flags, which are
  // sent even when false.
  EXPECT_TRUE(std::regex_match(
      seen[2].body,
      std::regex(R"(\{"FunctionName":"createUser","FunctionParameter":\{"callId":"[0-9a-f]{32}"\}\})")))
      << seen[2].body;
  EXPECT_NE(json::parse(seen[1].body)["FunctionParameter"]["callId"],
            json::parse(seen[2].body)["FunctionParameter"]["callId"]);
  // Parsed JSON is compared here, so the order of keys does not matter, but any additional field
  // would still make the two sides differ.
  EXPECT_EQ(json::parse(seen[3].body),
            json::parse(R"({"Statistics":[{"StatisticName":"PlayerScore","Value":77}]})"));
  const json boardBody = json::parse(seen[4].body);
  EXPECT_EQ(boardBody["StatisticName"], "Monthly");
  EXPECT_EQ(boardBody["StartPosition"], 0);
  EXPECT_EQ(boardBody["MaxResultsCount"], 50);
  EXPECT_EQ(boardBody["ProfileConstraints"]["ShowDisplayName"], true);
}

TEST(BackendLogin, AnswerWithoutTicketFailsAndLeavesTheClientLoggedOut) {
  FakeTitle title;
  // Without this the fake would answer with its fixed payload, ticket included, and the answer set
  // next would never reach the login.
  title.AnswerLoginToo();
  title.Answer(200, R"({"code":200,"status":"OK","data":{"PlayFabId":"X","NewlyCreated":false}})");
  Outcome<LoginResult> o;
  title.client().LoginWithCustomID({.CustomId = "device-1"}, o.ok(), o.fail());
  ASSERT_TRUE(title.Pump([&] { return o.done(); }));
  // The envelope itself reports success with code 200. The missing ticket alone turns it into a
  // failure, so success callbacks can count on having one.
  EXPECT_EQ(o.failures, 1);
  EXPECT_EQ(o.error.Error, PlayFabErrorCode::JsonParseError);
  EXPECT_NE(o.error.ErrorMessage.find("data.SessionTicket is missing"), std::string::npos);
  EXPECT_FALSE(title.client().IsClientLoggedIn());
}

TEST(BackendRefusals, NoNetworkNoTicketAndBadSettingsFailThroughPump) {
  FakeTitle title;
  // One reason to refuse a call before it is sent. setup changes a client that is otherwise ready
  // to use, so each row differs from a working one only in what it sets.
  struct Case {
    const char* name;
    std::function<void(PlayFabClient&, net::HttpClient&)> setup;
    PlayFabErrorCode error;
    std::string errorName;
  };
  // In the two user-info rows, everything before the @ is login data and the real host is
  // 192.0.2.2. A check that looked only at the start of the address would take them for loopback,
  // where plain http is accepted, as the fake's own address shows.
  const Case cases[] = {
      {"not logged in", [](PlayFabClient&, net::HttpClient&) {}, PlayFabErrorCode::NotAuthenticated,
       "NotAuthenticated"},
      {"offline", [](PlayFabClient&, net::HttpClient& h) { h.SetNetworkAvailable(false); },
       PlayFabErrorCode::ConnectionError, "ConnectionError"},
      {"plain http to another host",
       [](PlayFabClient& c, net::HttpClient&) { c.SetBaseUrl("http://title.example.com"); },
       PlayFabErrorCode::Unknown, "InvalidBaseUrl"},
      {"not an address", [](PlayFabClient& c, net::HttpClient&) { c.SetBaseUrl("ftp://127.0.0.1"); },
       PlayFabErrorCode::Unknown, "InvalidBaseUrl"},
      {"loopback name in a user-info part",
       [](PlayFabClient& c, net::HttpClient&) { c.SetBaseUrl("http://localhost:80@192.0.2.2:18283"); },
       PlayFabErrorCode::Unknown, "InvalidBaseUrl"},
      {"loopback address in a user-info part",
       [](PlayFabClient& c, net::HttpClient&) { c.SetBaseUrl("http://[::1]@192.0.2.2"); },
       PlayFabErrorCode::Unknown, "InvalidBaseUrl"},
      {"no title id",
       [](PlayFabClient& c, net::HttpClient&) {
         // Both settings change here, so that the title id and not the fake's address decides the
         // outcome.
         c.SetBaseUrl("");
         c.SetTitleId("");
       },
       PlayFabErrorCode::InvalidTitleId, "InvalidTitleId"},
      {"title id that is not a name",
       [](PlayFabClient& c, net::HttpClient&) {
         c.SetBaseUrl("");
         c.SetTitleId("evil.example/x?");
       },
       PlayFabErrorCode::InvalidTitleId, "InvalidTitleId"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    net::HttpClient http;
    PlayFabClient client(http);
    client.SetBaseUrl(title.Url(""));
    client.SetTitleId("A1B2C");
    // Runs after the valid settings, so that a row can override them.
    c.setup(client, http);
    // The ticket-free login for the offline case, a ticketed call for the rest.
    Outcome<GetAccountInfoResult> o;
    Outcome<LoginResult> login;
    // The row's name selects the call, so renaming "not logged in" would send that row through the
    // login, which needs no ticket and would succeed.
    const bool useLogin = std::string(c.name) != "not logged in";
    if (useLogin) {
      client.LoginWithCustomID({.CustomId = "d"}, login.ok(), login.fail());
    } else {
      client.GetAccountInfo({}, o.ok(), o.fail());
    }
    // Even a refusal decided on the spot has to wait for the pump. Callers can therefore rely on
    // their callbacks never running inside the call that starts the request.
    EXPECT_FALSE(o.done() || login.done()) << "answered before Pump";
    ASSERT_TRUE(test::PumpUntil(http, [&] { return o.done() || login.done(); }));
    const PlayFabError& e = useLogin ? login.error : o.error;
    EXPECT_EQ(o.successes + login.successes, 0);
    EXPECT_EQ(e.Error, c.error) << e.GenerateErrorReport();
    EXPECT_EQ(e.ErrorName, c.errorName);
    // No HTTP exchange took place, so there is no status to report and the code stays 0.
    EXPECT_EQ(e.HttpCode, 0);
  }
  // The fake is shared by all rows, so an empty list proves that not one of them sent a request to
  // it.
  EXPECT_TRUE(title.seen().empty());
}

TEST(BackendSettings, ConfigValuesApplyUntilSetAtRunTime) {
  FakeTitle title;
  net::HttpClient http;
  PlayFabClient client(http);
  // The values are set after the client was built and must still take effect, so the client cannot
  // just copy them in its constructor.
  Config::Set("backend.baseUrl", title.Url("/"));
  Config::Set("backend.titleId", "C0FFEE");
  EXPECT_EQ(client.titleId(), "C0FFEE");
  Outcome<LoginResult> o;
  client.LoginWithCustomID({.CustomId = "d"}, o.ok(), o.fail());
  ASSERT_TRUE(test::PumpUntil(http, [&] { return o.done(); }));
  EXPECT_EQ(o.successes, 1) << o.error.GenerateErrorReport();
  ASSERT_EQ(title.seen().size(), 1u);
  EXPECT_EQ(title.seen()[0].path, "/Client/LoginWithCustomID");  // the trailing "/" is not doubled
  EXPECT_EQ(json::parse(title.seen()[0].body)["TitleId"], "C0FFEE");

  // The configuration still says C0FFEE at this point, so reading BEEF back shows that a value set
  // on the client wins.
  client.SetTitleId("BEEF");
  EXPECT_EQ(client.titleId(), "BEEF");
  // The configuration is global and outlives this test, so both values are cleared for the tests
  // that follow.
  Config::Set("backend.baseUrl", "");
  Config::Set("backend.titleId", "");
}

TEST(BackendSecrets, TicketNeverReachesTheLogEvenInsideAnErrorReport) {
  // A ticket no other test has seen, so only this login can have registered it.
  const std::string ticket = std::string("SECRETS-TEST-") + std::to_string(::getpid()) + "-7c1d9e";
  // Capturing starts before the login, so a ticket logged during the login itself would be caught
  // as well.
  Log::Capture capture;
  FakeTitle title(ticket);
  title.Login();
  title.EchoTicketInErrors();
  Outcome<GetAccountInfoResult> o;
  title.client().GetAccountInfo({}, o.ok(), o.fail());
  ASSERT_TRUE(title.Pump([&] { return o.done(); }));
  ASSERT_EQ(o.failures, 1);
  ASSERT_NE(o.error.ErrorMessage.find(ticket), std::string::npos) << "the fake must echo the ticket";
  // The error object still holds the raw ticket, as the assertion above makes sure. The masking
  // therefore has to happen when the text is logged, and this line is what exercises it.
  Log::Warning("Failed to get player profile: " + o.error.GenerateErrorReport());
  // And a handler with no failure callback logs the report itself.
  title.client().GetAccountInfo(
      {}, [](const GetAccountInfoResult&) {}, nullptr);
  // With no failure callback there is nothing to count, so the log line itself marks the end of
  // the call.
  ASSERT_TRUE(title.Pump([&] { return capture.Contains("Backend call failed: "); }));
  EXPECT_FALSE(capture.Contains(ticket));
  // One masked line comes from the warning written above and the other from the client's own
  // report. Finding both also shows that the text was logged with the ticket replaced, not
  // dropped.
  EXPECT_EQ(capture.Count("Session ticket *** is stale"), 2);
}

TEST(BackendLifetime, AnswersForAGoneClientAreDropped) {
  FakeTitle title;
  // The HTTP client and the counter live outside the block, so both outlast the backend client and
  // a late callback would still have a valid counter to raise.
  net::HttpClient http;
  int calls = 0;
  {
    PlayFabClient client(http);
    client.SetBaseUrl(title.Url(""));
    client.SetTitleId("A1B2C");
    // Nothing is pumped inside the block, so the login is still unanswered when the client is
    // destroyed at its end.
    client.LoginWithCustomID(
        {.CustomId = "d"}, [&](const LoginResult&) { ++calls; }, [&](const PlayFabError&) { ++calls; });
  }
  // Waiting for zero outstanding requests makes sure the answer has been dealt with. Otherwise a
  // count of 0 could just mean that it had not arrived yet.
  ASSERT_TRUE(test::PumpUntil(http, [&] { return http.Outstanding() == 0; }));
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace wr::backend
