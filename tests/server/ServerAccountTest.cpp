// Accounts, session tickets and display names.
#include <regex>

#include "platform/base/Log.h"
#include "tests/server/ServerFixture.h"

namespace wr::server::testing {
namespace {

using ServerAccount = ServerFixture;

// The custom id is the key to the account: the same one finds the same account again, and another
// one gets its own.
TEST_F(ServerAccount, LoginCreatesAnAccountPerCustomIdAndReusesIt) {
  Reply first =
      Call("LoginWithCustomID",
           {{"TitleId", "t"},
            {"CustomId", "device-1"},
            {"CreateAccount", true},
            {"InfoRequestParameters", {{"GetUserVirtualCurrency", true}, {"GetUserAccountInfo", true}}}});
  // Stops here if the login failed, since the fields read below would be missing.
  ASSERT_EQ(first.status, 200) << first.body.dump();
  // A reference into the first reply, which is still needed further down to compare the two
  // tickets.
  const json& data = first.body["data"];
  EXPECT_TRUE(data["NewlyCreated"].get<bool>());
  const std::string id = data["PlayFabId"];
  // regex_match has to match the whole string, so the id is exactly 16 upper-case hex digits.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{16}"))) << id;
  // Comparing the whole object also shows that a new account holds these two currencies and no
  // others.
  EXPECT_EQ(data["InfoResultPayload"]["UserVirtualCurrency"], json({{"PT", 0}, {"SR", 0}}));
  EXPECT_EQ(data["InfoResultPayload"]["AccountInfo"]["PlayFabId"], id);

  Reply again =
      Call("LoginWithCustomID", {{"TitleId", "t"}, {"CustomId", "device-1"}, {"CreateAccount", true}});
  ASSERT_EQ(again.status, 200);
  EXPECT_EQ(again.body["data"]["PlayFabId"], id);
  EXPECT_FALSE(again.body["data"]["NewlyCreated"].get<bool>());
  // The account is the same, but the second login hands out a ticket of its own.
  EXPECT_NE(again.body["data"]["SessionTicket"], data["SessionTicket"]);
  // The payload comes back when it is asked for, and this login sent no InfoRequestParameters.
  EXPECT_FALSE(again.body["data"].contains("InfoResultPayload"));

  EXPECT_NE(Login("device-2").id, id);

  Reply unknown =
      Call("LoginWithCustomID", {{"TitleId", "t"}, {"CustomId", "device-3"}, {"CreateAccount", false}});
  EXPECT_EQ(ErrorOf(unknown), "AccountNotFound");
  Reply noId = Call("LoginWithCustomID", {{"TitleId", "t"}, {"CreateAccount", true}});
  EXPECT_EQ(ErrorOf(noId), "InvalidParams");
}

TEST_F(ServerAccount, EveryCallButLoginNeedsAValidTicket) {
  const Player player = Login("device-1");
  // Gives the player a score first, so that the board has an entry to compare at the end.
  EnterWithScore(player, "PlayerScore", 5);
  struct Case {
    std::string api;
    json body;
  };
  const std::vector<Case> calls = {
      {"GetAccountInfo", json::object()},
      {"UpdateUserTitleDisplayName", {{"DisplayName", "Somebody"}}},
      {"ExecuteCloudScript", {{"FunctionName", "getPoints"}}},
      {"UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", "PlayerScore"}, {"Value", 5}}}}}},
      {"GetLeaderboard", {{"StatisticName", "PlayerScore"}, {"StartPosition", 0}}},
      {"GetLeaderboardAroundPlayer", {{"StatisticName", "PlayerScore"}}},
      {"GetUserInventory", json::object()},
  };
  for (const Case& c : calls) {
    SCOPED_TRACE(c.api);
    Reply none = Call(c.api, c.body);
    EXPECT_EQ(none.status, 401);
    EXPECT_EQ(ErrorOf(none), "NotAuthenticated");
    // A real ticket with one character added gets a different error from a missing one, though the
    // status is 401 for both.
    Reply forged = Call(c.api, c.body, player.ticket + "x");
    EXPECT_EQ(forged.status, 401);
    EXPECT_EQ(ErrorOf(forged), "InvalidSessionTicket");
    // The same body succeeds with the right ticket, so the two refusals above came from the ticket
    // and not from the request.
    EXPECT_EQ(Call(c.api, c.body, player.ticket).status, 200);
  }
  // A refused call changes nothing: the score posted without a ticket is not on the board.
  Reply board =
      Call("GetLeaderboard", {{"StatisticName", "PlayerScore"}, {"StartPosition", 0}}, player.ticket);
  // The accepted post carried the same value of 5 as the score entered before, so there is one row
  // and it still reads 5.
  ASSERT_EQ(board.body["data"]["Leaderboard"].size(), 1u);
  EXPECT_EQ(board.body["data"]["Leaderboard"][0]["StatValue"], 5);
}

TEST_F(ServerAccount, RefusesWrongContentTypeAndMalformedBodies) {
  const Player player = Login("device-1");
  httplib::Headers headers{{"X-Authorization", player.ticket}};
  // Posts through the HTTP client directly, to choose the content type and send a body that is not
  // JSON. The result is tested before use because it holds no response if the connection failed.
  auto text = http_->Post("/Client/GetAccountInfo", headers, "{}", "text/plain");
  ASSERT_TRUE(text);
  EXPECT_EQ(json::parse(text->body)["error"], "InvalidContentType");
  auto broken = http_->Post("/Client/GetAccountInfo", headers, "{not json", "application/json");
  ASSERT_TRUE(broken);
  EXPECT_EQ(json::parse(broken->body)["error"], "InvalidParams");
  // The ticket is valid, so the 404 comes from the call's name: a client has no such call to give
  // itself currency.
  Reply unknownApi =
      Call("AddUserVirtualCurrency", {{"VirtualCurrency", "PT"}, {"Amount", 1000}}, player.ticket);
  EXPECT_EQ(unknownApi.status, 404);
}

TEST_F(ServerAccount, DisplayNamesAreUniqueAndChecked) {
  const Player alice = Login("device-a");
  const Player bob = Login("device-b");
  Reply set = Call("UpdateUserTitleDisplayName", {{"DisplayName", "Alice"}}, alice.ticket);
  ASSERT_EQ(set.status, 200);
  EXPECT_EQ(set.body["data"]["DisplayName"], "Alice");
  // A player may set the name they already hold; the check for uniqueness must not count the
  // owner.
  EXPECT_EQ(Call("UpdateUserTitleDisplayName", {{"DisplayName", "Alice"}}, alice.ticket).status, 200);

  struct Case {
    json name;
    std::string error;
  };
  // The second row shows that names are compared without regard to case. The others fail on form:
  // two characters are too few, 26 are too many, a tab is not allowed, and a number is not a name.
  const std::vector<Case> refused = {
      {"Alice", "NameNotAvailable"},           {"aLICE", "NameNotAvailable"},  {"ab", "InvalidParams"},
      {std::string(26, 'x'), "InvalidParams"}, {"tab\there", "InvalidParams"}, {42, "InvalidParams"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name.dump());
    EXPECT_EQ(ErrorOf(Call("UpdateUserTitleDisplayName", {{"DisplayName", c.name}}, bob.ticket)), c.error);
  }
  Reply info = Call("GetAccountInfo", json::object(), alice.ticket);
  EXPECT_EQ(info.body["data"]["AccountInfo"]["TitleInfo"]["DisplayName"], "Alice");
  Reply bobInfo = Call("GetAccountInfo", json::object(), bob.ticket);
  // All of Bob's attempts were refused, so the field is absent from his account.
  EXPECT_FALSE(bobInfo.body["data"]["AccountInfo"]["TitleInfo"].contains("DisplayName"));
  // With another account's id in the body, the ticket is valid but does not entitle its holder to
  // look.
  EXPECT_EQ(ErrorOf(Call("GetAccountInfo", {{"PlayFabId", alice.id}}, bob.ticket)), "NotAuthorized");
}

// Switches request logging on, as the test below needs log lines to search through.
class ServerLogs : public ServerFixture {
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.logRequests = true;
    return o;
  }
};

TEST_F(ServerLogs, NeverContainTicketsCodesOrTokens) {
  // Capturing starts before the login, so the lines written while the ticket is issued are
  // searched too.
  Log::Capture capture;
  const Player player = Login("secret-device-id");
  Cloud(player, "getPoints");
  Call("GetAccountInfo", json::object(), player.ticket + "x");
  // A shift of zero sends an accepted control request without changing the clock.
  Control("clock", {{"shiftSeconds", 0}});
  httplib::Headers wrongToken{{"X-Control-Token", "not-the-token"}};
  http_->Post("/__control/reset", wrongToken, "{}", "application/json");
  LinkPaymentAccount(player);
  Cloud(player, "getUserData",
        {{"client_id", "wrigglo3d-local"},
         {"code_verifier", "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"},
         {"grant_type", "authorization_code"},
         {"redirect_uri", "wrigglo3d://zbd-login"},
         {"code", "a-guessed-code"}});

  // These come first to prove that the requests were logged at all; with an empty log the search
  // for secrets would pass without showing anything.
  ASSERT_TRUE(capture.Contains("/Client/LoginWithCustomID"));
  ASSERT_TRUE(capture.Contains("InvalidSessionTicket"));
  ASSERT_TRUE(capture.Contains("refused a control request"));
  // Some entries are just the beginning of a longer value, so a line that holds a shortened copy
  // is caught as well. The literals are wrapped in std::string to give the list a single element
  // type.
  for (const std::string& secret :
       {player.ticket, server_->controlToken(), std::string("secret-device-id"), std::string("dBjftJeZ4CVP"),
        std::string("a-guessed-code"), std::string("E9Melhoa2Ow")}) {
    EXPECT_EQ(capture.Count(secret), 0) << "a log line holds a secret";
  }
}

}  // namespace
}  // namespace wr::server::testing
