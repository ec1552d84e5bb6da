// The operator dashboard in a real browser: a title server on a fresh store, a day played through the
// real API, then headless Chromium (driven by playwright-core from web/node_modules) opens /admin/ and
// checks that the page shows the figures this test computes from the ledger on its own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "server/ServerCalendar.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/TempDir.h"

namespace wr::server::testing {
namespace {

constexpr char kKey[] = "operator-key-for-the-browser-0123";

// One number from the store, by the test's own SQL.
int64_t Scalar(const std::string& db, const std::string& sql) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  int64_t value = -1;
  if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    value = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(handle);
  return value;
}

std::string Missing() {
  const std::string web = std::string(WRIGGLO_SOURCE_DIR) + "/web/node_modules/";
  if (!std::filesystem::exists(web + "playwright-core") || !std::filesystem::exists(web + "uplot"))
    return "web/node_modules is not installed (scripts/install-deps.sh runs npm ci there)";
  if (std::system("command -v node >/dev/null 2>&1") != 0) return "node is not installed";
  if (!std::filesystem::exists("/usr/bin/chromium")) return "chromium is not installed";
  return "";
}

class DashboardInBrowser : public ServerFixture {
 protected:
  bool ClientGrants() override { return false; }
  TitleServerOptions Options() override {
    TitleServerOptions o;
    o.dbPath = (dir_ / "title.sqlite3").string();
    o.adminKey = kKey;
    o.adminWebRoot = std::string(WRIGGLO_SOURCE_DIR) + "/web";
    o.dailyRedemptionCap = 100;
    return o;
  }
  wr::test::TempDir dir_{"wrigglo-dashboard-browser"};
};

TEST_F(DashboardInBrowser, ShowsTheLedgersFiguresForAScriptedDay) {
  if (const std::string missing = Missing(); !missing.empty()) {
    if (std::getenv("CI")) FAIL() << missing;
    GTEST_SKIP() << missing;
  }
  // The day: three players; two friends redeem the first one's code; two share rewards; the first one
  // links a payment account and withdraws up to the day's cap; a client grant is refused; a forged run is
  // refused.
  const Player owner = Login("browser-owner"), friend1 = Login("browser-friend-1"),
               friend2 = Login("browser-friend-2");
  for (const Player* f : {&friend1, &friend2})
    ASSERT_TRUE(Result(*f, "RedeemReferral", {{"referralCode", owner.id}})["success"].get<bool>());
  const std::string link = server_->options().shareRewardUrls.front();
  for (const Player* p : {&owner, &friend1})
    ASSERT_TRUE(Result(*p, "grantShareReward", {{"url", link}})["success"].get<bool>());
  LinkPaymentAccount(owner);
  ASSERT_TRUE(Result(owner, "withdraw", {{"amount", 100}})["success"].get<bool>());
  const Reply refused = Cloud(friend2, "addPoint", {{"amount", 100}});
  EXPECT_TRUE(refused.body["data"]["FunctionResult"].is_null()) << refused.body.dump();
  EXPECT_TRUE(refused.body["data"].contains("Error")) << refused.body.dump();
  // A forged run: a ticket, then a record that is not one.
  const json ticket = Result(friend1, "startRun", {{"kind", "endless"}, {"buildId", "build-1"}})["data"];
  ASSERT_TRUE(ticket.contains("ticket")) << ticket.dump();
  const json forged =
      Result(friend1, "submitRun",
             {{"ticket", ticket["ticket"]}, {"score", 9999}, {"record", ""}, {"callId", "forged-1"}});
  EXPECT_EQ(forged["data"]["state"], "refused") << forged.dump();

  const std::string db = server_->options().dbPath;
  const int64_t now = ServerNow();
  const int64_t today = ServerCalendar::DayIndex(now);
  const std::string since = std::to_string((today - 29) * 86400);
  const std::string grants =
      "SELECT coalesce(sum(amount), 0) FROM ledger WHERE amount > 0 AND function <> "
      "'opening balance' AND server_time >= " +
      since + " AND currency = ";
  json expected = {
      {"players", Scalar(db, "SELECT count(*) FROM players")},
      {"activeToday",
       Scalar(db, "SELECT count(*) FROM players WHERE last_login >= " + std::to_string(today * 86400))},
      {"activeWeek",
       Scalar(db, "SELECT count(*) FROM players WHERE last_login >= " + std::to_string(now - 7 * 86400))},
      {"points30", Scalar(db, grants + "'PT'")},
      {"tokens30", Scalar(db, grants + "'ZR'") / 100},
      {"sats30", Scalar(db, grants + "'SR'")},
      {"capHits", "1 / 1"},
      {"refusals", {{"client grant refused", 1}, {"run refused: empty record", 1}}},
      {"chartPoints", 30},
      {"csvFrom", ServerCalendar::IsoUtc(today * 86400).substr(0, 10)},
      {"csvTo", ServerCalendar::IsoUtc(today * 86400).substr(0, 10)},
      {"csvRows",
       Scalar(db, "SELECT count(*) FROM ledger WHERE server_time >= " + std::to_string(today * 86400))},
  };
  // What the day booked, so that a change of the rules shows here first: 2 × 50 to the owner and 50 to each
  // friend, 10 to each sharer, and the 100 sats withdrawn (points out, sats in).
  EXPECT_EQ(expected["points30"], 220);
  EXPECT_EQ(expected["sats30"], 100);
  EXPECT_EQ(expected["players"], 3);
  const std::filesystem::path expectedFile = dir_ / "expected.json";
  std::ofstream(expectedFile) << expected.dump();

  const std::filesystem::path shot = std::filesystem::path(WRIGGLO_SOURCE_DIR) / "build" / "dashboard.png";
  const std::string command = "cd '" + std::string(WRIGGLO_SOURCE_DIR) +
                              "/web' && NODE_PATH=node_modules node '" + WRIGGLO_SOURCE_DIR +
                              "/tests/web/dashboard_check.mjs' '" + server_->baseUrl() + "' '" + kKey +
                              "' '" + expectedFile.string() + "' '" + shot.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("dashboard shows the ledger's figures"), std::string::npos) << output;
}

}  // namespace
}  // namespace wr::server::testing
