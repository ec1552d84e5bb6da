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

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/AdminDashboard.h"
#include "server/Ledger.h"
#include "server/ServerClock.h"
#include "server/TitleDatabase.h"
#include "server/TitleServer.h"

namespace {

constexpr int kPlayers = 10000;
constexpr int kEntries = 1000000;
constexpr int64_t kDay = 86400;
constexpr char kKey[] = "benchmark-operator-key-0123456789";

const std::string& Store() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / "wrigglo-bench-dashboard-v2.sqlite3").string();
    if (std::filesystem::exists(file)) return file;
    const std::string building = file + ".building";
    std::filesystem::remove(building);
    std::fprintf(stderr, "building %s (10,000 players, 1,000,000 ledger entries)...\n", file.c_str());
    {
      wr::server::TitleDatabase db(building);  // the title's own layout
      wr::server::TitleDatabase::Transaction tx(db);
      const int64_t now = wr::server::ServerClock().NowSeconds();
      std::mt19937_64 random(7);
      std::vector<std::string> ids;
      for (int i = 0; i < kPlayers; ++i) {
        ids.push_back("P" + std::to_string(100000 + i));
        db.Query(
              "INSERT INTO players(id, custom_id_hash, display_name, created, last_login, redemption_day)"
              " VALUES(?, ?, ?, ?, ?, 0)")
            .Bind(ids.back())
            .Bind("hash" + ids.back())
            .Bind("Player " + std::to_string(i))
            .Bind(now - 365 * kDay)
            .Bind(now - static_cast<int64_t>(random() % (60 * kDay)))
            .Run();
      }
      // Entries in time order over the last year, booked as the title books them, so that every balance is
      // the sum of its entries.
      std::vector<int64_t> times(kEntries);
      for (int64_t& t : times) t = now - static_cast<int64_t>(random() % (365 * kDay));
      std::sort(times.begin(), times.end());
      struct Kind {
        const char* function;
        const char* currency;
        int amount;
      };
      const Kind kinds[] = {{"spinFortuneWheel", "PT", 20},
                            {"RedeemReferral", "PT", 50},
                            {"grantShareReward", "PT", 10},
                            {"verifiedLevel", "ZR", 100},
                            {"subtractZoritForTournament", "ZR", -1000},
                            {"withdraw", "PT", -40},
                            {"withdraw", "SR", 40}};
      for (int i = 0; i < kEntries; ++i) {
        const Kind& k = kinds[random() % std::size(kinds)];
        const std::string& id = ids[random() % ids.size()];
        if (k.amount < 0 && wr::server::Ledger::Balance(db, id, k.currency) < -k.amount) continue;
        const std::string callId = "call-" + std::to_string(i);
        wr::server::Ledger::Book(db, {.playerId = id,
                                      .currency = k.currency,
                                      .amount = k.amount,
                                      .function = k.function,
                                      .callId = callId,
                                      .serverTime = times[i]});
      }
      tx.Commit();
    }
    std::filesystem::rename(building, file);
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(building + suffix);
    return file;
  }();
  return path;
}

wr::server::AdminDashboardSettings Settings() {
  return {
      .dbPath = Store(), .key = kKey, .webRoot = "", .dailyRedemptionCap = 200, .workers = {}, .limits = {}};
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
