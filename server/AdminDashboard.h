#pragma once
// The operator dashboard: a read-only page at /admin/ and the JSON and CSV it reads, computed in SQL from
// the title's ledger (never from a second count that could drift). The page's own files are served
// without a key (they hold no data); every figure needs the operator key in "Authorization: Bearer KEY"
// (see AdminKeyGuard). Answers never carry a session ticket, a device id, an e-mail or a key.
//
//   AdminDashboard admin({.dbPath = "title.sqlite3", .key = key, .webRoot = "web"}, clock);
//   admin.Register(http);          // GET /admin/, /admin/api/summary, /admin/api/ledger.csv?from=&to=
//   nlohmann::json s = admin.Summary();
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "server/AdminKeyGuard.h"

namespace wr::server {

class HttpTransport;
class ServerClock;

struct AdminDashboardSettings {
  std::string dbPath;   // the title's store; a store in memory has no dashboard
  std::string key;      // empty: the dashboard is off and /admin/ answers 404
  std::string webRoot;  // folder with admin/index.html, admin/app.js, admin/style.css and node_modules/uplot
  int32_t dailyRedemptionCap = 200;
  std::function<int()> workers;  // the verifier workers running now, shown with the queue
  AdminKeyGuard::Limits limits;
};

class AdminDashboard {
 public:
  AdminDashboard(AdminDashboardSettings settings, const ServerClock& clock);
  ~AdminDashboard();
  AdminDashboard(const AdminDashboard&) = delete;
  AdminDashboard& operator=(const AdminDashboard&) = delete;

  void Register(HttpTransport& http);

  // The figures of the page (days: the last 30 server days, today last). Throws std::runtime_error when
  // the store cannot be read.
  nlohmann::json Summary();
  // The ledger entries of the server days [fromDay, toDay] (day indexes since 1970-01-01) as CSV.
  std::string LedgerCsv(int64_t fromDay, int64_t toDay);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr::server
