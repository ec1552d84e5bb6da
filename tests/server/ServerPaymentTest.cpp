// Withdrawals under the daily redemption cap, and the payment-service authorisation with PKCE.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "tests/server/ServerFixture.h"

namespace wr::server::testing {
namespace {

// Runs the server on a real store file, so that a test can open the file itself and compare the
// payout ledger with what the answers claim.
class ServerWithdraw : public ServerFixture {
 protected:
  TitleServerOptions Options() override {
    TitleServerOptions o;
    // The process id keeps test processes that run at the same time from sharing one store. A main
    // file left under the same name is deleted first, since old payouts would add to the sums.
    dbPath_ = std::filesystem::temp_directory_path() /
              ("wrigglo-server-test-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(dbPath_);
    o.dbPath = dbPath_.string();
    return o;
  }
  // The server fixture goes down before its files are deleted. SQLite may leave a write-ahead log
  // and its index beside the main file; removing a name that does not exist is no error.
  void TearDown() override {
    ServerFixture::TearDown();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dbPath_.string() + suffix);
  }
  // The sats the payout ledger holds for the player.
  int64_t PaidOut(const std::string& playerId) {
    sqlite3* db = nullptr;
    // A read-only open never creates the file, so a wrong path fails here and does not pass for an
    // empty ledger.
    EXPECT_EQ(sqlite3_open_v2(dbPath_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // SUM over no rows is NULL; COALESCE makes it 0, so a player without payouts reads as 0 and -1
    // is left to mean that the query gave no row.
    sqlite3_prepare_v2(db, "SELECT COALESCE(SUM(amount), 0) FROM payouts WHERE player_id = ?", -1, &stmt,
                       nullptr);
    sqlite3_bind_text(stmt, 1, playerId.c_str(), -1, SQLITE_TRANSIENT);
    const int64_t sum = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    // The statement has to be finalized first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return sum;
  }
  std::filesystem::path dbPath_;
};

// Follows one balance over two server days: 300 points, less 150 and 50 on the first day, leave
// 100; less 30 on the second leave 70.
TEST_F(ServerWithdraw, PaysOnlyLinkedPlayersUpToTheDailyCap) {
  const Player player = Login("device-1");
  GrantPoints(player, 300);
  auto withdraw = [&](int amount) { return Result(player, "withdraw", {{"amount", amount}}); };

  // The balance covers 50 points and nothing is redeemed yet, so only the missing link can be the
  // reason for the refusal.
  const json unlinked = withdraw(50);
  EXPECT_FALSE(unlinked["success"].get<bool>());
  EXPECT_EQ(unlinked["data"], "please login with ZEBEDEE");
  LinkPaymentAccount(player);

  struct Step {
    int amount;
    std::string type;
    bool success;
    std::string redeemedAfter;
  };
  // The rows build on each other and must stay in order: the total goes 0, 150, 150, 200, 200,
  // 200. A refused step leaves it as it was.
  const std::vector<Step> day = {
      {150, "withdraw", true, "150"},  // paid
      {60, "withdraw", false, "150"},  // more than the 50 left today
      {50, "withdraw", true, "200"},   // fills the cap
      {1, "withdraw", false, "200"},   // nothing left
      {0, "withdraw", true, "200"},    // the cap is reached: the game starts its cash-out timer
  };
  for (const Step& s : day) {
    SCOPED_TRACE(s.amount);
    const json answer = withdraw(s.amount);
    EXPECT_EQ(answer["type"], s.type);
    EXPECT_EQ(answer["success"], s.success) << answer.dump();
    EXPECT_EQ(Result(player, "getsatRedeemed")["data"], s.redeemedAfter);
  }
  // 300 - 150 - 50: neither the refused steps nor the one for 0 took points.
  EXPECT_EQ(Result(player, "getPoints")["data"], "100");
  EXPECT_FALSE(Result(player, "hasDayPassed")["success"].get<bool>());
  EXPECT_EQ(PaidOut(player.id), 200);

  // The next server day: reported, not paid, until "setsatRedeemed" opens it.
  server_->ShiftClock(86400);
  EXPECT_TRUE(Result(player, "hasDayPassed")["success"].get<bool>());
  EXPECT_EQ(Result(player, "getsatRedeemed")["data"], "0");
  // Success is true here although nothing is paid; the type tells this answer from a payment, and
  // the balance below stays at 100.
  const json newDay = withdraw(30);
  EXPECT_EQ(newDay["type"], "hasDayPassed");
  EXPECT_TRUE(newDay["success"].get<bool>());
  EXPECT_EQ(Result(player, "getPoints")["data"], "100");
  EXPECT_TRUE(Result(player, "setsatRedeemed")["success"].get<bool>());
  // A day opens once. If the second call also succeeded, the redeemed total could be cleared again
  // within the same day.
  EXPECT_FALSE(Result(player, "setsatRedeemed")["success"].get<bool>());
  EXPECT_FALSE(Result(player, "hasDayPassed")["success"].get<bool>());

  // 101 is one more than the balance but well under the daily cap, so it is the balance check that
  // refuses.
  EXPECT_EQ(withdraw(101)["data"], "NOT ENOUGH BALANCE!");
  EXPECT_TRUE(withdraw(30)["success"].get<bool>());
  EXPECT_EQ(Result(player, "getsatRedeemed")["data"], "30");
  EXPECT_EQ(Result(player, "getPoints")["data"], "70");
  // The ledger runs on across days, 200 + 30, while the redeemed total began again and stands at
  // 30.
  EXPECT_EQ(PaidOut(player.id), 230);
}

// RFC 7636 appendix B.
constexpr const char* kVerifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
// The unpadded base64url form of the SHA-256 hash of kVerifier; the two only work as a pair and
// must be changed together.
constexpr const char* kChallenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";
constexpr const char* kClient = "wrigglo3d-local";
constexpr const char* kRedirect = "wrigglo3d://zbd-login";

// Splits the login into its two halves: IssueCode gets a code from the authorize endpoint, and
// Exchange trades it in through a cloud function on the player's session.
class ServerPkce : public ServerFixture {
 protected:
  httplib::Result Authorize(const std::string& clientId, const std::string& redirect,
                            const std::string& method = "S256") {
    httplib::Params query{{"redirect_uri", redirect},
                          {"scope", "user"},
                          {"client_id", clientId},
                          {"response_type", "code"},
                          {"code_challenge", kChallenge},
                          {"code_challenge_method", method},
                          {"state", "3f1c2a9e-0b1d-4c8e-9f00-123456789abc"}};
    // The tests check the 302 and its Location header themselves, so this client must not follow
    // redirects.
    return http_->Get("/v0/oauth2/authorize", query, httplib::Headers{});
  }
  // Uses EXPECT because the fatal ASSERT macros need a function that returns void; the early
  // return keeps a failed request from being dereferenced.
  std::string IssueCode() {
    auto r = Authorize(kClient, kRedirect);
    EXPECT_TRUE(r && r->status == 302);
    if (!r) return "";
    std::smatch m;
    // Kept in a named string because the match results point into it and are read after the match.
    const std::string location = r->get_header_value("Location");
    EXPECT_TRUE(std::regex_match(location, m,
                                 std::regex(R"(wrigglo3d://zbd-login\?code=([A-Za-z0-9_-]+)&state=(.*))")))
        << location;
    EXPECT_EQ(m[2].str(), "3f1c2a9e-0b1d-4c8e-9f00-123456789abc");
    return m[1].str();
  }
  Reply Exchange(const Player& p, const std::string& code, const std::string& client,
                 const std::string& redirect, const std::string& verifier,
                 const std::string& grant = "authorization_code") {
    return Cloud(p, "getUserData",
                 {{"client_id", client},
                  {"code_verifier", verifier},
                  {"grant_type", grant},
                  {"redirect_uri", redirect},
                  {"code", code}});
  }
};

// With an unknown client or address the server must answer directly with 400 and no Location. Once
// both are right, even an error travels back by redirect, as the "plain" method shows.
TEST_F(ServerPkce, AuthorizeRedirectsOnlyToTheRegisteredAddress) {
  for (auto [client, redirect] :
       {std::pair{"other-client", kRedirect}, std::pair{kClient, "https://evil.example/cb"}}) {
    auto r = Authorize(client, redirect);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400) << client << " " << redirect;
    EXPECT_FALSE(r->has_header("Location"));
  }
  auto plain = Authorize(kClient, kRedirect, "plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->status, 302);
  EXPECT_TRUE(plain->get_header_value("Location").starts_with("wrigglo3d://zbd-login?error=invalid_request"));
}

// All attempts share one code, so the exchange that works at the end also shows that refused
// attempts do not use it up.
TEST_F(ServerPkce, CodeIsExchangedOnlyWithItsClientRedirectAndVerifier) {
  const Player player = Login("device-1");
  const std::string code = IssueCode();
  struct Case {
    std::string client, redirect, verifier, grant, error;
  };
  // Each row spoils one value. The first verifier differs from kVerifier only in the case of its
  // last letter, and the fourth address only by a trailing slash. Malformed or unsupported values
  // give InvalidParams, well-formed ones that do not match give NotAuthorized.
  const std::vector<Case> refused = {
      {kClient, kRedirect, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXK", "authorization_code",
       "NotAuthorized"},
      {kClient, kRedirect, "short", "authorization_code", "InvalidParams"},
      {"other-client", kRedirect, kVerifier, "authorization_code", "NotAuthorized"},
      {kClient, "wrigglo3d://zbd-login/", kVerifier, "authorization_code", "NotAuthorized"},
      {kClient, kRedirect, kVerifier, "refresh_token", "InvalidParams"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.client + " " + c.redirect + " " + c.verifier + " " + c.grant);
    Reply r = Exchange(player, code, c.client, c.redirect, c.verifier, c.grant);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(ErrorOf(r), c.error);
  }
  // A withdrawal serves as the probe for the link: this text means that none of the refused
  // attempts linked the account.
  EXPECT_EQ(Result(player, "withdraw", {{"amount", 1}})["data"], "please login with ZEBEDEE");

  Reply ok = Exchange(player, code, kClient, kRedirect, kVerifier);
  ASSERT_EQ(ok.status, 200) << ok.body.dump();
  const json& answer = ok.body["data"]["FunctionResult"];
  EXPECT_EQ(answer["type"], "getUserData");
  EXPECT_TRUE(answer["success"].get<bool>());
  const std::string tag = answer["data"]["gamertag"];
  EXPECT_FALSE(tag.empty());
  EXPECT_EQ(answer["data"]["email"], tag + "@zbd.local");
  // The player has been granted no points, so the withdrawal need not succeed; it only must no
  // longer fail for want of a link.
  EXPECT_NE(Result(player, "withdraw", {{"amount", 1}})["data"], "please login with ZEBEDEE");

  // A code is good for one exchange; a later link keeps the same identity.
  EXPECT_EQ(ErrorOf(Exchange(player, code, kClient, kRedirect, kVerifier)), "NotAuthorized");
  Reply relink = Exchange(player, IssueCode(), kClient, kRedirect, kVerifier);
  EXPECT_EQ(relink.body["data"]["FunctionResult"]["data"]["gamertag"], tag);
}

TEST_F(ServerPkce, CodesExpire) {
  const Player player = Login("device-1");
  const std::string code = IssueCode();
  // Takes the lifetime from the running server, so the test follows the option. The login has to
  // outlast this shift, or the ticket's own expiry would be reported in place of the code's.
  server_->ShiftClock(server_->options().oauthCodeLifetimeSeconds + 1);
  Reply r = Exchange(player, code, kClient, kRedirect, kVerifier);
  EXPECT_EQ(ErrorOf(r), "NotAuthorized");
  EXPECT_EQ(r.body["data"]["Error"]["Message"], "NotAuthorized: invalid_grant: authorization code expired");
}

}  // namespace
}  // namespace wr::server::testing
