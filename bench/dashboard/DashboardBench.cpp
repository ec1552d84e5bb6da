// The operator dashboard's figures on a store of 10,000 players and 1,000,000 ledger entries spread over
// a year (the last 30 days hold about 82,000 of them). Cases:
//   BM_DashboardSummary              the page's figures on a warm reader connection (the typical case)
//   BM_DashboardSummaryFreshReader   a new dashboard, so a new connection with an empty page cache, per call
//   BM_DashboardSummaryOverHttp      GET /admin/api/summary from the title server over loopback
//   BM_LedgerScanPeer                the peer: plain SQLite summing every one of the million entries once
// The store is built once into the temporary folder (about 90 MB) and reused by later runs.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "server/AdminDashboard.h"
#include "server/ServerClock.h"
#include "server/TitleDatabase.h"
#include "server/TitleServer.h"

namespace {

constexpr int kPlayers = 10000;
constexpr int kEntries = 1000000;
constexpr int64_t kDay = 86400;
constexpr char kKey[] = "benchmark-operator-key-0123456789";

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string why = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(why);
  }
}

const std::string& Store() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "wrigglo-bench-dashboard-v1.sqlite3").string();
    if (std::filesystem::exists(file)) return file;
    const std::string building = file + ".building";
    std::filesystem::remove(building);
    { wr::server::TitleDatabase schema(building); }  // the title's own layout
    sqlite3* db = nullptr;
    sqlite3_open(building.c_str(), &db);
    Exec(db, "BEGIN");
    const int64_t now = wr::server::ServerClock().NowSeconds();
    sqlite3_stmt* player = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO players(id, custom_id_hash, display_name, created, last_login, redemption_day)"
                       " VALUES(?, ?, ?, ?, ?, 0)",
                       -1, &player, nullptr);
    std::mt19937_64 random(7);
    for (int i = 0; i < kPlayers; ++i) {
      const std::string id = "P" + std::to_string(100000 + i);
      sqlite3_bind_text(player, 1, id.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(player, 2, ("hash" + id).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(player, 3, ("Player " + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(player, 4, now - 365 * kDay);
      sqlite3_bind_int64(player, 5, now - static_cast<int64_t>(random() % (60 * kDay)));
      sqlite3_step(player);
      sqlite3_reset(player);
    }
    sqlite3_finalize(player);
    sqlite3_stmt* entry = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO ledger(player_id, currency, amount, balance_after, function, call_id, server_time)"
                       " VALUES(?, ?, ?, ?, ?, ?, ?)",
                       -1, &entry, nullptr);
    struct Kind {
      const char* function;
      const char* currency;
      int amount;
    };
    const Kind kinds[] = {{"claimWheelPrize", "PT", 20}, {"RedeemReferral", "PT", 50}, {"grantShareReward", "PT", 10},
                          {"verifiedLevel", "ZR", 1},    {"isTournamentFee", "ZR", -10}, {"withdraw", "PT", -40},
                          {"withdraw", "SR", 40}};
    for (int i = 0; i < kEntries; ++i) {
      const Kind& k = kinds[random() % std::size(kinds)];
      const std::string id = "P" + std::to_string(100000 + random() % kPlayers);
      sqlite3_bind_text(entry, 1, id.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(entry, 2, k.currency, -1, SQLITE_STATIC);
      sqlite3_bind_int(entry, 3, k.amount);
      sqlite3_bind_int(entry, 4, 1000);
      sqlite3_bind_text(entry, 5, k.function, -1, SQLITE_STATIC);
      sqlite3_bind_text(entry, 6, ("call-" + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(entry, 7, now - static_cast<int64_t>(random() % (365 * kDay)));
      sqlite3_step(entry);
      sqlite3_reset(entry);
    }
    sqlite3_finalize(entry);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    std::filesystem::rename(building, file);
    return file;
  }();
  return path;
}

wr::server::AdminDashboardSettings Settings() {
  return {.dbPath = Store(), .key = kKey, .webRoot = "", .dailyRedemptionCap = 200, .workers = 0, .limits = {}};
}

void BM_DashboardSummary(benchmark::State& state) {
  wr::server::ServerClock clock;
  wr::server::AdminDashboard admin(Settings(), clock);
  admin.Summary();
  for (auto _ : state) benchmark::DoNotOptimize(admin.Summary());
}
BENCHMARK(BM_DashboardSummary)->Unit(benchmark::kMillisecond);

void BM_DashboardSummaryFreshReader(benchmark::State& state) {
  wr::server::ServerClock clock;
  for (auto _ : state) {
    wr::server::AdminDashboard admin(Settings(), clock);
    benchmark::DoNotOptimize(admin.Summary());
  }
}
BENCHMARK(BM_DashboardSummaryFreshReader)->Unit(benchmark::kMillisecond);

void BM_DashboardSummaryOverHttp(benchmark::State& state) {
  wr::server::TitleServerOptions options;
  options.dbPath = Store();
  options.adminKey = kKey;
  wr::server::TitleServer server(options);
  if (!server.Start()) {
    state.SkipWithError("the title server did not start");
    return;
  }
  httplib::Client client(server.baseUrl());
  const httplib::Headers auth = {{"Authorization", std::string("Bearer ") + kKey}};
  for (auto _ : state) {
    auto res = client.Get("/admin/api/summary", auth);
    if (!res || res->status != 200) {
      state.SkipWithError("the summary was not answered");
      break;
    }
    benchmark::DoNotOptimize(res->body.data());
  }
  server.Stop();
}
BENCHMARK(BM_DashboardSummaryOverHttp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LedgerScanPeer(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(Store().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* scan = nullptr;
  sqlite3_prepare_v2(db, "SELECT currency, sum(amount) FROM ledger GROUP BY currency", -1, &scan, nullptr);
  for (auto _ : state) {
    int64_t total = 0;
    while (sqlite3_step(scan) == SQLITE_ROW) total += sqlite3_column_int64(scan, 1);
    sqlite3_reset(scan);
    benchmark::DoNotOptimize(total);
  }
  sqlite3_finalize(scan);
  sqlite3_close(db);
}
BENCHMARK(BM_LedgerScanPeer)->Unit(benchmark::kMillisecond);

}  // namespace
