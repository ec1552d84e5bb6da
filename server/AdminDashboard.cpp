/*
 * Serves an operator's web page with a JSON summary and a CSV export of the ledger, both read from
 * the title's SQLite file over a read-only connection. Register puts the routes on the HTTP
 * transport; the two API routes check the bearer key before they query, while the static files
 * only need the guard to be enabled. The queries share one connection and its cache of prepared
 * statements, so each report holds the mutex from start to end. The file is opened by the first
 * query, so a store that cannot be opened shows up as a 503 answer and not at construction. Days
 * are handled as indexes, multiplied by 86400 to get the second a day starts at.
 */
#include "server/AdminDashboard.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "server/HttpTransport.h"
#include "server/ServerCalendar.h"
#include "server/ServerClock.h"
#include "server/SqlStatement.h"

namespace wr::server {

namespace {

using nlohmann::json;

constexpr int kChartDays = 30;
constexpr int64_t kDaySeconds = 86400;
// The longest range one CSV download may cover, so that a typo in a date cannot ask for years.
constexpr int64_t kMaxCsvDays = 366;
// ServeFile reads a file whole into memory, so this bounds what one request for a page asset can
// take (2,097,152 bytes).
constexpr uintmax_t kMaxStaticBytes = 2 * 1024 * 1024;

// Where each ledger function's entries are counted on the page. A function not listed is shown under its
// own name, so a new kind of entry is never hidden.
struct SourceName {
  std::string_view function;
  std::string_view source;
};
// Several functions may share one source; Summary adds their amounts into one row per currency.
// The match is on the exact name.
constexpr SourceName kSources[] = {
    {"claimWheelPrize", "wheel"},          {"spinFortuneWheel", "wheel"},
    {"RedeemReferral", "referral"},        {"referralReward", "referral"},
    {"grantShareReward", "share"},         {"verifiedLevel", "level"},
    {"verifiedBonusLevel", "level"},       {"tournamentPrize", "tournament prize"},
    {"isTournamentFee", "tournament fee"}, {"withdraw", "withdrawal"},
    {"subtractPoint", "wallet app"},       {"addPoint", "client grant"},
    {"opening balance", "opening balance"}};

std::string SourceOf(const std::string& function) {
  // Tested by prefix because text may follow it: "verified level 7" and "verified level 8" both
  // count as "level", which the exact match below would miss.
  if (function.starts_with("verified level")) return "level";
  for (const SourceName& s : kSources)
    if (s.function == function) return std::string(s.source);
  return function;
}

// What an operator reads for a refused call.
std::string RefusalName(const std::string& function, const std::string& kind) {
  // Comes first and leaves the function out, so replays of different calls add up in one row.
  if (kind == "replayed call id") return "replayed call id";
  if (function == "addPoint" && kind == "NotAuthorized") return "client grant refused";
  return function + " refused (" + kind + ")";
}

// "the replay scored 212, not 270" and "the replay scored 90, not 91" are one reason.
std::string WithoutNumbers(const std::string& reason) {
  std::string out;
  for (size_t i = 0; i < reason.size(); ++i) {
    // The cast matters: isdigit is undefined for a negative char, which a byte of non-ASCII text
    // can be.
    if (std::isdigit(static_cast<unsigned char>(reason[i]))) {
      // A run of digits gives one N whatever its length, so "scored 212, not 270" becomes "scored
      // N, not N". The inner loop stops on the run's last digit and the outer ++i steps past it.
      out += 'N';
      while (i + 1 < reason.size() && std::isdigit(static_cast<unsigned char>(reason[i + 1]))) ++i;
    } else {
      out += reason[i];
    }
  }
  return out;
}

std::string DayText(int64_t day) {
  const ServerCalendar::CivilTime c = ServerCalendar::ToCivil(day * kDaySeconds);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
  return text;
}

// "2027-01-03" to its day index; nullopt when it is not such a date.
std::optional<int64_t> ParseDay(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The %c only matches when something follows the day, which makes the count 4 and fails the
  // test. The length test turns away short forms such as "2027-1-3" and the empty text of a
  // missing parameter.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
    return std::nullopt;
  if (y < 1970 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  const int64_t day = ServerCalendar::DaysFromCivil(y, m, d);
  // Writing the day back also catches what sscanf lets through: "2027- 1- 3" has ten characters
  // and scans as three numbers, but comes back as "2027-01-03".
  if (DayText(day) != text) return std::nullopt;  // 2027-02-30 and the like
  return day;
}

// A CSV field: quoted when it holds a comma, a quote or a line break; a leading = + - @ is defused so
// that a spreadsheet never runs a value as a formula.
std::string CsvField(const std::string& value) {
  std::string v = value;
  // Done before the quoting, so that the apostrophe ends up inside the quotes: =1,2 becomes
  // "'=1,2".
  if (!v.empty() && (v[0] == '=' || v[0] == '+' || v[0] == '-' || v[0] == '@')) v.insert(v.begin(), '\'');
  if (v.find_first_of(",\"\r\n") == std::string::npos) return v;
  std::string out = "\"";
  for (char c : v) {
    // A quote inside a quoted field is written twice: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

struct AdminDashboard::Impl {
  Impl(AdminDashboardSettings s, const ServerClock& c)
      : settings(std::move(s)), clock(c), guard(settings.key, settings.limits) {}
  ~Impl() { Close(); }

  // Must stay declared before guard, which is built from settings.key and settings.limits; members
  // are initialised in the order of declaration.
  AdminDashboardSettings settings;
  // Held by reference, so the clock must outlive the dashboard.
  const ServerClock& clock;
  AdminKeyGuard guard;

  std::mutex mutex;  // one reader connection; the dashboard's traffic is an operator's, not the players'
  sqlite3* db = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements;

  void Close() {
    // Statements go before the connection: sqlite3_close refuses to close one that still has
    // unfinalized statements, and the handle would leak.
    for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
    statements.clear();
    if (db) sqlite3_close(db);
    db = nullptr;
  }

  void Open() {
    if (db) return;
    // An in-memory database belongs to the connection that made it, so a second connection would
    // see an empty one and not the title's data.
    if (settings.dbPath.empty() || settings.dbPath == ":memory:")
      throw std::runtime_error("the dashboard needs a title store in a file");
    // NOMUTEX turns off SQLite's own locking of the connection, so use from several threads relies
    // on `mutex` alone.
    if (sqlite3_open_v2(settings.dbPath.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
      // SQLite usually hands back a handle even when opening fails. It holds the message, so the
      // text is copied before Close frees it; Close also sets db to null, so the next request
      // tries to open again.
      const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
      Close();
      throw std::runtime_error("cannot open " + settings.dbPath + ": " + why);
    }
    // A query that meets another connection's lock waits up to 2 seconds before it fails as busy.
    sqlite3_busy_timeout(db, 2000);
  }

  // Gives a statement for the SQL text, prepared once and kept until Close. The caller must hold
  // the mutex, as for Open, Count and HasTable, which do not lock. Two live SqlStatements with the
  // same text would share one sqlite3_stmt, so finish with one before asking for the next. Nothing
  // is evicted, so keep values out of the text and bind them; otherwise each value adds a
  // statement.
  SqlStatement Sql(const std::string& sql) {
    Open();
    auto found = statements.find(sql);
    if (found == statements.end()) {
      sqlite3_stmt* stmt = nullptr;
      // A failed prepare throws before the map is touched, so the same query is prepared afresh
      // next time.
      if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("dashboard query: ") + sqlite3_errmsg(db));
      found = statements.emplace(sql, stmt).first;
    }
    return SqlStatement(db, found->second);
  }

  int64_t Count(const std::string& sql, int64_t bound) {
    SqlStatement st = Sql(sql);
    st.Bind(bound);
    return st.Step() ? st.Int(0) : 0;
  }

  // Summary asks this before it reads the refusals, run_tickets and run_jobs tables: preparing a
  // query on a table that does not exist throws, and that would cost the operator the whole
  // summary. The players and ledger tables are taken for granted.
  bool HasTable(const std::string& name) {
    SqlStatement st = Sql("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    st.Bind(name);
    return st.Step();
  }

  json Summary() {
    std::lock_guard lock(mutex);
    // Read once, so that the windows below are all measured from the same moment.
    const int64_t now = clock.NowSeconds();
    const int64_t today = ServerCalendar::DayIndex(now);
    // Today is one of the 30 days: with today at 100 the range is 71 to 100.
    const int64_t firstDay = today - (kChartDays - 1);
    // A rolling 168 hours back from now, unlike activeToday, which starts at the day's first
    // second.
    const int64_t weekStart = now - 7 * kDaySeconds;
    json out;
    out["serverTime"] = now;
    out["today"] = DayText(today);
    out["players"] = Count("SELECT count(*) FROM players WHERE created <= ?", now);
    out["activeToday"] = Count("SELECT count(*) FROM players WHERE last_login >= ?", today * kDaySeconds);
    out["activeWeek"] = Count("SELECT count(*) FROM players WHERE last_login >= ?", weekStart);

    // Grants are the positive entries of points and tokens; sats withdrawn are the positive entries of
    // the redeemed-sats balance. Opening balances of a store that predates the ledger are not grants.
    // One pass over the 30 days' entries gives both the days and the sources.
    std::map<int64_t, std::array<double, 3>> perDay;
    // Keyed by source and currency, since amounts in different currencies cannot be added; the
    // map's order is also the order of the rows.
    std::map<std::pair<std::string, std::string>, int64_t> bySource;
    {
      SqlStatement st =
          Sql("SELECT server_time / 86400 AS day, function, currency, sum(amount) FROM ledger"
              " WHERE server_time >= ? AND amount > 0 GROUP BY day, function, currency");
      st.Bind(firstDay * kDaySeconds);
      while (st.Step()) {
        const std::string function = st.Text(1), currency = st.Text(2);
        const int64_t amount = st.Int(3);
        // Counted before the skip below, so opening balances appear as a source of their own but
        // add nothing to the daily figures.
        bySource[{SourceOf(function), currency}] += amount;
        if (function == "opening balance") continue;
        std::array<double, 3>& day = perDay[st.Int(0)];
        if (currency == "PT") day[0] += static_cast<double>(amount);
        // A sum of 250 adds 2.5 to the day.
        if (currency == "ZR") day[1] += static_cast<double>(amount) / 100.0;  // kept in hundredths
        if (currency == "SR") day[2] += static_cast<double>(amount);
      }
    }
    json days = json::array();
    // Walks the calendar and not the map, so a day without entries still gives a row of zeros and
    // the chart has no gaps.
    for (int64_t d = firstDay; d <= today; ++d) {
      const auto found = perDay.find(d);
      const std::array<double, 3> v = found == perDay.end() ? std::array<double, 3>{} : found->second;
      days.push_back({{"day", DayText(d)},
                      {"points", static_cast<int64_t>(v[0])},
                      {"tokens", v[1]},
                      {"sats", static_cast<int64_t>(v[2])}});
    }
    out["days"] = std::move(days);
    json sources = json::array();
    for (const auto& [key, amount] : bySource) {
      json row = {{"source", key.first}, {"currency", key.second}, {"amount", amount}};
      // The sum stays a whole number of hundredths until here, so adding up brings no rounding:
      // 1250 is replaced by 12.5.
      if (key.second == "ZR") row["amount"] = static_cast<double>(amount) / 100.0;
      sources.push_back(std::move(row));
    }
    out["sources"] = std::move(sources);

    // A cap hit: a player whose redeemed sats of one server day reached the day's cap.
    const auto capHits = [&](int64_t since) {
      // Grouped by player and day, so a player who reaches the cap on three days counts three
      // times. With a cap of 1000, 600 and 400 on one day make a hit, but 600 on one day and 400
      // on the next do not. `since` should be the start of a day, or that day's total is cut
      // short.
      SqlStatement st =
          Sql("SELECT count(*) FROM (SELECT player_id, server_time / 86400 AS day, sum(amount) AS total FROM "
              "ledger"
              " WHERE currency = 'SR' AND amount > 0 AND server_time >= ? GROUP BY player_id, day HAVING "
              "total >= ?)");
      st.Bind(since).Bind(static_cast<int64_t>(settings.dailyRedemptionCap));
      return st.Step() ? st.Int(0) : int64_t{0};
    };
    out["capHitsToday"] = capHits(today * kDaySeconds);
    out["capHits30Days"] = capHits(firstDay * kDaySeconds);

    // Refusals: the cloud-script calls the title refused or answered from a replayed call id, and the runs
    // its replay (or the submission's checks) refused, each reason with its count.
    std::map<std::string, int64_t> refused;
    if (HasTable("refusals")) {
      SqlStatement st =
          Sql("SELECT function, kind, count(*) FROM refusals WHERE server_time >= ? GROUP BY function, kind");
      st.Bind(firstDay * kDaySeconds);
      while (st.Step()) refused[RefusalName(st.Text(0), st.Text(1))] += st.Int(2);
    }
    if (HasTable("run_tickets")) {
      // SQL groups by the exact reason, and the += below merges the groups that differ only in
      // numbers: 3 runs "scored 212, not 270" and 2 runs "scored 90, not 91" give one row of 5. A
      // null reason is read as empty text.
      SqlStatement st =
          Sql("SELECT coalesce(reason, ''), count(*) FROM run_tickets WHERE state = 'refused' AND created >= "
              "? GROUP BY reason");
      st.Bind(firstDay * kDaySeconds);
      while (st.Step()) refused["run refused: " + WithoutNumbers(st.Text(0))] += st.Int(1);
    }
    json refusals = json::array();
    for (const auto& [reason, count] : refused) refusals.push_back({{"reason", reason}, {"count", count}});
    // Largest count first; being stable, the sort leaves equal counts in the map's alphabetical
    // order, so rows do not swap places between refreshes.
    std::stable_sort(refusals.begin(), refusals.end(), [](const json& a, const json& b) {
      return a["count"].get<int64_t>() > b["count"].get<int64_t>();
    });
    out["refusals"] = std::move(refusals);

    // These values stand when the store has no run_jobs table; the worker count is 0 when no
    // callback was set.
    json queue = {
        {"waiting", 0}, {"oldestWaitSeconds", 0}, {"workers", settings.workers ? settings.workers() : 0}};
    if (HasTable("run_jobs")) {
      // Jobs stamped later than now are left out, which keeps the wait from going negative.
      SqlStatement st = Sql("SELECT count(*), coalesce(min(queued), 0) FROM run_jobs WHERE queued <= ?");
      st.Bind(now);
      if (st.Step()) {
        queue["waiting"] = st.Int(0);
        // On an empty queue min is null and is read as 0, so without the test on the count the
        // wait would come out as the whole of `now`. With now at 1000 and the oldest job queued at
        // 940 it is 60.
        queue["oldestWaitSeconds"] = st.Int(0) > 0 ? now - st.Int(1) : 0;
      }
    }
    out["verification"] = std::move(queue);

    // The title pays a withdrawal in the call that books it, so it never holds one waiting; a phone keeps a
    // wallet-app withdrawal it could not book yet on the phone (its earnings page shows it) until then.
    json pending = json::array();
    // An explicit empty array, because a default json value would be written as null and not as
    // [].
    out["pendingWithdrawals"] = std::move(pending);

    const bool runs = HasTable("run_tickets");
    json top = json::array();
    {
      // The player id breaks ties, so equal earners keep their order and the cut at 20 does not
      // vary between calls.
      SqlStatement st =
          Sql("SELECT player_id, sum(amount) AS earned FROM ledger WHERE currency = 'PT' AND server_time >= ?"
              " AND amount > 0 AND function <> 'opening balance' GROUP BY player_id ORDER BY earned DESC, "
              "player_id"
              " LIMIT 20");
      st.Bind(weekStart);
      while (st.Step()) top.push_back({{"player", st.Text(0)}, {"points", st.Int(1)}});
    }
    for (json& row : top) {
      SqlStatement st = Sql("SELECT coalesce(display_name, '') FROM players WHERE id = ?");
      st.Bind(row["player"].get<std::string>());
      // A ledger entry whose player has no row in players still gets its place in the list, with
      // an empty name.
      row["name"] = st.Step() ? st.Text(0) : "";
    }
    for (json& row : top) {
      // Stays 0 for each earner when the store has no run_tickets table.
      int64_t verified = 0;
      if (runs) {
        SqlStatement st = Sql(
            "SELECT count(*) FROM run_tickets WHERE player_id = ? AND state = 'verified' AND created >= ?");
        st.Bind(row["player"].get<std::string>()).Bind(weekStart);
        if (st.Step()) verified = st.Int(0);
      }
      row["verifiedRuns"] = verified;
    }
    out["topEarners"] = std::move(top);
    return out;
  }

  // Both days are included. The text is built whole in memory under the lock, so a long range also
  // keeps a summary waiting.
  std::string LedgerCsv(int64_t fromDay, int64_t toDay) {
    std::lock_guard lock(mutex);
    std::string out = "id,time_utc,player_id,currency,amount,balance_after,function,call_id\r\n";
    SqlStatement st = Sql(
        "SELECT id, server_time, player_id, currency, amount, balance_after, function, coalesce(call_id, '')"
        " FROM ledger WHERE server_time >= ? AND server_time < ? ORDER BY id");
    // The end is the first second of the day after toDay and is itself excluded: from 10 to 10
    // reads 864000 up to, but not including, 950400.
    st.Bind(fromDay * kDaySeconds).Bind((toDay + 1) * kDaySeconds);
    while (st.Step()) {
      // Numbers skip CsvField on purpose: it would put an apostrophe before the minus of -50 and
      // turn the amount into text.
      out += std::to_string(st.Int(0)) + ',' + ServerCalendar::IsoUtc(st.Int(1)) + ',' +
             CsvField(st.Text(2)) + ',' + CsvField(st.Text(3)) + ',' + std::to_string(st.Int(4)) + ',' +
             std::to_string(st.Int(5)) + ',' + CsvField(st.Text(6)) + ',' + CsvField(st.Text(7)) + "\r\n";
    }
    return out;
  }

  // --- HTTP ---------------------------------------------------------------------------------------

  static void Plain(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    // Keeps a refusal from being stored and shown again once the right key is sent.
    res.set_header("Cache-Control", "no-store");
    res.set_content(text + "\n", "text/plain; charset=utf-8");
  }

  // True when the request carries the key; otherwise the answer is filled in.
  bool Authorised(const httplib::Request& req, httplib::Response& res) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    // Answered before the guard is asked, so guard.Check only sees requests that carry a bearer
    // value.
    if (!header.starts_with(kBearer)) {
      res.set_header("WWW-Authenticate", "Bearer realm=\"wrigglo-admin\"");
      Plain(res, 401, "The operator key is needed (Authorization: Bearer KEY)");
      return false;
    }
    // The client's address goes along with the key, and the lock-out answer below speaks of that
    // address. The view points into `header`, which must live until Check returns.
    const AdminKeyGuard::Outcome outcome =
        guard.Check(req.remote_addr, std::string_view(header).substr(kBearer.size()));
    switch (outcome.verdict) {
      case AdminKeyGuard::Verdict::kAllowed:
        return true;
      case AdminKeyGuard::Verdict::kWrongKey:
        Plain(res, 403, "Wrong operator key");
        return false;
      case AdminKeyGuard::Verdict::kLockedOut:
        res.set_header("Retry-After", std::to_string(outcome.retryAfterSeconds));
        Plain(res, 429,
              "Too many wrong keys from this address; try again in " +
                  std::to_string(outcome.retryAfterSeconds) + " s");
        return false;
      case AdminKeyGuard::Verdict::kDisabled:
        // Falls to the 404 below, the same answer ServeFile gives while the dashboard is disabled.
        break;
    }
    Plain(res, 404, "Not found");
    return false;
  }

  void ServeFile(const httplib::Request& req, httplib::Response& res, const std::string& relative,
                 const char* type) {
    if (!guard.enabled()) return Plain(res, 404, "Not found");
    // `relative` comes from the fixed table in Register and not from the request. Keep it so: text
    // from a URL here would let the caller choose the file.
    const std::filesystem::path path = std::filesystem::path(settings.webRoot) / relative;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The error of file_size is tested first, because is_regular_file overwrites ec. A missing
    // file, a directory and one above the size limit all get the same 404.
    if (ec || !std::filesystem::is_regular_file(path, ec) || size > kMaxStaticBytes) {
      Log::Warning("admin: cannot serve " + path.string() +
                   " (run scripts/install-deps.sh for the chart library)");
      return Plain(res, 404, "Not found");
    }
    std::ifstream in(path, std::ios::binary);
    std::string body(static_cast<size_t>(size), '\0');
    in.read(body.data(), static_cast<std::streamsize>(size));
    // A file that shrank since its size was taken gives a short read, which sets the fail bit; the
    // answer is then a 500 and not a body padded with zero bytes.
    if (!in) return Plain(res, 500, "Cannot read " + relative);
    // The browser may keep a copy but must ask again before using it, so a changed page is picked
    // up.
    res.set_header("Cache-Control", "no-cache");
    res.set_header("X-Content-Type-Options", "nosniff");
    // Scripts fall under default-src, so they load from this server only and inline script does
    // not run; inline styles are blocked too. A page that needs either has to move it into a file
    // listed in Register.
    res.set_header("Content-Security-Policy",
                   "default-src 'self'; img-src 'self' data:; style-src 'self'; frame-ancestors 'none'");
    (void)req;
    res.set_content(std::move(body), type);
  }

  void Register(HttpTransport& http) {
    struct StaticFile {
      const char* url;
      const char* file;
      const char* type;
    };
    static constexpr StaticFile kFiles[] = {
        {"/admin/", "admin/index.html", "text/html; charset=utf-8"},
        {"/admin/index.html", "admin/index.html", "text/html; charset=utf-8"},
        {"/admin/app.js", "admin/app.js", "text/javascript; charset=utf-8"},
        {"/admin/style.css", "admin/style.css", "text/css; charset=utf-8"},
        {"/admin/vendor/uPlot.iife.min.js", "node_modules/uplot/dist/uPlot.iife.min.js",
         "text/javascript; charset=utf-8"},
        {"/admin/vendor/uPlot.min.css", "node_modules/uplot/dist/uPlot.min.css", "text/css; charset=utf-8"},
    };
    for (const StaticFile& f : kFiles) {
      // `f` is copied into the handler, but `this` is a bare pointer, so the dashboard must
      // outlive the transport's use of these routes.
      http.Route("GET", f.url, [this, f](const httplib::Request& req, httplib::Response& res) {
        ServeFile(req, res, f.file, f.type);
      });
    }
    http.Route("GET", "/admin", [this](const httplib::Request&, httplib::Response& res) {
      if (!guard.enabled()) return Plain(res, 404, "Not found");
      // The trailing slash matters for relative links: from /admin a link to app.js would resolve
      // to /app.js, from /admin/ to /admin/app.js.
      res.status = 301;
      res.set_header("Location", "/admin/");
    });
    http.Route("GET", "/admin/api/summary", [this](const httplib::Request& req, httplib::Response& res) {
      if (!Authorised(req, res)) return;
      json body;
      try {
        // The summary is complete before a byte of the answer is set, so a failure halfway gives a
        // clean 503. The cause goes to the log and the client gets a general text.
        body = Summary();
      } catch (const std::exception& e) {
        Log::Error(std::string("admin: ") + e.what());
        return Plain(res, 503, "The title's store cannot be read now");
      }
      res.set_header("Cache-Control", "no-store");
      res.set_content(body.dump(), "application/json");
    });
    http.Route("GET", "/admin/api/ledger.csv", [this](const httplib::Request& req, httplib::Response& res) {
      if (!Authorised(req, res)) return;
      const std::optional<int64_t> from = ParseDay(req.get_param_value("from"));
      const std::optional<int64_t> to = ParseDay(req.get_param_value("to"));
      if (!from || !to) return Plain(res, 400, "from and to must be dates such as 2027-01-03");
      if (*to < *from) return Plain(res, 400, "to is before from");
      // The difference is one less than the number of days, hence >=: a difference of 365 covers
      // 366 days and passes, 366 is refused.
      if (*to - *from >= kMaxCsvDays)
        return Plain(res, 400, "A download covers at most " + std::to_string(kMaxCsvDays) + " days");
      std::string csv;
      try {
        csv = LedgerCsv(*from, *to);
      } catch (const std::exception& e) {
        Log::Error(std::string("admin: ") + e.what());
        return Plain(res, 503, "The title's store cannot be read now");
      }
      res.set_header("Cache-Control", "no-store");
      // The file name is built from the parsed days and not from the request's text, so it holds
      // only digits and hyphens.
      res.set_header("Content-Disposition",
                     "attachment; filename=\"ledger-" + DayText(*from) + "-to-" + DayText(*to) + ".csv\"");
      res.set_content(std::move(csv), "text/csv; charset=utf-8");
    });
  }
};

AdminDashboard::AdminDashboard(AdminDashboardSettings settings, const ServerClock& clock)
    : impl_(std::make_unique<Impl>(std::move(settings), clock)) {}
// Defined here, where Impl is a complete type, because deleting it through unique_ptr needs that.
AdminDashboard::~AdminDashboard() = default;

void AdminDashboard::Register(HttpTransport& http) {
  impl_->Register(http);
}
// A direct call passes no key check, and a store that cannot be read reaches the caller as an
// exception.
nlohmann::json AdminDashboard::Summary() {
  return impl_->Summary();
}
// The order of the dates and the 366-day limit are checked in the HTTP route only; a direct caller
// sets its own range, and a reversed one gives just the header line.
std::string AdminDashboard::LedgerCsv(int64_t fromDay, int64_t toDay) {
  return impl_->LedgerCsv(fromDay, toDay);
}

}  // namespace wr::server
