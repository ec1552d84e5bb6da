/*
 * Runs an HTTP server on a loopback address that answers JSON calls under /Client/, two time
 * lookups, a small key/value record store, an authorisation page and a set of test controls.
 * Configure binds the routes to Impl's handlers; a client call passes through HandleClient and
 * RunCall to ClientApi::Call inside a store transaction, and ClientAnswer turns its result or
 * exception into the response. A write either blocks its handler or is queued by WriteLater and
 * answered afterwards. The Supervise and TakeBackups threads share superMutex and superCv with
 * Refuse and Stop. Start opens the store before the listener, and Stop joins those threads, then
 * releases listener, run queue and store in that order, because the earlier ones use the later
 * ones.
 */
#include "server/TitleServer.h"

#include <arpa/inet.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/backend/CloudFunctions.h"
#include "platform/base/Log.h"
#include "server/AdminDashboard.h"
#include "server/ApiError.h"
#include "server/CallContext.h"
#include "server/ClientApi.h"
#include "server/CloudScripts.h"
#include "server/ControlPanel.h"
#include "server/HttpTransport.h"
#include "server/PlayerRecords.h"
#include "server/RequestParams.h"
#include "server/RunQueue.h"
#include "server/ServerCalendar.h"
#include "server/ServerClock.h"
#include "server/SessionCache.h"
#include "server/StaticFiles.h"
#include "server/TitleBackup.h"
#include "server/TitleDatabase.h"
#include "server/TitleStatistics.h"
#include "server/ZbdAuthority.h"

namespace wr::server {

namespace {
using nlohmann::json;

constexpr const char* kJson = "application/json; charset=utf-8";
// Floor of the body limit set in StartListener, so a small run record size never shrinks it below
// 64 KiB.
constexpr size_t kMaxRequestBytes = 64 * 1024;
// Applies to the raw body of a PUT under /db/, before it is parsed and written out again.
constexpr size_t kMaxRecordBytes = 16 * 1024;

// Compact output. Invalid UTF-8 in a string is replaced by U+FFFD instead of making dump() throw,
// which matters because error answers are built here too, some of them inside the exception
// handler.
std::string Dump(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// "localhost" is taken as 127.0.0.1; anything outside 127.0.0.0/8 and ::1 is refused.
std::optional<std::string> LoopbackHost(const std::string& address) {
  if (address == "localhost") return "127.0.0.1";
  // inet_pton accepts numeric addresses only, so a host name other than "localhost" fails both
  // parses and is refused; no name lookup takes place.
  in_addr v4{};
  if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
    if ((ntohl(v4.s_addr) >> 24) == 127) return address;
    return std::nullopt;
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6)) return address;
  return std::nullopt;
}

// Returns 0 to 15, or -1 for a character that is not a hex digit; PercentDecode relies on the
// negative value to reject the escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes strictly: a truncated or non-hex escape fails the whole text instead of being passed
// through. "%41" gives 4 * 16 + 1 = 65, "A". A "+" stays a plus, since this is a path and not form
// data.
std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must exist: for "%4" at i = 0 the test is 2 >= 2 and fails the text, while "%41"
    // has size 3 and passes.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

// The record key of /db/<key>.json, read from the raw request target so that an escaped "/" stays
// part of the key instead of adding a path level. Empty when the path is not exactly one segment.
std::string DatabaseKey(const std::string& target, std::string& problem) {
  const std::string path = target.substr(0, target.find('?'));
  constexpr std::string_view kPrefix = "/db/", kSuffix = ".json";
  // The size test rejects an empty key: "/db/.json" has 9 characters, exactly prefix plus suffix,
  // while "/db/a.json" has 10 and leaves "a".
  if (!path.starts_with(kPrefix) || !path.ends_with(kSuffix) ||
      path.size() <= kPrefix.size() + kSuffix.size()) {
    problem = "Invalid path: expected /db/<key>.json";
    return {};
  }
  const std::string raw = path.substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size());
  // Checked before decoding, so only a literal "/" is refused: "/db/a%2Fb.json" passes and yields
  // the key "a/b".
  if (raw.find('/') != std::string::npos) {
    problem = "Invalid path: the key must be a single path segment";
    return {};
  }
  std::optional<std::string> key = PercentDecode(raw);
  // The limit of 256 counts decoded bytes, not characters or escapes. "." and ".." are compared
  // after decoding, so "%2E%2E" is refused as well.
  if (!key || key->empty() || key->size() > 256 || *key == "." || *key == "..") {
    problem = "Invalid key";
    return {};
  }
  // The unsigned type matters: with a signed char, bytes of 0x80 and up would be negative, count
  // as below 0x20 and get every non-ASCII key refused.
  for (unsigned char c : *key) {
    if (c < 0x20 || c == 0x7F) {
      problem = "Invalid key: control characters are not allowed";
      return {};
    }
  }
  return *key;
}
// The <name> of a /Client/<name> path (ASCII letters only), else empty.
std::string_view ClientCallName(std::string_view path) {
  // The result is a view into `path`, so the caller's string must outlive it.
  // "/Client/GetUserInventory" gives "GetUserInventory"; "/Client/" and "/Client/a1" give an empty
  // view, so the route in Configure does not match them.
  constexpr std::string_view kPrefix = "/Client/";
  if (!path.starts_with(kPrefix) || path.size() == kPrefix.size()) return {};
  const std::string_view name = path.substr(kPrefix.size());
  const bool letters = std::all_of(name.begin(), name.end(),
                                   [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
  return letters ? name : std::string_view();
}

// Calls that only read the store run on a reader connection, beside the writes. `function` is the
// cloud-script function of ExecuteCloudScript (else empty). A listed call that writes anyway is run
// again as a write, so the list only ever costs time, never a result.
bool ReadsOnly(std::string_view api, std::string_view function) {
  // A call belongs here if it normally reads. HandleClient catches SqlReadOnlyError from a wrong
  // entry and repeats the call as a write, which costs a second run.
  static constexpr std::string_view kApis[] = {"GetAccountInfo", "GetLeaderboard",
                                               "GetLeaderboardAroundPlayer", "GetUserInventory"};
  if (api == "ExecuteCloudScript") {
    const backend::CloudFunction* row = backend::FindCloudFunction(function);
    return row && row->access == backend::CloudAccess::Read;
  }
  return std::find(std::begin(kApis), std::end(kApis), api) != std::end(kApis);
}
}  // namespace

// Holds what lasts across Stop and a later Start (options, clock, control, admin, web) beside what
// each Start builds anew (db, runs, http). Handlers and threads capture its address, so it must
// stay in place while they run; TitleServer keeps it behind a pointer for its whole life.
struct TitleServer::Impl {
  explicit Impl(TitleServerOptions o) : options(std::move(o)) {}

  TitleServerOptions options;
  ServerClock clock;
  ControlPanel control;
  std::unique_ptr<TitleDatabase> db;
  std::string startError;     // why the last Start() failed
  bool storeRefused = false;  // ... because the store must not be served
  SessionCache sessions;      // of `db`: emptied whenever another store is opened
  // The numeric address from LoopbackHost. Stop leaves it and `port` as they are, so baseUrl()
  // keeps giving the last address used.
  std::string host;
  std::atomic<int> port{0};
  std::atomic<bool> running{false};

  // The supervisor uses this pointer without a lock. That works because it is set before the
  // supervisor thread starts and reset only after that thread has been joined; keep this order
  // when changing Start or Stop.
  std::unique_ptr<HttpTransport> http;
  std::unique_ptr<RunQueue> runs;  // verified runs' workers (after db, before the listener stops)
  std::unique_ptr<AdminDashboard> admin;
  std::unique_ptr<StaticFiles> web;  // the web build at /play/, when a folder is set

  // Guards stopping, refuseRequested and refuseUntil. Both background threads wait on superCv, so
  // a wake-up has to be notify_all: notify_one could reach the thread that has nothing to do.
  std::mutex superMutex;
  std::condition_variable superCv;
  bool stopping = false;
  bool refuseRequested = false;
  std::chrono::steady_clock::time_point refuseUntil;
  std::thread supervisor;

  // Online backups of a file-backed store, every options.backupIntervalSeconds.
  std::thread backups;

  // The wait returns true only when stopping, so false means that a full interval has passed. The
  // first backup therefore comes one interval after the start, and the next interval begins when a
  // backup ends: with 3600 seconds and a backup of 20, the second starts 7220 seconds in. A
  // wake-up by Refuse does not cut the interval short.
  void TakeBackups() {
    std::unique_lock lock(superMutex);
    const auto interval = std::chrono::seconds(options.backupIntervalSeconds);
    while (!superCv.wait_for(lock, interval, [&] { return stopping; })) {
      // A backup may take long; holding the mutex meanwhile would block Refuse, the supervisor and
      // Stop. A failed backup is logged and the loop goes on to the next interval.
      lock.unlock();
      try {
        const std::string file = TitleBackup::Take(*db, options.backupsKept);
        Log::Info("title server: backup written to " + file);
      } catch (const std::exception& e) {
        Log::Error(std::string("title server: ") + e.what());
      }
      lock.lock();
    }
  }

  // --- Listener -----------------------------------------------------------------------------------

  bool StartListener(int wantedPort) {
    // Counts of zero or less become one. The body limit follows the Base64 growth of 4 characters
    // for 3 bytes, and the extra 4096 covers rounding and the JSON around the record: 300000 bytes
    // give 400000 + 4096 = 404096, while 3000 bytes give 8096, so the 64 KiB floor applies.
    HttpTransportOptions t;
    t.workerThreads = std::max(1, options.workerThreads);
    t.maxConnections = std::max(1, options.maxConnections);
    t.requestDeadline = std::chrono::milliseconds(options.requestDeadlineMs);
    t.keepAliveIdle = std::chrono::milliseconds(options.keepAliveIdleMs);
    t.ioThreads = std::max(1, options.ioThreads);
    // A submitted run record (Base64) must fit.
    t.maxBodyBytes =
        std::max(kMaxRequestBytes, static_cast<size_t>(options.runMaxRecordBytes) / 3 * 4 + 4096);
    // Kept in a local until it is bound, so a failed start leaves `http` null and `port`
    // unchanged. Routes are registered before Start so that the first connection already finds
    // them.
    auto transport = std::make_unique<HttpTransport>(t);
    Configure(*transport);
    const int bound = transport->Start(host, wantedPort);
    if (bound <= 0) return false;
    port = bound;
    http = std::move(transport);
    return true;
  }

  // Does nothing when no listener exists, which lets Stop run before any Start or twice in a row.
  void StopListener() {
    if (http) http->Stop();
    http.reset();
  }

  // Runs the connection refusals, so that the handler of the request that asks for one answers at once.
  void Supervise() {
    // Loops through wait, stop listening, sit out the window, listen again. The mutex is released
    // around every transport call and sleep, so Refuse and Stop can set their flags at any point,
    // and the flags are read again after each relock.
    std::unique_lock lock(superMutex);
    for (;;) {
      superCv.wait(lock, [&] { return stopping || refuseRequested; });
      if (stopping) return;
      refuseRequested = false;
      lock.unlock();
      http->StopListening();
      Log::Info("title server: refusing connections");
      lock.lock();
      // refuseUntil is read afresh on each pass, so a Refuse during the window moves its end,
      // later or earlier: 10 seconds followed by 2 seconds at second 3 ends the window at second
      // 5.
      while (!stopping && std::chrono::steady_clock::now() < refuseUntil)
        superCv.wait_until(lock, refuseUntil);
      // A request made during the window has already been honoured through refuseUntil. Left set,
      // the flag would close the listener once more right after it opened.
      refuseRequested = false;
      if (stopping) return;
      lock.unlock();
      bool listening = false;
      // The port may not be free at once, so listening is tried up to 50 times with 100 ms after
      // each failure, about 5 seconds of sleep in all. Stop joins this thread and so waits for
      // these attempts. A Refuse that arrives meanwhile stays flagged and is served by the next
      // pass.
      for (int attempt = 0; attempt < 50 && !listening; ++attempt) {
        listening = http->Listen();
        if (!listening) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      if (listening) {
        Log::Info("title server: accepting connections again");
      } else {
        Log::Error("title server: cannot listen on port " + std::to_string(port.load()) + " again");
      }
      lock.lock();
    }
  }

  // Only records the request and returns; Supervise closes the listener. The latest call decides
  // the end of the window, even when it is earlier than the one before.
  void Refuse(std::chrono::milliseconds duration) {
    {
      std::lock_guard lock(superMutex);
      refuseUntil = std::chrono::steady_clock::now() + duration;
      refuseRequested = true;
    }
    superCv.notify_all();
  }

  // Runs for each new transport, so everything registered here must be repeatable. Handlers read
  // `db` and `runs` through `this` at call time and so see the objects of the current Start.
  void Configure(HttpTransport& server) {
    server.SetExceptionHandler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
          // Reached by exceptions that a handler did not turn into an answer itself. The text goes
          // to the log only; the client gets a generic error.
          std::string what = "unknown exception";
          try {
            std::rethrow_exception(ep);
          } catch (const std::exception& e) {
            what = e.what();
          } catch (...) {
          }
          Log::Error("title server: " + req.method + " " + req.path + " failed: " + what);
          res.status = 500;
          res.set_content(Dump(ApiError("UnknownError", "Internal server error").ToJson()), kJson);
        });

    // Calls that only read (from the store's reader connections) never wait, and run on the event
    // thread that read them; so do the writes, which are queued to the store's writing thread and
    // answered once committed. A logged request waits for the log's sinks and goes to a worker.
    const auto quick = [this](const httplib::Request&) { return !options.logRequests; };
    const auto clientCall = [this](const httplib::Request&) {
      return !options.logRequests && db->hasReaders();
    };
    server.RouteWhere(
        "POST", [](std::string_view path) { return !ClientCallName(path).empty(); },
        [this](const httplib::Request& req, httplib::Response& res) { HandleClient(req, res); }, clientCall);
    server.Route(
        "GET", "/api/ip",
        [this](const httplib::Request& req, httplib::Response& res) { HandleWorldTime(req, res); }, quick);
    server.Route(
        "GET", "/timemanager.php",
        [this](const httplib::Request& req, httplib::Response& res) { HandleTimeManager(req, res); }, quick);
    server.Route(
        "GET", "/generate_204",
        [this](const httplib::Request& req, httplib::Response& res) {
          if (InjectedFailure("Connectivity", req, res)) return;
          res.status = 204;
          LogRequest(req, res.status, "");
        },
        quick);
    server.Route(
        "GET", "/",
        [this](const httplib::Request& req, httplib::Response& res) {
          if (InjectedFailure("Connectivity", req, res)) return;
          res.set_content(
              "<!doctype html><title>Wrigglo title server</title><p>Wrigglo local title server</p>\n",
              "text/html; charset=utf-8");
          LogRequest(req, 200, "");
        },
        quick);
    // [\s\S] also matches line breaks, which "." does not, so a key holding one still reaches
    // DatabaseKey and gets its 400. HandleDatabase on PUT and HandleAuthorize stay in db->Write
    // until it is done, unlike the quick routes above.
    server.Route("PUT", R"(/db/([\s\S]+))", [this](const httplib::Request& req, httplib::Response& res) {
      HandleDatabase(req, res, true);
    });
    server.Route("GET", R"(/db/([\s\S]+))", [this](const httplib::Request& req, httplib::Response& res) {
      HandleDatabase(req, res, false);
    });
    server.Route("GET", "/v0/oauth2/authorize",
                 [this](const httplib::Request& req, httplib::Response& res) { HandleAuthorize(req, res); });
    server.Route("POST", R"(/__control/([a-z]+))",
                 [this](const httplib::Request& req, httplib::Response& res) { HandleControl(req, res); });
    server.Route("GET", R"(/__control/([a-z]+))",
                 [this](const httplib::Request& req, httplib::Response& res) { HandleControl(req, res); });
    // Built once and registered again with each later transport. The worker count is asked for
    // through a lambda because `runs` is replaced by every Start and null after Stop, when it
    // reports 0.
    if (!admin) {
      admin = std::make_unique<AdminDashboard>(
          AdminDashboardSettings{.dbPath = options.dbPath,
                                 .key = options.adminKey,
                                 .webRoot = options.adminWebRoot,
                                 .dailyRedemptionCap = options.dailyRedemptionCap,
                                 .workers = [this] { return runs ? runs->workers() : 0; },
                                 .limits = {}},
          clock);
    }
    admin->Register(server);
    if (!options.webBuildDir.empty()) {
      if (!web) web = std::make_unique<StaticFiles>(options.webBuildDir, "/play/");
      web->AddRoutes(server);
    }
  }

  // --- Logging ------------------------------------------------------------------------------------

  // Method, path and outcome only: queries, headers and bodies carry tickets and codes.
  void LogRequest(const httplib::Request& req, int status, const std::string& detail) {
    if (!options.logRequests) return;
    // The raw path: the decoded one would show an escaped "/" of a record key as a path level.
    const std::string path = req.target.substr(0, req.target.find('?'));
    Log::Info("title server: " + req.method + " " + path + (detail.empty() ? "" : " " + detail) + " -> " +
              std::to_string(status));
  }

  // Answers a pending injected failure of `api` (status of the error, JSON body); false when none.
  bool InjectedFailure(std::string_view api, const httplib::Request& req, httplib::Response& res) {
    // `api` is the name the failure was set under by FailNext. Besides /Client/ calls and script
    // functions, which HandleClient asks for itself, the handlers use Connectivity, WorldTime,
    // TimeManager, Database and Authorize. A caller must return at once on true, because the
    // response is already filled and logged.
    std::optional<ApiError> failure = control.TakeFailure(api);
    if (!failure) return false;
    res.status = failure->httpStatus();
    res.set_content(Dump({{"error", failure->name()}, {"message", failure->message()}}), kJson);
    LogRequest(req, res.status, failure->name());
    return true;
  }

  // The context refers to the current store and takes the time once, so a call that uses one
  // context sees a single "now". Needs `db` to be open.
  CallContext Context() { return CallContext{*db, options, clock.NowSeconds(), {}, {}}; }

  // --- Backend REST calls -------------------------------------------------------------------------

  void HandleClient(const httplib::Request& req, httplib::Response& res) {
    // Each check throws, and the catch at the end hands the exception to ClientAnswer, so errors
    // share one format. Three paths leave by their own answer or by none here: an injected script
    // failure, a deferred write, and the common end of reads and blocking writes.
    const std::string name(ClientCallName(req.path));
    const bool errorsAsSuccess = req.get_header_value("X-ReportErrorAsSuccess") == "true";
    std::string detail;
    json data;
    std::exception_ptr error;
    try {
      if (!ClientApi::IsKnown(name)) {
        throw ApiError("NotAuthorizedByTitle", "This title does not serve /Client/" + name);
      }
      if (!req.get_header_value("Content-Type").starts_with("application/json")) {
        throw ApiError("InvalidContentType", "Content-Type must be application/json");
      }
      // Parsing with exceptions off yields a discarded value for bad JSON, tested below. An empty
      // body counts as {}, so calls without parameters need not send one.
      json body = req.body.empty() ? json::object() : json::parse(req.body, nullptr, false);
      if (body.is_discarded() || !body.is_object()) {
        throw ApiError("InvalidParams", "The request body must be a JSON object");
      }
      // Asked only after name, content type and body have passed, so a malformed request gets its
      // own error and not the injected one.
      if (std::optional<ApiError> failure = control.TakeFailure(name)) throw *failure;
      if (name == "ExecuteCloudScript") {
        auto fn = body.find("FunctionName");
        // `detail` is set only for a known function, so no arbitrary client text reaches the log
        // and ReadsOnly gets an empty name for the others.
        if (fn != body.end() && fn->is_string() && CloudScripts::IsKnown(fn->get<std::string>())) {
          detail = fn->get<std::string>();
          if (std::optional<ApiError> failure = control.TakeFailure(detail)) {
            // An injected failure of a function is a script that threw, as the backend reports it.
            {
              // The ticket is checked even though the script will not run, so a bad ticket still
              // gives the authentication error and not a failed script. The scope ends the
              // transaction before the answer is built.
              TitleDatabase::Transaction tx(
                  *db, db->hasReaders() ? TitleDatabase::Access::Read : TitleDatabase::Access::Write);
              CallContext ctx = Context();
              ClientApi::Authenticate(ctx, req.get_header_value("X-Authorization"));
            }
            const json out = {{"code", 200},
                              {"status", "OK"},
                              {"data", ClientApi::ScriptAnswer(detail, nullptr, {}, 0.0, &*failure)}};
            res.status = 200;
            res.set_content(Dump(out), kJson);
            LogRequest(req, res.status, detail + " " + failure->name());
            return;
          }
        }
      }
      // With reader connections, a write call checks its ticket before it joins the queue of writes
      // (sessions only ever appear or age out, so the answer holds).
      // A ticket already seen needs no store at all.
      std::string playerId;
      // Read calls are left out because RunCall checks their ticket inside the read transaction
      // they open anyway. Without readers `playerId` stays empty and the write's own transaction
      // authenticates.
      if (ClientApi::NeedsTicket(name) && db->hasReaders() && !ReadsOnly(name, detail)) {
        playerId = ClientApi::RememberedSession(sessions, req.get_header_value("X-Authorization"));
        if (playerId.empty()) {
          TitleDatabase::Transaction tx(*db, TitleDatabase::Access::Read);
          playerId = ClientApi::Authenticate(Context(), req.get_header_value("X-Authorization"), &sessions);
        }
      }
      bool written = false;
      if (ReadsOnly(name, detail)) {
        try {
          TitleDatabase::Transaction tx(*db, TitleDatabase::Access::Read);
          data = RunCall(name, playerId, req.get_header_value("X-Authorization"), body);
          tx.Commit();
          // An ApiError from the read attempt is not caught here and becomes the answer. After
          // this exception `written` is still false, and the write below runs the call from the
          // start and replaces `data`.
          written = true;
        } catch (const SqlReadOnlyError&) {
          // It wrote after all: again, as a write.
        }
      }
      if (!written) {
        // Without a log line to write after it, the answer is given once the write is committed,
        // and no thread waits for it meanwhile.
        std::optional<HttpTransport::Deferred> later;
        // Once Defer() has given a handle, the answer must come through it: the handler returns
        // without touching `res`. With no handle the write below blocks and the answer is made
        // here.
        if (!options.logRequests) later = HttpTransport::Defer();
        if (later) {
          WriteLater(*later, {name,
                              std::move(detail),
                              std::move(playerId),
                              req.get_header_value("X-Authorization"),
                              std::move(body),
                              {},
                              errorsAsSuccess});
          return;
        }
        db->Write([&] { data = RunCall(name, playerId, req.get_header_value("X-Authorization"), body); });
      }
    } catch (...) {
      error = std::current_exception();
    }
    ClientAnswer(name, std::move(data), error, errorsAsSuccess, detail, res);
    LogRequest(req, res.status, detail);
  }

  // A /Client/ call in the transaction open on this thread, for the player of `playerId` (when empty
  // and the call needs one, of `ticket`).
  json RunCall(const std::string& name, const std::string& playerId, const std::string& ticket,
               const json& body) {
    // Must run with a transaction open, since both Authenticate and Call work on the store. A
    // player found earlier is taken as given and the ticket is not checked again.
    CallContext ctx = Context();
    if (!playerId.empty()) {
      ctx.playerId = playerId;
    } else if (ClientApi::NeedsTicket(name)) {
      ctx.playerId = ClientApi::Authenticate(ctx, ticket, &sessions);
    }
    return ClientApi::Call(name, ctx, body);
  }

  // A write call on its way through the store's writing thread.
  struct PendingCall {
    // Owns copies of everything the write and its answer need, because the request is gone by the
    // time they run. The write fills `data` and the answer reads it afterwards, so the two never
    // use it at the same time.
    std::string name, detail, playerId, ticket;
    json body, data;
    bool errorsAsSuccess = false;
  };

  // Queues the write of `call`; its answer is made on the connection's event thread once the write's
  // batch is committed.
  void WriteLater(const HttpTransport::Deferred& later, PendingCall call) {
    // Shared by two lambdas that run one after the other on different threads; the last one to go
    // frees it. They also capture `this`, so Impl must outlive the queued writes.
    auto pending = std::make_shared<PendingCall>(std::move(call));
    auto answer = [this, later, pending](std::exception_ptr error) {
      later.Reply([this, pending, error](httplib::Response& res) {
        ClientAnswer(pending->name, std::move(pending->data), error, pending->errorsAsSuccess,
                     pending->detail, res);
      });
    };
    try {
      // If queueing itself throws, the error is answered through the same handle. Letting it
      // escape would make HandleClient write to `res` although the request has already been
      // deferred.
      db->WriteAsync(
          [this, pending] {
            pending->data = RunCall(pending->name, pending->playerId, pending->ticket, pending->body);
          },
          answer);
    } catch (...) {
      answer(std::current_exception());
    }
  }

  // The answer of a /Client/ call from what it returned (`data`) or threw (`error`; an exception of
  // no known kind is thrown again). Adds the error's name to `detail`.
  void ClientAnswer(const std::string& name, json data, std::exception_ptr error, bool errorsAsSuccess,
                    std::string& detail, httplib::Response& res) {
    // The members come in the order code, data, status, the same order Dump gives, since json
    // objects keep their keys sorted. Clients thus see one layout for successes and for the
    // injected script failures built in HandleClient.
    if (!error) {
      // {"code":200,"data":...,"status":"OK"} without building the envelope as a document first.
      std::string body = R"({"code":200,"data":)";
      body += Dump(data);
      body += R"(,"status":"OK"})";
      res.status = 200;
      res.body = std::move(body);
      res.set_header("Content-Type", kJson);
      return;
    }
    json out;
    int status = 200;
    try {
      std::rethrow_exception(error);
    } catch (const ApiError& e) {
      out = e.ToJson();
      status = e.httpStatus();
      // The log line then shows function and error together, for example "SomeFunction
      // InvalidParams"; for a call without a function it is the error name alone.
      detail += (detail.empty() ? "" : " ") + e.name();
    } catch (const std::exception& e) {
      Log::Error("title server: /Client/" + name + " failed: " + e.what());
      const ApiError unknown("UnknownError", "Internal server error");
      out = unknown.ToJson();
      status = unknown.httpStatus();
    }
    // The backend's SDKs may ask for errors on HTTP 200; the body still carries the real code.
    res.status = status != 200 && errorsAsSuccess ? 200 : status;
    res.set_content(Dump(out), kJson);
  }

  // --- Outside services ---------------------------------------------------------------------------

  void HandleWorldTime(const httplib::Request& req, httplib::Response& res) {
    if (InjectedFailure("WorldTime", req, res)) return;
    const int64_t ms = clock.NowMillis();
    // Rounds down also before 1970, where plain division would round towards zero: -1 ms gives (-1
    // - 999) / 1000 = -1, and -1000 ms gives -1999 / 1000 = -1. Date fields and unixtime thus
    // describe the same second.
    const int64_t seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    const ServerCalendar::CivilTime t = ServerCalendar::ToCivil(seconds);
    const std::string stamp = ServerCalendar::IsoUtcWithOffset(ms);
    const json out = {{"abbreviation", "UTC"},
                      {"client_ip", req.remote_addr},
                      {"datetime", stamp},
                      {"day_of_week", t.weekday},
                      {"day_of_year", t.dayOfYear},
                      {"dst", false},
                      {"dst_from", nullptr},
                      {"dst_offset", 0},
                      {"dst_until", nullptr},
                      {"raw_offset", 0},
                      {"timezone", "Etc/UTC"},
                      {"unixtime", seconds},
                      {"utc_datetime", stamp},
                      {"utc_offset", "+00:00"},
                      {"week_number", ServerCalendar::IsoWeekNumber(seconds)}};
    res.set_content(Dump(out), kJson);
    LogRequest(req, 200, "");
  }

  void HandleTimeManager(const httplib::Request& req, httplib::Response& res) {
    if (InjectedFailure("TimeManager", req, res)) return;
    // A date field and a time field separated by "/".
    const std::string iso = ServerCalendar::IsoUtc(clock.NowSeconds());
    // Cuts the text YYYY-MM-DDTHH:MM:SS: characters 0 to 9 are the date, 11 to 18 the time, and
    // the "T" between them is replaced by the slash.
    res.set_content(iso.substr(0, 10) + "/" + iso.substr(11, 8), "text/plain; charset=utf-8");
    LogRequest(req, 200, "");
  }

  // PUT stores a JSON value under the key and GET returns it. Store errors are logged and answered
  // with a plain 500, so no database text reaches the client.
  void HandleDatabase(const httplib::Request& req, httplib::Response& res, bool put) {
    if (InjectedFailure("Database", req, res)) return;
    auto answer = [&](int status, const std::string& body) {
      res.status = status;
      if (!body.empty()) res.set_content(body, kJson);
      LogRequest(req, status, "");
    };
    std::string problem;
    const std::string key = DatabaseKey(req.target, problem);
    if (key.empty()) return answer(400, Dump({{"error", problem}}));
    try {
      if (put) {
        if (req.body.size() > kMaxRecordBytes) return answer(400, Dump({{"error", "Data too large"}}));
        // An empty body is not valid JSON and is refused here, unlike in HandleClient, where it
        // stands for {}.
        const json value = json::parse(req.body, nullptr, false);
        if (value.is_discarded()) {
          return answer(400, Dump({{"error", "Invalid data; couldn't parse JSON object, array, or value."}}));
        }
        // The value is stored as written out again, not as received: whitespace goes and object
        // keys are sorted. The answer to the PUT carries this same text, so it matches a later
        // GET.
        const std::string stored = Dump(value);
        db->Write([&] {
          SqlStatement q = db->Query(
              "INSERT INTO db_records(tag, body, updated) VALUES(?, ?, ?) "
              "ON CONFLICT(tag) DO UPDATE SET body = excluded.body, updated = excluded.updated");
          q.Bind(key).Bind(stored).Bind(clock.NowSeconds()).Run();
        });
        // With print=silent the record is stored just the same, but the answer is 204 with no
        // body.
        return answer(req.get_param_value("print") == "silent" ? 204 : 200,
                      req.get_param_value("print") == "silent" ? "" : stored);
      }
      TitleDatabase::Transaction tx(*db, TitleDatabase::Access::Read);
      SqlStatement q = db->Query("SELECT body FROM db_records WHERE tag = ?");
      q.Bind(key);
      // A missing record is not an error: the answer is 200 with the JSON value null, the same as
      // for a stored null.
      return answer(200, q.Step() ? q.Text(0) : "null");
    } catch (const std::exception& e) {
      Log::Error(std::string("title server: database record failed: ") + e.what());
      return answer(500, Dump({{"error", "Internal error"}}));
    }
  }

  // Runs as a write and copies the result out, so the response is filled only after db->Write has
  // returned. A redirect carries its target in the Location header; other outcomes are plain text
  // with the status that Authorize chose.
  void HandleAuthorize(const httplib::Request& req, httplib::Response& res) {
    if (InjectedFailure("Authorize", req, res)) return;
    try {
      ZbdAuthority::AuthorizeAnswer answer;
      db->Write([&] { answer = ZbdAuthority::Authorize(Context(), req.params); });
      if (answer.status == 302) {
        res.set_redirect(answer.location, 302);
        res.set_content("Redirecting to the game.\n", "text/plain; charset=utf-8");
      } else {
        res.status = answer.status;
        res.set_content(answer.body, "text/plain; charset=utf-8");
      }
    } catch (const std::exception& e) {
      Log::Error(std::string("title server: authorisation failed: ") + e.what());
      res.status = 500;
      res.set_content("Internal error\n", "text/plain; charset=utf-8");
    }
    LogRequest(req, res.status, "");
  }

  // Returns the result of TitleStatistics, or -1 when the player does not exist; 0 is a valid
  // result, so callers must test for below zero. The lookup and the booking share one write, so
  // the player cannot disappear between them.
  int BookVerifiedScore(const std::string& playerId, int32_t score) {
    int boards = -1;
    db->Write([&] {
      CallContext ctx = Context();
      if (PlayerRecords::Exists(ctx, playerId))
        boards = TitleStatistics::BookVerifiedScore(ctx, playerId, score);
    });
    return boards;
  }

  // --- Test controls ------------------------------------------------------------------------------

  void HandleControl(const httplib::Request& req, httplib::Response& res) {
    // The token is checked before the body is parsed or the action looked at, so a refused caller
    // learns nothing about which controls exist. ApiErrors below are answered with 400 whatever
    // status they carry; other exceptions go to the handler set in Configure.
    auto answer = [&](int status, const json& body) {
      res.status = status;
      res.set_content(Dump(body), kJson);
      LogRequest(req, status, "");
    };
    if (!control.Allows(req.remote_addr, req.get_header_value("X-Control-Token"))) {
      control.LogRefusedToken(req.remote_addr);
      return answer(403, {{"error", "forbidden"}});
    }
    const std::string action = req.matches[1];
    const bool post = req.method == "POST";
    try {
      const json body = req.body.empty() ? json::object() : json::parse(req.body, nullptr, false);
      if (body.is_discarded()) return answer(400, {{"error", "The body must be JSON"}});
      RequestParams p(body, "body");
      // The only action that accepts GET, which reports the current shift without changing it. The
      // rest stop at the 405 below, even for an unknown name.
      if (action == "clock") {
        if (post) {
          const int64_t shift = p.Int64("shiftSeconds");
          // Twenty years of 365 days: 20 * 365 * 86400 = 630720000 seconds, both ends allowed.
          constexpr int64_t kLimit = 20LL * 365 * 86400;
          if (shift < -kLimit || shift > kLimit)
            throw ApiError::InvalidParam("shiftSeconds", "is out of range");
          clock.Shift(shift);
        }
        return answer(200, {{"shiftSeconds", clock.ShiftSeconds()},
                            {"now", ServerCalendar::IsoUtc(clock.NowSeconds())}});
      }
      if (!post) return answer(405, {{"error", "use POST"}});
      if (action == "fail") {
        const std::string api = p.String("api", 128);
        const int32_t count = p.Int32("count");
        const std::string error = p.OptionalString("error", 64).value_or("ServiceUnavailable");
        if (count < 0) throw ApiError::InvalidParam("count", "must not be negative");
        // The name is checked when the failure is set, so a typing mistake shows up here and not
        // later in an unrelated call.
        if (!ApiError::IsKnownName(error)) throw ApiError::InvalidParam("error", "is not a known error name");
        control.FailNext(api, count, error, p.OptionalString("message", 256).value_or("Injected failure"));
        return answer(200, {{"api", api}, {"count", count}, {"error", error}});
      }
      if (action == "refuse") {
        const double seconds = p.Number("seconds");
        if (seconds <= 0 || seconds > 600)
          throw ApiError::InvalidParam("seconds", "must be above 0 and at most 600");
        // Fractions count: 0.5 becomes 500 ms. Refuse only signals the supervisor, so this answer
        // does not wait for the listener to close.
        Refuse(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000)));
        return answer(200, {{"refusingSeconds", seconds}});
      }
      if (action == "score") {
        // Stands in for a run the title verified (the test of a board, a scenario's rival).
        const std::string playerId = p.String("playerId", 64);
        const int32_t score = p.Int32("score");
        if (score < 0 || score > options.maxScore) throw ApiError::InvalidParam("score", "is out of range");
        const int boards = BookVerifiedScore(playerId, score);
        if (boards < 0) throw ApiError::InvalidParam("playerId", "is not a player");
        return answer(200, {{"boards", boards}});
      }
      // Clears the clock shift and pending failures only. Booked scores stay, and a refusal
      // already under way runs to its end.
      if (action == "reset") {
        clock.ResetShift();
        control.ClearFailures();
        return answer(200, {{"shiftSeconds", 0}});
      }
      return answer(404, {{"error", "unknown control"}});
    } catch (const ApiError& e) {
      return answer(400, {{"error", e.message()}, {"details", e.details()}});
    }
  }
};

TitleServer::TitleServer(TitleServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Joins the threads and closes the listener before Impl is destroyed; both hold its address.
TitleServer::~TitleServer() {
  Stop();
}

// Returns true at once when already running. The order matters: handlers need `db` and `runs`
// before the listener accepts anything, and the supervisor needs `http`.
bool TitleServer::Start() {
  Impl& m = *impl_;
  if (m.running) return true;
  std::optional<std::string> host = LoopbackHost(m.options.bindAddress);
  if (!host) {
    Log::Error("title server: refusing to listen on " + m.options.bindAddress + ": loopback addresses only");
    return false;
  }
  m.host = *host;
  m.startError.clear();
  m.storeRefused = false;
  try {
    m.db = std::make_unique<TitleDatabase>(m.options.dbPath);
    // Cached sessions name players of the previous store; kept, they would let an old ticket act
    // in the new one without a look at the database.
    m.sessions.Clear();
    m.db->OpenReaders(m.options.workerThreads);
    // Takes its time from the server's clock, so shifting the clock also shifts what the run queue
    // sees. It holds a reference to the store and must be reset before it.
    m.runs = std::make_unique<RunQueue>(*m.db, m.options, [&m] { return m.clock.NowSeconds(); });
  } catch (const TitleStoreError& e) {
    // TitleStoreError is caught first, as its own case, so that storeRefused() can tell a store
    // that must not be served from other failures to open one.
    m.startError = e.what();
    m.storeRefused = true;
    Log::Error(std::string("title server: ") + e.what());
    return false;
  } catch (const std::exception& e) {
    m.startError = e.what();
    Log::Error(std::string("title server: ") + e.what());
    return false;
  }
  if (!m.StartListener(m.options.port)) {
    Log::Error("title server: cannot listen on " + m.host + ":" + std::to_string(m.options.port));
    m.runs.reset();
    m.db.reset();
    return false;
  }
  {
    std::lock_guard lock(m.superMutex);
    m.stopping = false;
    m.refuseRequested = false;
  }
  m.supervisor = std::thread([&m] { m.Supervise(); });
  // An in-memory store or an interval of zero or less gets no backup thread; Stop then finds it
  // not joinable and skips it.
  if (m.options.dbPath != ":memory:" && m.options.backupIntervalSeconds > 0)
    m.backups = std::thread([&m] { m.TakeBackups(); });
  m.running = true;
  Log::Info("title server listening on " + m.host + ":" + std::to_string(m.port.load()));
  return true;
}

// May be called repeatedly or without a Start. The flag is set under the mutex so that a thread
// between its test and its wait cannot miss the wake-up. The joins come first because the
// supervisor uses `http` and the backups use `db`; then the listener closes while the store its
// handlers need is still open.
void TitleServer::Stop() {
  Impl& m = *impl_;
  {
    std::lock_guard lock(m.superMutex);
    m.stopping = true;
  }
  m.superCv.notify_all();
  if (m.supervisor.joinable()) m.supervisor.join();
  if (m.backups.joinable()) m.backups.join();
  m.StopListener();
  m.runs.reset();
  m.db.reset();
  m.running = false;
}

const std::string& TitleServer::startError() const {
  return impl_->startError;
}

bool TitleServer::storeRefused() const {
  return impl_->storeRefused;
}

bool TitleServer::running() const {
  return impl_->running;
}

int TitleServer::port() const {
  return impl_->port;
}

std::string TitleServer::baseUrl() const {
  const std::string& host = impl_->host.empty() ? std::string("127.0.0.1") : impl_->host;
  const bool v6 = host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port());
}

const std::string& TitleServer::controlToken() const {
  return impl_->control.token();
}

const TitleServerOptions& TitleServer::options() const {
  return impl_->options;
}

// Returns the shift in force afterwards, as the clock reports it.
int64_t TitleServer::ShiftClock(int64_t seconds) {
  impl_->clock.Shift(seconds);
  return impl_->clock.ShiftSeconds();
}

// Returns false and sets nothing when the error name is unknown. `api` is not checked: a name that
// no handler asks for simply has no effect.
bool TitleServer::FailNextCalls(const std::string& api, int count, const std::string& errorName) {
  if (!ApiError::IsKnownName(errorName)) return false;
  impl_->control.FailNext(api, count, errorName, "Injected failure");
  return true;
}

void TitleServer::RefuseConnectionsFor(std::chrono::milliseconds duration) {
  impl_->Refuse(duration);
}

// Runs on the calling thread and returns once the backup is done. An empty result means that no
// store is open or that the backup failed; the log tells the second case.
std::string TitleServer::BackupNow() {
  if (!impl_->db) return {};
  try {
    return TitleBackup::Take(*impl_->db, impl_->options.backupsKept);
  } catch (const std::exception& e) {
    Log::Error(std::string("title server: ") + e.what());
    return {};
  }
}

// Applies the same range as the "score" control, 0 to maxScore inclusive. A result of -1 covers a
// closed store, a score out of range and an unknown player alike.
int TitleServer::BookVerifiedScore(const std::string& playerId, int32_t score) {
  if (!impl_->db || score < 0 || score > impl_->options.maxScore) return -1;
  return impl_->BookVerifiedScore(playerId, score);
}

void TitleServer::ClearFailures() {
  impl_->control.ClearFailures();
}

// Has the same effect as the "reset" control, without going through HTTP or needing the token.
void TitleServer::ResetControls() {
  impl_->clock.ResetShift();
  impl_->control.ClearFailures();
}

}  // namespace wr::server
