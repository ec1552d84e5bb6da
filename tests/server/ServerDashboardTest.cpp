/*
 * Checks the operator key guard on its own, then the dashboard over HTTP on a running title
 * server. The guard tests pass the time in with each call, so lock-outs and windows of many
 * seconds are checked without waiting. The HTTP tests set a key and a web root, then ask for the
 * page, the summary and the ledger export with and without the key. The last test keeps the
 * default options and expects the page and the summary to be absent.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "server/AdminKeyGuard.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/TempDir.h"

namespace wr::server::testing {
namespace {

constexpr char kKey[] = "operator-key-for-the-tests-0123";

TEST(AdminKeyGuard, RefusesWrongKeysAndShutsOutAnAddressThatKeepsTrying) {
  using Verdict = AdminKeyGuard::Verdict;
  AdminKeyGuard guard(
      kKey, {.maxFailures = 3, .window = std::chrono::seconds(60), .lockout = std::chrono::seconds(30)});
  // One base time for all steps, so the verdicts depend on the offsets and not on how fast the
  // test runs.
  const auto t0 = AdminKeyGuard::Clock::now();
  struct Step {
    const char* address;
    const char* key;
    int secondsLater;
    Verdict verdict;
  };
  // The rows share one guard and run in order, so each verdict depends on the rows above it. The
  // lock starts at +2 and lasts 30 s, up to +32: +3 is still inside it and +33 is past it.
  const Step steps[] = {
      {"10.0.0.1", kKey, 0, Verdict::kAllowed},
      {"10.0.0.1", "operator-key-for-the-tests-0124", 0, Verdict::kWrongKey},  // one character off
      {"10.0.0.1", "", 1, Verdict::kWrongKey},
      {"10.0.0.1", "x", 2, Verdict::kLockedOut},   // the third wrong key starts the lock-out
      {"10.0.0.1", kKey, 3, Verdict::kLockedOut},  // even the right key waits it out
      {"10.0.0.2", kKey, 3, Verdict::kAllowed},    // another address is not affected
      {"10.0.0.1", kKey, 33, Verdict::kAllowed},   // after the lock-out
      {"10.0.0.1", "y", 34, Verdict::kWrongKey},   // and a success started the count again
  };
  for (const Step& s : steps) {
    const auto outcome = guard.Check(s.address, s.key, t0 + std::chrono::seconds(s.secondsLater));
    EXPECT_EQ(outcome.verdict, s.verdict) << s.address << " at +" << s.secondsLater << " s";
    if (s.verdict == Verdict::kLockedOut) {
      EXPECT_GE(outcome.retryAfterSeconds, 1);
      EXPECT_LE(outcome.retryAfterSeconds, 30);
    }
  }
  AdminKeyGuard off("", {});
  EXPECT_EQ(off.Check("10.0.0.1", "").verdict, Verdict::kDisabled);
}

TEST(AdminKeyGuard, OldFailuresAgeOut) {
  AdminKeyGuard guard(
      kKey, {.maxFailures = 2, .window = std::chrono::seconds(10), .lockout = std::chrono::seconds(60)});
  const auto t0 = AdminKeyGuard::Clock::now();
  EXPECT_EQ(guard.Check("a", "bad", t0).verdict, AdminKeyGuard::Verdict::kWrongKey);
  // The second wrong key comes after the window: it counts as the first of a new window.
  EXPECT_EQ(guard.Check("a", "bad", t0 + std::chrono::seconds(11)).verdict,
            AdminKeyGuard::Verdict::kWrongKey);
  // One second after the failure at +11, so two failures now fall inside the 10 s window and reach
  // maxFailures.
  EXPECT_EQ(guard.Check("a", "bad", t0 + std::chrono::seconds(12)).verdict,
            AdminKeyGuard::Verdict::kLockedOut);
}

class ServerDashboard : public ServerFixture {
 protected:
  // SetUp calls this once the fixture is fully constructed, so dir_ can be used here although it
  // is declared further down.
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.dbPath = (dir_ / "title.sqlite3").string();
    o.adminKey = kKey;
    o.adminWebRoot = std::string(WRIGGLO_SOURCE_DIR) + "/web";
    return o;
  }
  httplib::Result Get(const std::string& path, const std::string& key) {
    httplib::Headers headers;
    // An empty key leaves the header out altogether. The tests tell the two cases apart: no key is
    // answered 401, a wrong one 403.
    if (!key.empty()) headers.emplace("Authorization", "Bearer " + key);
    return http_->Get(path, headers);
  }
  wr::test::TempDir dir_{"wrigglo-dashboard"};
};

TEST_F(ServerDashboard, FiguresNeedTheKeyAndTheAnswersCarryNoSecretsOfPlayers) {
  const Player player = Login("device-secret-custom-id");
  LinkPaymentAccount(player);

  auto page = Get("/admin/", "");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("Operator key"), std::string::npos);
  EXPECT_EQ(page->get_header_value("X-Content-Type-Options"), "nosniff");

  struct Case {
    const char* path;
    const char* key;
    int status;
  };
  // The rows share one server and one client address, so the wrong keys must stay too few to start
  // a lock-out, or the later rows would get 429. The 400 rows each break one rule of the range: a
  // day that does not exist, from after to, a span of seven years, and text that is not a date.
  const Case cases[] = {
      {"/admin/api/summary", "", 401},
      {"/admin/api/summary", "wrong-key-wrong-key", 403},
      {"/admin/api/ledger.csv?from=2027-01-01&to=2027-01-02", "", 401},
      {"/admin/api/summary", kKey, 200},
      {"/admin/api/ledger.csv?from=2027-01-01&to=2027-01-02", kKey, 200},
      {"/admin/api/ledger.csv?from=2027-02-30&to=2027-03-01", kKey, 400},
      {"/admin/api/ledger.csv?from=2027-01-02&to=2027-01-01", kKey, 400},
      {"/admin/api/ledger.csv?from=2020-01-01&to=2027-01-01", kKey, 400},
      {"/admin/api/ledger.csv?from=x&to=2027-01-01", kKey, 400},
  };
  for (const Case& c : cases) {
    auto res = Get(c.path, c.key);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path << " with key '" << c.key << "'";
  }

  auto summary = Get("/admin/api/summary", kKey);
  ASSERT_TRUE(summary);
  const json body = json::parse(summary->body);
  EXPECT_EQ(body["players"], 1);
  // The store is only moments old, so days on which nothing happened must be listed too.
  EXPECT_EQ(body["days"].size(), 30u);
  for (const std::string& secret : {std::string("device-secret-custom-id"), player.ticket, std::string(kKey)})
    EXPECT_EQ(summary->body.find(secret), std::string::npos) << "the summary shows a secret";
  EXPECT_EQ(summary->body.find('@'), std::string::npos) << "the summary shows an e-mail";
}

TEST_F(ServerDashboard, RepeatedWrongKeysAreAnswered429WithRetryAfter) {
  int lastStatus = 0;
  for (int i = 0; i < 5; ++i)
    lastStatus = Get("/admin/api/summary", "wrong-key-" + std::to_string(i))->status;
  // Only the last of the five answers is checked, so the server's own limit may be any number of
  // failures up to five.
  EXPECT_EQ(lastStatus, 429);
  // The right key is refused too, because the lock-out holds for the address and not for the key.
  auto res = Get("/admin/api/summary", kKey);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 429);
  EXPECT_GT(std::stoi(res->get_header_value("Retry-After")), 0);
}

class ServerWithoutDashboard : public ServerFixture {};

TEST_F(ServerWithoutDashboard, WithoutAKeyThereIsNoDashboard) {
  EXPECT_EQ(http_->Get("/admin/")->status, 404);
  // A key is sent here, yet the answer is 404 and not the 403 that a wrong key gets while the
  // dashboard is on.
  EXPECT_EQ(http_->Get("/admin/api/summary", {{"Authorization", "Bearer anything-at-all"}})->status, 404);
}

}  // namespace
}  // namespace wr::server::testing
