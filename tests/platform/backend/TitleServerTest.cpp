// The client against the real local title server on an ephemeral loopback port.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/PlayFabClient.h"
#include "platform/base/Log.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "server/TitleServer.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/support/CallOutcome.h"

namespace wr::backend {
namespace {

// Runs PlayFabClient calls over HTTP against a TitleServer and checks what comes back. The calls
// are asynchronous: each takes a success and a failure callback from an Outcome, Wait pumps the
// shared HttpClient until one has run, and only then is the result or error read. The session
// lives in the client object, so a login must precede calls that need a ticket, and a second
// player or device is a second client on the same HttpClient. Login and Script wrap this sequence
// for the tests, which then check accounts, names, scripts, call watchers, leaderboards and log
// masking.
constexpr char kTitle[] = "W3D01";

template <typename Result>
using Outcome = test::Outcome<Result>;

// googletest builds a new fixture object for each test, so the server and the clients are not
// shared between tests.
class BackendTitleServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
    // server.
    ASSERT_TRUE(server_.Start());
    // The port is ephemeral, so the address is read only after Start.
    client_.SetBaseUrl(server_.baseUrl());
    client_.SetTitleId(kTitle);
  }

  // A fresh client on the same HTTP client and server, for a second device or a second start.
  std::unique_ptr<PlayFabClient> NewClient() {
    // Sharing http_ matters: Wait pumps only that one, and so it drives the calls of every client
    // made here.
    auto c = std::make_unique<PlayFabClient>(http_);
    c->SetBaseUrl(server_.baseUrl());
    c->SetTitleId(kTitle);
    return c;
  }

  // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, not the
  // test, so callers still check successes or failures themselves.
  template <typename Result>
  void Wait(Outcome<Result>& o) {
    ASSERT_TRUE(test::PumpUntil(http_, [&] { return o.done(); }));
  }

  // CreateAccount is always set, so an unknown customId makes an account and a known one finds it
  // again. A failed login is recorded as a non-fatal failure and the Outcome's result is still
  // returned.
  LoginResult Login(PlayFabClient& client, const std::string& customId, bool withInfo = true) {
    LoginWithCustomIDRequest request{.CustomId = customId, .CreateAccount = true};
    // Without these parameters the login does not ask for the balances; tests that don't look at
    // the payload pass false.
    if (withInfo) {
      request.InfoRequestParameters = GetPlayerCombinedInfoRequestParams{
          .GetPlayerProfile = true, .GetUserAccountInfo = true, .GetUserVirtualCurrency = true};
    }
    Outcome<LoginResult> o;
    client.LoginWithCustomID(request, o.ok(), o.fail());
    Wait(o);
    EXPECT_EQ(o.successes, 1) << o.error.GenerateErrorReport();
    return o.result;
  }

  // The answer record the game reads from a cloud script: {"type", "success", "data"}.
  nlohmann::json Script(PlayFabClient& client, const std::string& name,
                        std::optional<nlohmann::ordered_json> args = {}) {
    Outcome<ExecuteCloudScriptResult> o;
    client.ExecuteCloudScript(
        {.FunctionName = name, .FunctionParameter = std::move(args), .GeneratePlayStreamEvent = true}, o.ok(),
        o.fail());
    Wait(o);
    // Two levels can fail: the call itself, and the script inside a call that succeeded, which
    // shows up in result.Error.
    EXPECT_EQ(o.successes, 1) << name << ": " << o.error.GenerateErrorReport();
    // The message is streamed only when the expectation fails, which is when Error holds a value,
    // so dereferencing it here is valid.
    EXPECT_FALSE(o.result.Error) << name << ": " << o.result.Error->Message;
    return o.result.FunctionResult;
  }

  // A random id for each use, so a login with it starts a new account instead of finding one from
  // an earlier login.
  static std::string NewDeviceId() { return crypto::SecureRandomHex(16); }

  // Members are destroyed in reverse order: client_ goes before the http_ it was built on, and
  // both go before the server. Keep this order when adding members.
  server::TitleServer server_{server::TitleServerOptions{.titleId = kTitle, .allowClientGrants = true}};
  net::HttpClient http_;
  PlayFabClient client_{http_};
};

TEST_F(BackendTitleServer, LoginCreatesTheAccountOnceAndReturnsTheBalances) {
  const std::string device = NewDeviceId();
  const LoginResult first = Login(client_, device);
  EXPECT_TRUE(first.NewlyCreated);
  EXPECT_FALSE(first.PlayFabId.empty());
  EXPECT_TRUE(client_.IsClientLoggedIn());
  EXPECT_EQ(client_.playFabId(), first.PlayFabId);
  ASSERT_TRUE(first.InfoResultPayload);
  const auto& currencies = first.InfoResultPayload->UserVirtualCurrency;
  // Only the presence of each currency is checked, not its amount.
  EXPECT_EQ(currencies.count("PT"), 1u);
  EXPECT_EQ(currencies.count("SR"), 1u);

  // The next start of the same phone finds the same account with a new ticket.
  auto again = NewClient();
  // A separate client has no session of its own yet, so the matching id can only come from the
  // server recognising the device.
  const LoginResult second = Login(*again, device);
  EXPECT_FALSE(second.NewlyCreated);
  EXPECT_EQ(second.PlayFabId, first.PlayFabId);
  EXPECT_NE(second.SessionTicket, first.SessionTicket);

  // Refusals from the title arrive as its error envelope.
  auto stranger = NewClient();
  Outcome<LoginResult> unknown;
  // With CreateAccount off, an id the title has never seen must fail rather than make an account.
  stranger->LoginWithCustomID({.CustomId = NewDeviceId(), .CreateAccount = false}, unknown.ok(),
                              unknown.fail());
  Wait(unknown);
  EXPECT_EQ(unknown.failures, 1);
  EXPECT_EQ(unknown.error.Error, PlayFabErrorCode::AccountNotFound) << unknown.error.GenerateErrorReport();

  auto otherTitle = NewClient();
  // Replaces the title NewClient set. The device id already has an account on this server, so the
  // refusal is due to the title alone.
  otherTitle->SetTitleId("OTHER1");
  Outcome<LoginResult> wrongTitle;
  otherTitle->LoginWithCustomID({.CustomId = device, .CreateAccount = true}, wrongTitle.ok(),
                                wrongTitle.fail());
  Wait(wrongTitle);
  EXPECT_EQ(wrongTitle.error.Error, PlayFabErrorCode::InvalidTitleId)
      << wrongTitle.error.GenerateErrorReport();
  EXPECT_FALSE(otherTitle->IsClientLoggedIn());
}

TEST_F(BackendTitleServer, TicketCarriesLaterCallsAndDisplayNameRoundTrips) {
  const LoginResult login = Login(client_, NewDeviceId(), false);

  Outcome<GetAccountInfoResult> before;
  client_.GetAccountInfo({}, before.ok(), before.fail());
  Wait(before);
  ASSERT_EQ(before.successes, 1) << before.error.GenerateErrorReport();
  ASSERT_TRUE(before.result.AccountInfo);
  EXPECT_EQ(before.result.AccountInfo->PlayFabId, login.PlayFabId);
  ASSERT_TRUE(before.result.AccountInfo->TitleInfo);
  // Compares with nullopt, not an empty string: a new account has no display name at all.
  EXPECT_EQ(before.result.AccountInfo->TitleInfo->DisplayName, std::nullopt);  // opens the name panel

  const std::string name = "Snake" + crypto::SecureRandomHex(4);
  Outcome<UpdateUserTitleDisplayNameResult> rename;
  client_.UpdateUserTitleDisplayName({.DisplayName = name}, rename.ok(), rename.fail());
  Wait(rename);
  ASSERT_EQ(rename.successes, 1) << rename.error.GenerateErrorReport();
  EXPECT_EQ(rename.result.DisplayName, name);

  // A second read shows that the title stored the name, and did not just echo it in the rename's
  // answer.
  Outcome<GetAccountInfoResult> after;
  client_.GetAccountInfo({}, after.ok(), after.fail());
  Wait(after);
  ASSERT_EQ(after.successes, 1);
  EXPECT_EQ(after.result.AccountInfo->TitleInfo->DisplayName, name);

  // Another account cannot take the name.
  auto other = NewClient();
  // The new device id makes this a different account, so the name is already taken when it asks.
  Login(*other, NewDeviceId(), false);
  Outcome<UpdateUserTitleDisplayNameResult> taken;
  other->UpdateUserTitleDisplayName({.DisplayName = name}, taken.ok(), taken.fail());
  Wait(taken);
  EXPECT_EQ(taken.error.Error, PlayFabErrorCode::NameNotAvailable) << taken.error.GenerateErrorReport();

  // Without the ticket nothing is sent.
  client_.ForgetAllCredentials();
  Outcome<GetAccountInfoResult> forgotten;
  client_.GetAccountInfo({}, forgotten.ok(), forgotten.fail());
  Wait(forgotten);
  EXPECT_EQ(forgotten.error.Error, PlayFabErrorCode::NotAuthenticated);
}

TEST_F(BackendTitleServer, CloudScriptAnswersRoundTrip) {
  Login(client_, NewDeviceId(), false);
  const nlohmann::json created = Script(client_, "createUser");
  EXPECT_EQ(net::GetString(created, "type"), "createUser");
  EXPECT_TRUE(net::GetBool(created, "success"));

  const nlohmann::json start = Script(client_, "getPoints");
  EXPECT_EQ(net::GetString(start, "type"), "getPoints");
  // The starting balance is read, not assumed. The data is a number in text form; if it were
  // absent, the default would give -1.
  const int points = std::stoi(net::GetString(start, "data", "-1"));

  // The answer is not used; the effect shows in the next getPoints. From a start of 0, that must
  // read "10".
  Script(client_, "addPoint", nlohmann::ordered_json{{"amount", 10}});
  const nlohmann::json after = Script(client_, "getPoints");
  EXPECT_EQ(net::GetString(after, "data"), std::to_string(points + 10));

  // A function the title does not have is a failure with the title's reason.
  Outcome<ExecuteCloudScriptResult> missing;
  client_.ExecuteCloudScript({.FunctionName = "noSuchFunction"}, missing.ok(), missing.fail());
  Wait(missing);
  // The title may report an unknown function either way: as a failed call with
  // CloudScriptNotFound, or as a successful call whose result carries an Error.
  const bool reported = missing.failures == 1 ? missing.error.Error == PlayFabErrorCode::CloudScriptNotFound
                                              : missing.result.Error.has_value();
  EXPECT_TRUE(reported) << missing.error.GenerateErrorReport();

  Outcome<GetUserInventoryResult> inventory;
  client_.GetUserInventory({}, inventory.ok(), inventory.fail());
  Wait(inventory);
  ASSERT_EQ(inventory.successes, 1) << inventory.error.GenerateErrorReport();
  // The points the scripts count and the PT currency in the inventory are the same balance.
  EXPECT_EQ(inventory.result.VirtualCurrency["PT"], points + 10);
}

TEST_F(BackendTitleServer, WatchersHearEachAnsweredCallAfterItsHandler) {
  std::vector<std::pair<std::string, bool>> heard;
  int handled = 0;  // handlers run before the watcher hears of their call
  const int id = client_.AddCallWatcher([&](const PlayFabClient::CallAnswer& a) {
    heard.emplace_back(a.call, a.succeeded);
    // The entry for this call was just added, so the counts match only if its handler has already
    // run. Were the watcher called first, handled would be one behind.
    EXPECT_EQ(handled, static_cast<int>(heard.size())) << a.call;
  });
  auto call = [&](const std::string& function, std::optional<nlohmann::ordered_json> args = {}) {
    Outcome<ExecuteCloudScriptResult> o;
    client_.ExecuteCloudScript(
        {.FunctionName = function, .FunctionParameter = std::move(args)},
        [&](const ExecuteCloudScriptResult& r) {
          // One of the two handlers runs per call, so both count, and both pass the answer on to
          // the Outcome that Wait is watching.
          ++handled;
          o.ok()(r);
        },
        [&](const PlayFabError& e) {
          ++handled;
          o.fail()(e);
        });
    Wait(o);
    return o;
  };
  handled = 1;  // the login's handler is the helper's own, not counted
  Login(client_, NewDeviceId(), false);
  call("createUser");
  ASSERT_TRUE(server_.FailNextCalls("getPoints", 1));
  call("getPoints");
  call("noSuchFunction");  // refused before it is sent
  // A text amount makes the script throw. The call still reaches the success handler, yet the
  // watcher is told it did not succeed.
  const auto thrown = call("addPoint", nlohmann::ordered_json{{"amount", "ten"}});
  ASSERT_EQ(thrown.successes, 1);
  ASSERT_TRUE(thrown.result.Error) << "the title answers a script that threw with its error";
  client_.RemoveCallWatcher(id);
  // Made after the watcher is removed, so a sixth entry in heard would show that it was still
  // listening.
  call("createUser");
  const std::vector<std::pair<std::string, bool>> expected = {{"LoginWithCustomID", true},
                                                              {"createUser", true},
                                                              {"getPoints", false},
                                                              {"noSuchFunction", false},
                                                              {"addPoint", false}};
  EXPECT_EQ(heard, expected);
}

TEST_F(BackendTitleServer, StatisticsRankOnTheLeaderboard) {
  struct Player {
    std::unique_ptr<PlayFabClient> client;
    std::string name;
    int score;
    std::string id;
  };
  // The lower score is booked first, so the expected order cannot come from the order of arrival.
  Player players[] = {{NewClient(), "Low" + crypto::SecureRandomHex(3), 120, ""},
                      {NewClient(), "High" + crypto::SecureRandomHex(3), 900, ""}};
  for (Player& p : players) {
    p.id = Login(*p.client, NewDeviceId(), false).PlayFabId;
    Outcome<UpdateUserTitleDisplayNameResult> named;
    p.client->UpdateUserTitleDisplayName({.DisplayName = p.name}, named.ok(), named.fail());
    Wait(named);
    // Boards take the scores the title verified, for enrolled players.
    Script(*p.client, "addZorit", nlohmann::ordered_json{{"score", 10}, {"timestamp", 0}});
    // The fee of 10 uses the 10 added just above. It has to be paid before the score is booked, as
    // boards only take scores of enrolled players.
    ASSERT_EQ(
        Script(*p.client, "subtractZoritForTournament",
               nlohmann::ordered_json{
                   {"amount", 10}, {"isTournamentFee", true}, {"leaderBoard", "PlayerScore"}})["success"],
        true);
    ASSERT_EQ(server_.BookVerifiedScore(p.id, p.score), 1);
  }

  Outcome<GetLeaderboardResult> top;
  players[0].client->GetLeaderboard(
      {.StatisticName = "PlayerScore",
       .StartPosition = 0,
       .MaxResultsCount = 10,
       .ProfileConstraints = PlayerProfileViewConstraints{.ShowDisplayName = true}},
      top.ok(), top.fail());
  Wait(top);
  ASSERT_EQ(top.successes, 1) << top.error.GenerateErrorReport();
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(top.result.Leaderboard.size(), 2u);
  EXPECT_EQ(top.result.Leaderboard[0].PlayFabId, players[1].id);
  EXPECT_EQ(top.result.Leaderboard[0].DisplayName, players[1].name);
  EXPECT_EQ(top.result.Leaderboard[0].StatValue, 900);
  EXPECT_EQ(top.result.Leaderboard[0].Position, 0);
  EXPECT_EQ(top.result.Leaderboard[1].Position, 1);
  EXPECT_TRUE(top.result.NextReset) << "the tournament statistic resets on a schedule";

  Outcome<GetLeaderboardAroundPlayerResult> mine;
  // One result around the player is the player's own entry. Its Position is still the zero-based
  // rank on the whole board: 1, behind the 900.
  players[0].client->GetLeaderboardAroundPlayer({.StatisticName = "PlayerScore", .MaxResultsCount = 1},
                                                mine.ok(), mine.fail());
  Wait(mine);
  ASSERT_EQ(mine.successes, 1) << mine.error.GenerateErrorReport();
  ASSERT_EQ(mine.result.Leaderboard.size(), 1u);
  EXPECT_EQ(mine.result.Leaderboard[0].PlayFabId, players[0].id);
  EXPECT_EQ(mine.result.Leaderboard[0].StatValue, 120);
  EXPECT_EQ(mine.result.Leaderboard[0].Position, 1);
}

TEST_F(BackendTitleServer, SessionTicketNeverReachesTheLog) {
  Log::Capture capture;
  const LoginResult login = Login(client_, NewDeviceId(), true);
  // Searching for an empty string matches at 0 in any text, so the check at the end would mean
  // nothing without a real ticket.
  ASSERT_FALSE(login.SessionTicket.empty());
  // A careless line, and the report of a refused call, both logged the way the game logs failures.
  Log::Info("login ticket " + login.SessionTicket);
  Outcome<UpdateUserTitleDisplayNameResult> refused;
  client_.UpdateUserTitleDisplayName({.DisplayName = "x"}, refused.ok(), refused.fail());
  Wait(refused);
  ASSERT_EQ(refused.failures, 1);
  Log::Warning("Failed to set display name: " + refused.error.GenerateErrorReport() + " with " +
               login.SessionTicket);
  // These two show that the lines were captured and only the ticket was replaced; otherwise the
  // loop below could pass with nothing to look at.
  EXPECT_TRUE(capture.Contains("Failed to set display name: "));
  EXPECT_TRUE(capture.Contains("login ticket ***"));
  for (const LogLine& line : capture.lines()) {
    EXPECT_EQ(line.text.find(login.SessionTicket), std::string::npos) << line.text;
  }
}

}  // namespace
}  // namespace wr::backend
