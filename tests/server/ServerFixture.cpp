/*
 * Runs a title server for each test and gives the tests short ways to talk to it over HTTP. The
 * requests share one client made in SetUp; Cloud wraps Call, and Result wraps Cloud and hands back
 * the script's own answer. Login has to come first for a player, since its id and ticket are what
 * the later helpers send. On top of these, LinkPaymentAccount, GrantPoints and EnterWithScore
 * bring a player into the state a test needs.
 */
#include "tests/server/ServerFixture.h"

#include <algorithm>
#include <regex>

namespace wr::server::testing {

namespace {
// RFC 7636 appendix B.
constexpr const char* kVerifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
// The S256 challenge that belongs to kVerifier. Change the two together, or the code exchange in
// LinkPaymentAccount no longer matches.
constexpr const char* kChallenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";

Reply ToReply(const httplib::Result& result) {
  Reply reply;
  if (!result) return reply;
  reply.status = result->status;
  // With exceptions off, text that is not JSON gives a discarded value; it becomes null below, so
  // callers can test for it like any other value.
  reply.body = json::parse(result->body, nullptr, false);
  if (reply.body.is_discarded()) reply.body = nullptr;
  return reply;
}
}  // namespace

void ServerFixture::SetUp() {
  TitleServerOptions options = Options();
  // This can only switch the setting on. When ClientGrants returns false, the value from Options
  // stands.
  if (ClientGrants()) options.allowClientGrants = true;
  server_ = std::make_unique<TitleServer>(options);
  ASSERT_TRUE(server_->Start());
  // The port is known only once the server has started, so the client is made after Start.
  http_ = std::make_unique<httplib::Client>(server_->baseUrl());
  http_->set_read_timeout(10, 0);
  http_->set_tcp_nodelay(true);
}

void ServerFixture::TearDown() {
  // The client goes first, so its kept-alive connection is closed before the server stops.
  http_.reset();
  if (server_) server_->Stop();
}

Reply ServerFixture::Call(const std::string& api, const json& body, const std::string& ticket) {
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("X-Authorization", ticket);
  return ToReply(http_->Post(("/Client/" + api).c_str(), headers, body.dump(), "application/json"));
}

Player ServerFixture::Login(const std::string& customId) {
  Reply r = Call("LoginWithCustomID", {{"TitleId", "test"}, {"CustomId", customId}, {"CreateAccount", true}});
  EXPECT_EQ(r.status, 200) << r.body.dump();
  // A failed login is recorded above and gives an empty Player, because a fatal assertion cannot
  // be used in a function that returns a value.
  if (r.status != 200) return {};
  return {r.body["data"]["PlayFabId"], r.body["data"]["SessionTicket"]};
}

Reply ServerFixture::Cloud(const Player& player, const std::string& function, const json& parameter) {
  json body = {{"FunctionName", function}, {"GeneratePlayStreamEvent", false}};
  if (!parameter.is_null()) body["FunctionParameter"] = parameter;
  return Call("ExecuteCloudScript", body, player.ticket);
}

json ServerFixture::Result(const Player& player, const std::string& function, const json& parameter) {
  Reply r = Cloud(player, function, parameter);
  // Status 200 does not mean that the script agreed: a script that threw also answers 200, with an
  // "Error" beside the result. Callers check "success" themselves.
  EXPECT_EQ(r.status, 200) << function << ": " << r.body.dump();
  if (r.status != 200) return nullptr;
  return r.body["data"]["FunctionResult"];
}

std::string ServerFixture::ErrorOf(const Reply& reply) {
  if (!reply.body.is_object()) return "";
  // Refusals come in two forms: an API error with its own status and name, and a script error
  // inside a 200 answer, handled below.
  if (reply.status != 200) return reply.body.value("error", "");
  // A cloud-script refusal: a script that threw, named at the start of the message.
  const json* error = nullptr;
  if (auto data = reply.body.find("data"); data != reply.body.end() && data->is_object()) {
    if (auto e = data->find("Error"); e != data->end() && e->is_object()) error = &*e;
  }
  if (!error || error->value("Error", "") != "JavascriptException") return "";
  const std::string message = error->value("Message", "");
  // "NotAuthorized: some text" gives "NotAuthorized". Without a colon, find returns npos and the
  // whole message is returned.
  return message.substr(0, message.find(':'));
}

Reply ServerFixture::Control(const std::string& action, const json& body) {
  httplib::Headers headers{{"X-Control-Token", server_->controlToken()}};
  return ToReply(http_->Post(("/__control/" + action).c_str(), headers, body.dump(), "application/json"));
}

int64_t ServerFixture::ServerNow() {
  // Tests can shift the server's clock, so timestamps are taken from the server and not from the
  // host.
  auto r = http_->Get("/api/ip");
  EXPECT_TRUE(r && r->status == 200);
  if (!r) return 0;
  return json::parse(r->body)["unixtime"].get<int64_t>();
}

void ServerFixture::LinkPaymentAccount(const Player& player) {
  const OAuthClient& client = server_->options().oauthClients.front();
  httplib::Params query{{"redirect_uri", client.redirectUri},
                        {"scope", "user"},
                        {"client_id", client.clientId},
                        {"response_type", "code"},
                        {"code_challenge", kChallenge},
                        {"code_challenge_method", "S256"},
                        {"state", "s1"}};
  // The client does not follow redirects by default, so the 302 and its Location header, which
  // carries the code, can be read here.
  auto r = http_->Get("/v0/oauth2/authorize", query, httplib::Headers{});
  ASSERT_TRUE(r && r->status == 302);
  std::smatch m;
  const std::string location = r->get_header_value("Location");
  // The group stops at the next '&', so "code=abc&state=s1" gives "abc".
  ASSERT_TRUE(std::regex_search(location, m, std::regex("code=([^&]+)")));
  json answer = Result(player, "getUserData",
                       {{"client_id", client.clientId},
                        {"code_verifier", kVerifier},
                        {"grant_type", "authorization_code"},
                        {"redirect_uri", client.redirectUri},
                        {"code", m[1].str()}});
  ASSERT_EQ(answer.value("success", false), true) << answer.dump();
}

void ServerFixture::GrantPoints(const Player& player, int amount) {
  while (amount > 0) {
    // An amount of 250 is granted as 100, 100 and 50; zero or less grants nothing.
    const int step = std::min(amount, 100);
    ASSERT_EQ(Result(player, "addPoint", {{"amount", step}}).value("success", false), true);
    amount -= step;
  }
}

}  // namespace wr::server::testing

namespace wr::server::testing {

void ServerFixture::EnterWithScore(const Player& player, const std::string& statistic, int score) {
  // Any statistic other than "Monthly" and "Daily" is charged the weekly fee.
  const int fee = statistic == "Monthly" ? server_->options().feeMonthly
                  : statistic == "Daily" ? server_->options().feeDaily
                                         : server_->options().feeWeekly;
  // Grants go in steps of 10 until the fee is covered, so a fee of 25 takes three grants and
  // leaves 5 over.
  for (int granted = 0; granted < fee; granted += 10) {
    ASSERT_EQ(Result(player, "addZorit",
                     {{"score", 10},
                      {"type", "test"},
                      {"timestamp", ServerNow()},
                      {"isTournamentFee", false}})["success"],
              true);
  }
  // The entry has to be paid before the score is booked, because a score reaches only the boards
  // the player has entered.
  ASSERT_EQ(Result(player, "subtractZoritForTournament",
                   {{"amount", fee}, {"isTournamentFee", true}, {"leaderBoard", statistic}})["success"],
            true);
  ASSERT_EQ(Control("score", {{"playerId", player.id}, {"score", score}}).status, 200);
}

}  // namespace wr::server::testing
