/*
 * Serves the title's client calls: Call finds the handler by name in a fixed table and passes it
 * the call context and the JSON body, and the handler returns the answer's data or refuses by
 * throwing ApiError. Login creates the session row that Authenticate later finds by the ticket's
 * hash, and the player id found there is what the other handlers expect in ctx.playerId. Sessions
 * run on the real clock, while player records, tournament periods and stored script answers use
 * ctx.now. Cloud scripts add a savepoint and a per-player record of answers, so that a refused
 * script leaves no changes and a repeated call is applied once.
 */
#include "server/ClientApi.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>

#include "server/ApiError.h"
#include "server/CloudScripts.h"
#include "server/PlayerRecords.h"
#include "server/RequestParams.h"
#include "server/ServerCalendar.h"
#include "server/ServerClock.h"
#include "server/ServerCrypto.h"
#include "server/TitleStatistics.h"

namespace wr::server::ClientApi {

namespace {
using nlohmann::json;

constexpr size_t kMaxCustomId = 100;
// Both limits count code points, not bytes. The refusal text in UpdateUserTitleDisplayName spells
// out 3 and 25, so it has to change with them.
constexpr int kDisplayNameMin = 3;
constexpr int kDisplayNameMax = 25;

// --- Login ---------------------------------------------------------------------------------------

std::string CreatePlayer(const CallContext& ctx, const std::string& customIdHash) {
  // Draws random ids until one is unused, then inserts the row. Only the hash of the custom id
  // reaches the table, and redemption_day starts at the day of ctx.now.
  std::string id;
  for (;;) {
    id = ServerCrypto::RandomHex(8);
    if (!PlayerRecords::Exists(ctx, id)) break;
  }
  {
    SqlStatement q =
        ctx.db.Query("INSERT INTO players(id, custom_id_hash, created, redemption_day) VALUES(?, ?, ?, ?)");
    q.Bind(id).Bind(customIdHash).Bind(ctx.now).Bind(ServerCalendar::DayIndex(ctx.now)).Run();
  }
  return id;
}

// Builds the optional part of the login answer from the request's flags; a flag that is absent
// counts as false, and its section is left out. User data, title data and characters have no
// content here, so a client that asks for them gets an empty object or array instead of a missing
// field.
json InfoPayload(const CallContext& ctx, const std::string& playerId, const json& request) {
  RequestParams flags(request, "InfoRequestParameters");
  auto wants = [&](const char* key) { return flags.OptionalBool(key).value_or(false); };
  json payload = {{"UserDataVersion", 0}, {"UserReadOnlyDataVersion", 0}};
  if (wants("GetUserAccountInfo")) payload["AccountInfo"] = PlayerRecords::AccountInfo(ctx, playerId);
  if (wants("GetUserVirtualCurrency")) {
    payload["UserVirtualCurrency"] = PlayerRecords::VirtualCurrency(ctx, playerId);
    payload["UserVirtualCurrencyRechargeTimes"] = json::object();
  }
  if (wants("GetUserInventory")) payload["UserInventory"] = PlayerRecords::Inventory(ctx, playerId);
  if (wants("GetPlayerProfile")) {
    json profile = {{"PlayerId", playerId}, {"TitleId", ctx.options.titleId}};
    const std::string name = PlayerRecords::DisplayName(ctx, playerId);
    if (!name.empty()) profile["DisplayName"] = name;
    payload["PlayerProfile"] = profile;
  }
  if (wants("GetPlayerStatistics"))
    payload["PlayerStatistics"] = TitleStatistics::PlayerStatistics(ctx, playerId);
  if (wants("GetUserData")) payload["UserData"] = json::object();
  if (wants("GetUserReadOnlyData")) payload["UserReadOnlyData"] = json::object();
  if (wants("GetTitleData")) payload["TitleData"] = json::object();
  if (wants("GetCharacterList")) payload["CharacterList"] = json::array();
  if (wants("GetCharacterInventories")) payload["CharacterInventories"] = json::array();
  return payload;
}

// Finds the account by the hash of the custom id, creates it if the request allows that, and opens
// a new session. It works before any player is known, so it uses its own playerId and never
// ctx.playerId.
json LoginWithCustomID(const CallContext& ctx, const json& body) {
  RequestParams p(body, "body");
  const std::string titleId = p.String("TitleId", 64);
  // With no title id configured, any non-empty one is accepted; otherwise it must match exactly.
  if (titleId.empty() || (!ctx.options.titleId.empty() && titleId != ctx.options.titleId)) {
    throw ApiError("InvalidTitleId", "Invalid title id");
  }
  const std::string customId = p.String("CustomId", kMaxCustomId);
  if (customId.empty()) throw ApiError::InvalidParam("CustomId", "must not be empty");
  const bool create = p.OptionalBool("CreateAccount").value_or(false);
  const bool withInfo = p.Has("InfoRequestParameters");
  const json& info = p.Object("InfoRequestParameters");

  // The custom id is the only credential of the account, so only its hash is kept.
  const std::string customIdHash = ServerCrypto::Sha256Hex(customId);
  std::string playerId;
  std::optional<int64_t> lastLogin;
  {
    // The previous login time is read here because the update below overwrites it. It stays empty
    // for a new player or a null column, and LastLoginTime is then left out of the answer.
    SqlStatement q = ctx.db.Query("SELECT id, last_login FROM players WHERE custom_id_hash = ?");
    q.Bind(customIdHash);
    if (q.Step()) {
      playerId = q.Text(0);
      if (!q.IsNull(1)) lastLogin = q.Int(1);
    }
  }
  const bool newlyCreated = playerId.empty();
  if (newlyCreated) {
    // Thrown before the first write, so an unknown id without CreateAccount leaves the database as
    // it was.
    if (!create) throw ApiError("AccountNotFound", "User not found");
    playerId = CreatePlayer(ctx, customIdHash);
  }
  {
    SqlStatement q = ctx.db.Query("UPDATE players SET last_login = ? WHERE id = ?");
    q.Bind(ctx.now).Bind(playerId).Run();
  }

  // Session expiry is set and tested on the real clock, because Authenticate compares with that
  // clock and not with ctx.now. With a lifetime of 3600 and a real time of 1000 the session
  // expires at 4600, and at 4600 it already counts as expired, both in this delete and in
  // Authenticate.
  const int64_t realNow = ServerClock::RealNowSeconds();
  {
    SqlStatement q = ctx.db.Query("DELETE FROM sessions WHERE expires <= ?");
    q.Bind(realNow).Run();
  }
  // The plain ticket exists only in this answer. The table gets its hash, so a lost ticket cannot
  // be read back and the client has to log in again.
  const std::string ticket = ServerCrypto::RandomToken(32);
  {
    SqlStatement q = ctx.db.Query("INSERT INTO sessions(ticket_hash, player_id, expires) VALUES(?, ?, ?)");
    q.Bind(ServerCrypto::Sha256Hex(ticket))
        .Bind(playerId)
        .Bind(realNow + ctx.options.sessionLifetimeSeconds)
        .Run();
  }

  json data = {{"SessionTicket", ticket},
               {"PlayFabId", playerId},
               {"NewlyCreated", newlyCreated},
               {"SettingsForUser",
                {{"NeedsAttribution", false}, {"GatherDeviceInfo", false}, {"GatherFocusInfo", false}}}};
  if (lastLogin) data["LastLoginTime"] = ServerCalendar::IsoUtc(*lastLogin);
  if (withInfo) data["InfoResultPayload"] = InfoPayload(ctx, playerId, info);
  return data;
}

// --- Account -------------------------------------------------------------------------------------

json GetAccountInfo(const CallContext& ctx, const json& body) {
  // The caller may name itself by id or by its exact display name and is answered as if it had
  // named nobody. Username and Email are refused whatever they hold, since they are not compared
  // with anything.
  RequestParams p(body, "body");
  // Only the caller's own account: a look-up of anyone else is refused rather than answered.
  if (auto id = p.OptionalString("PlayFabId", 64); id && *id != ctx.playerId) {
    throw ApiError("NotAuthorized", "Only the caller's own account info is available");
  }
  if (auto name = p.OptionalString("TitleDisplayName", 64);
      name && *name != PlayerRecords::DisplayName(ctx, ctx.playerId)) {
    throw ApiError("NotAuthorized", "Only the caller's own account info is available");
  }
  if (p.Has("Username") || p.Has("Email")) {
    throw ApiError("NotAuthorized", "Only the caller's own account info is available");
  }
  return {{"AccountInfo", PlayerRecords::AccountInfo(ctx, ctx.playerId)}};
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). For the two bytes C3 A9, C3 &
// C0 gives C0 and counts, while A9 & C0 gives 80 and is skipped, so the result is 1.
int CodePoints(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Makes the form in which names are compared for uniqueness. Only A to Z are folded, so "Bob" and
// "BOB" share the key "bob", while letters outside ASCII keep their case and stay distinct.
std::string NameKey(const std::string& name) {
  std::string key = name;
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

json UpdateUserTitleDisplayName(const CallContext& ctx, const json& body) {
  RequestParams p(body, "body");
  // 100 leaves room for 25 code points of up to four UTF-8 bytes; the exact length rule is the
  // code point count below.
  const std::string name = p.String("DisplayName", 4 * kDisplayNameMax);
  const int length = CodePoints(name);
  if (length < kDisplayNameMin || length > kDisplayNameMax) {
    throw ApiError::InvalidParam("DisplayName", "must be between 3 and 25 characters");
  }
  // Bytes from 0x80 up pass, so the parts of multi-byte characters are not mistaken for control
  // characters.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F)
      throw ApiError::InvalidParam("DisplayName", "must not contain control characters");
  }
  const std::string key = NameKey(name);
  {
    // A match on the caller's own row is no conflict, which lets a player change only the case of
    // a name, such as "bob" to "Bob".
    SqlStatement q = ctx.db.Query("SELECT id FROM players WHERE display_name_key = ?");
    q.Bind(key);
    if (q.Step() && q.Text(0) != ctx.playerId) throw ApiError("NameNotAvailable", "Name not available");
  }
  SqlStatement q = ctx.db.Query("UPDATE players SET display_name = ?, display_name_key = ? WHERE id = ?");
  q.Bind(name).Bind(key).Bind(ctx.playerId).Run();
  return {{"DisplayName", name}};
}

// --- Statistics and leaderboards -----------------------------------------------------------------

const StatisticDef& RequireStatistic(const RequestParams& p) {
  // Turns an unknown statistic into a refusal, so callers can use the definition without a null
  // check. They keep its address for the rest of the call, not a copy.
  const std::string name = p.String("StatisticName", 128);
  const StatisticDef* def = TitleStatistics::Find(name);
  if (!def) throw ApiError("StatisticNotFound", "Statistic not found: " + name);
  return *def;
}

// The tournament statistics are the title's prize boards: a client may post to one only for a period it
// paid to enter, and never more than the score the title last accepted from it through
// "UpdateHighScore" (which posts to all three itself).
void CheckClientStatisticWrite(const CallContext& ctx, const StatisticDef& def, int32_t value) {
  {
    // The period is computed from ctx.now, so an enrolment for an earlier period does not open the
    // current one.
    SqlStatement q =
        ctx.db.Query("SELECT 1 FROM enrolments WHERE player_id = ? AND statistic = ? AND period = ?");
    q.Bind(ctx.playerId).Bind(def.name).Bind(ServerCalendar::PeriodIndex(def.period, ctx.now));
    if (!q.Step()) {
      throw ApiError("NotAuthorized",
                     std::string("The player is not enrolled in the current ") + def.name + " tournament");
    }
  }
  // -1 lies below every value the caller lets through (0 or more), so a player with no accepted
  // score is refused even a 0. With 500 accepted, 500 passes and 501 is refused.
  int64_t accepted = -1;
  {
    SqlStatement q = ctx.db.Query("SELECT score FROM accepted_scores WHERE player_id = ?");
    q.Bind(ctx.playerId);
    if (q.Step()) accepted = q.Int(0);
  }
  if (value > accepted) {
    throw ApiError("InvalidParams", "Invalid input parameters",
                   json{{"Value",
                         {accepted < 0 ? std::string("no score has been accepted for this player yet")
                                       : "must not exceed " + std::to_string(accepted) +
                                             ", the score last accepted by UpdateHighScore"}}});
  }
}

// Works in three passes: read and validate the entries, check the player's right to post them,
// then submit. Keeping the passes apart means that a bad last entry is refused before the first
// one has been submitted.
json UpdatePlayerStatistics(const CallContext& ctx, const json& body) {
  RequestParams p(body, "body");
  // The Has test must come first, because operator[] on a const json requires the key to exist.
  if (!p.Has("Statistics") || !body["Statistics"].is_array()) {
    throw ApiError::InvalidParam("Statistics", "must be an array");
  }
  const json& list = body["Statistics"];
  if (list.empty() || list.size() > 10)
    throw ApiError::InvalidParam("Statistics", "must hold 1 to 10 entries");
  std::vector<std::pair<const StatisticDef*, int32_t>> updates;
  std::set<std::string> seen;
  for (const json& item : list) {
    RequestParams s(item, "Statistics");
    const StatisticDef& def = RequireStatistic(s);
    if (!seen.insert(def.name).second) throw ApiError("DuplicateStatisticName", "Statistic named twice");
    const int32_t value = s.Int32("Value");
    if (value < 0 || value > ctx.options.maxScore) {
      throw ApiError::InvalidParam("Value", "must be between 0 and " + std::to_string(ctx.options.maxScore));
    }
    // A version is accepted only if it is the current period: when that is 12, 11 is closed, 13
    // does not exist yet and 12 passes. An entry without a version skips this test.
    if (auto version = s.OptionalInt32("Version")) {
      const int64_t current = ServerCalendar::PeriodIndex(def.period, ctx.now);
      if (*version < current) throw ApiError("StatisticVersionClosedForWrites", "That version is closed");
      if (*version > current) throw ApiError("StatisticVersionInvalid", "No such version yet");
    }
    updates.emplace_back(&def, value);
  }
  for (const auto& [def, value] : updates) CheckClientStatisticWrite(ctx, *def, value);
  for (const auto& [def, value] : updates) TitleStatistics::Submit(ctx, *def, value);
  return json::object();
}

// The parameters shared by both leaderboard calls. An empty version means that the request asked
// for no specific one, and def is set by ReadBoardRequest before anyone reads it.
struct BoardRequest {
  const StatisticDef* def = nullptr;
  int maxCount = 10;
  bool withProfile = false;
  std::optional<int64_t> version;
};

BoardRequest ReadBoardRequest(const RequestParams& p) {
  BoardRequest r;
  r.def = &RequireStatistic(p);
  r.maxCount = p.OptionalInt32("MaxResultsCount").value_or(10);
  if (r.maxCount < 1 || r.maxCount > 100)
    throw ApiError::InvalidParam("MaxResultsCount", "must be between 1 and 100");
  RequestParams constraints(p.Object("ProfileConstraints"), "ProfileConstraints");
  r.withProfile = constraints.OptionalBool("ShowDisplayName").value_or(false);
  // Version counts only together with UseSpecificVersion; sent alone it is ignored.
  if (p.OptionalBool("UseSpecificVersion").value_or(false)) r.version = p.Int32("Version");
  return r;
}

json GetLeaderboard(const CallContext& ctx, const json& body) {
  RequestParams p(body, "body");
  const BoardRequest r = ReadBoardRequest(p);
  const int32_t start = p.Int32("StartPosition");
  if (start < 0) throw ApiError::InvalidParam("StartPosition", "must not be negative");
  return TitleStatistics::Leaderboard(ctx, *r.def, r.version, start, r.maxCount, r.withProfile);
}

json GetLeaderboardAroundPlayer(const CallContext& ctx, const json& body) {
  RequestParams p(body, "body");
  const BoardRequest r = ReadBoardRequest(p);
  // Unlike GetAccountInfo, this call may name another player; without an id it centres on the
  // caller. The existence check turns an unknown id into AccountNotFound before the board is read.
  std::string playerId = p.OptionalString("PlayFabId", 64).value_or(ctx.playerId);
  if (!PlayerRecords::Exists(ctx, playerId)) throw ApiError("AccountNotFound", "No player with that id");
  return TitleStatistics::AroundPlayer(ctx, *r.def, r.version, playerId, r.maxCount, r.withProfile);
}

// --- Inventory and cloud scripts -----------------------------------------------------------------

json GetUserInventory(const CallContext& ctx, const json& body) {
  RequestParams p(body, "body");
  return {{"Inventory", PlayerRecords::Inventory(ctx, ctx.playerId)},
          {"VirtualCurrency", PlayerRecords::VirtualCurrency(ctx, ctx.playerId)},
          {"VirtualCurrencyRechargeTimes", json::object()}};
}

// Gives a script call its answer, for ExecuteCloudScript here and for outside callers through
// ScriptAnswer, so both have the same fields. Only the time in ExecutionTimeSeconds is measured;
// the other counters are constants that fill out the format. A null `thrown` means that the script
// succeeded, and the answer then has no Error field.
json MakeScriptAnswer(const std::string& name, json functionResult, const std::vector<std::string>& lines,
                      double seconds, const ApiError* thrown) {
  json logs = json::array();
  for (const std::string& line : lines) logs.push_back({{"Level", "Info"}, {"Message", line}});
  json data = {{"FunctionName", name},
               {"Revision", 1},
               {"FunctionResult", std::move(functionResult)},
               {"FunctionResultTooLarge", false},
               {"Logs", logs},
               {"LogsTooLarge", false},
               {"ExecutionTimeSeconds", seconds},
               {"ProcessorTimeSeconds", 0.0},
               {"MemoryConsumedBytes", 0},
               {"APIRequestsIssued", 0},
               {"HttpRequestsIssued", 0}};
  if (thrown) {
    // The backend reports a script that threw as a successful call whose result holds the error.
    data["Error"] = {{"Error", "JavascriptException"},
                     {"Message", thrown->name() + ": " + thrown->message()},
                     {"StackTrace", "Error: " + thrown->name() + "\n    at handlers." + name}};
  }
  return data;
}

// Keeps a refused or replayed cloud-script call for the operator's figures, in the request's own write (a
// refused script's changes were rolled back to before it; this row is the only thing it leaves). Read-only
// calls run on a reader connection and leave none.
void NoteRefusal(const CallContext& ctx, const std::string& function, const std::string& kind) {
  // Only the read-only error is swallowed, since a reader connection cannot take the row; other
  // database errors still reach the caller.
  try {
    ctx.db.Query("INSERT INTO refusals(player_id, function, kind, server_time) VALUES(?, ?, ?, ?)")
        .Bind(ctx.playerId)
        .Bind(function)
        .Bind(kind)
        .Bind(ctx.now)
        .Run();
  } catch (const SqlReadOnlyError&) {
  }
}

// A call id: what the client sends so that a repeat of one call (a resend after a lost answer) is
// applied once. Null when the call has none.
std::optional<std::string> ReadCallId(const json& parameter) {
  // A parameter that is no object, or whose callId is missing or null, simply has no id and runs
  // without replay protection. A callId of another type or form is refused, so the client learns
  // that its repeats would not be recognised.
  if (!parameter.is_object()) return std::nullopt;
  const auto it = parameter.find("callId");
  if (it == parameter.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw ApiError::InvalidParam("callId", "must be a text");
  const std::string id = it->get<std::string>();
  const bool wellFormed = !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold for bytes from 0x80 up.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
  if (!wellFormed) throw ApiError::InvalidParam("callId", "must be 1 to 64 letters, digits, '-' or '_'");
  return id;
}

// How long a call's answer is kept for its repeats.
constexpr int64_t kCallResultSeconds = 7 * 24 * 3600;

// Runs one cloud-script function in this order: look up the call id, open the savepoint, execute,
// roll back if refused, release, then store the answer. Refusals of the request itself, such as an
// unknown function or a reused id, are thrown, while a refusal from inside the script comes back
// as a normal answer with an Error field.
json ExecuteCloudScript(const CallContext& ctx, const json& body) {
  const auto started = std::chrono::steady_clock::now();
  RequestParams p(body, "body");
  const std::string name = p.String("FunctionName", 128);
  // These two fields are read but their values are dropped; neither changes which function runs.
  p.OptionalBool("GeneratePlayStreamEvent");
  p.OptionalString("RevisionSelection", 32);
  if (!CloudScripts::IsKnown(name)) {
    throw ApiError("CloudScriptNotFound", "No cloud script function named " + name);
  }
  // A static null gives args something lasting to refer to when the request has no parameter, and
  // avoids copying the parameter when it has one.
  static const json kNone;
  auto parameter = body.find("FunctionParameter");
  const json& args = parameter == body.end() ? kNone : *parameter;
  const auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };

  // A call id seen before answers what the first call answered, and changes nothing. The lookup, the
  // call and the record of its answer are in the one transaction of this request.
  const std::optional<std::string> callId = ReadCallId(args);
  std::string requestHash;
  if (callId) {
    // The hash ties the id to one function and one set of arguments. Objects in nlohmann::json are
    // sorted by key, so a resend with its fields in another order still matches, and the replace
    // handler keeps invalid UTF-8 from making dump throw.
    requestHash =
        ServerCrypto::Sha256Hex(name + '\n' + args.dump(-1, ' ', false, json::error_handler_t::replace));
    SqlStatement q = ctx.db.Query(
        "SELECT function, request_hash, answer FROM call_results WHERE player_id = ? AND call_id = ?");
    // Ids are looked up per player, so two players may use the same one without meeting.
    q.Bind(ctx.playerId).Bind(*callId);
    if (q.Step()) {
      if (q.Text(0) != name || q.Text(1) != requestHash)
        throw ApiError::InvalidParam("callId", "was already used for another call");
      // Parsing without exceptions yields a discarded value for broken text, which fails the
      // object test. That becomes a plain runtime_error, not an ApiError, because the request is
      // not at fault.
      json answer = json::parse(q.Text(2), nullptr, false);
      if (!answer.is_object())
        throw std::runtime_error("stored answer of call " + *callId + " is unreadable");
      // The one field of a replayed answer that differs from the stored one: it holds the time of
      // this look-up.
      answer["ExecutionTimeSeconds"] = seconds();
      NoteRefusal(ctx, name, "replayed call id");
      return answer;
    }
  }

  // What a script that throws has written is undone; the call itself still succeeds.
  ctx.db.Query("SAVEPOINT cloud_script").Run();
  CloudScripts::Result result;
  // A copy of the exception, because the answer is built after the catch block has ended.
  std::optional<ApiError> thrown;
  try {
    // Balances the function changes are booked under this call's id.
    CallContext scriptCtx = ctx;
    // Set on a copy of the context; the copy still refers to the same database, so the script
    // writes inside the savepoint.
    scriptCtx.callId = callId.value_or("");
    result = CloudScripts::Execute(name, scriptCtx, args);
  } catch (const ApiError& e) {
    // Only an ApiError counts as the script's own refusal; any other exception leaves this
    // function and fails the whole request.
    thrown = e;
    // In SQLite, ROLLBACK TO undoes the changes but keeps the savepoint open, which is why RELEASE
    // below runs on both paths. The refusal is noted after the rollback, or its row would be
    // undone as well.
    ctx.db.Query("ROLLBACK TO cloud_script").Run();
    NoteRefusal(ctx, name, e.name());
  }
  ctx.db.Query("RELEASE cloud_script").Run();
  json answer = MakeScriptAnswer(name, thrown ? json() : std::move(result.value), result.logs, seconds(),
                                 thrown ? &*thrown : nullptr);
  // A call that threw changed nothing, so a repeat of it may run again.
  if (callId && !thrown) {
    {
      // Old answers are cleared only when the same player stores a new one, so seven days is the
      // least time an answer is kept. At a ctx.now of 1000000, rows with `at` below 395200 go.
      SqlStatement q = ctx.db.Query("DELETE FROM call_results WHERE player_id = ? AND at < ?");
      q.Bind(ctx.playerId).Bind(ctx.now - kCallResultSeconds).Run();
    }
    SqlStatement q = ctx.db.Query(
        "INSERT INTO call_results(player_id, call_id, function, request_hash, answer, at) "
        "VALUES(?, ?, ?, ?, ?, ?)");
    // The answer is stored as the text that the look-up above parses, together with the function
    // and hash it compares. This insert belongs to the same transaction as the script's changes,
    // so neither is kept without the other.
    q.Bind(ctx.playerId)
        .Bind(*callId)
        .Bind(name)
        .Bind(requestHash)
        .Bind(answer.dump(-1, ' ', false, json::error_handler_t::replace))
        .Bind(ctx.now)
        .Run();
  }
  return answer;
}

using Handler = json (*)(const CallContext&, const json&);
struct Route {
  std::string_view name;
  Handler handler;
};
// The one list of served calls, read by both IsKnown and Call, so a new call needs only its
// handler and an entry here. Handlers share one signature because the table holds plain function
// pointers.
constexpr std::array kRoutes{
    Route{"LoginWithCustomID", &LoginWithCustomID},
    Route{"GetAccountInfo", &GetAccountInfo},
    Route{"UpdateUserTitleDisplayName", &UpdateUserTitleDisplayName},
    Route{"ExecuteCloudScript", &ExecuteCloudScript},
    Route{"UpdatePlayerStatistics", &UpdatePlayerStatistics},
    Route{"GetLeaderboard", &GetLeaderboard},
    Route{"GetLeaderboardAroundPlayer", &GetLeaderboardAroundPlayer},
    Route{"GetUserInventory", &GetUserInventory},
};
}  // namespace

bool IsKnown(std::string_view name) {
  for (const Route& r : kRoutes) {
    if (r.name == name) return true;
  }
  return false;
}

// True for names that are not served as well, so it says nothing about whether a call exists;
// IsKnown does.
bool NeedsTicket(std::string_view name) {
  return name != "LoginWithCustomID";
}

// Turns a ticket into its player id or throws. An empty or overlong ticket is refused before any
// hashing, and the cache, which may be null, is asked before the database. Only a session found
// unexpired in the table is remembered, along with its expiry.
std::string Authenticate(const CallContext& ctx, std::string_view ticket, SessionCache* sessions) {
  if (ticket.empty()) throw ApiError("NotAuthenticated", "This API method does not allow anonymous callers.");
  if (ticket.size() > 256) throw ApiError("InvalidSessionTicket", "Invalid session ticket");
  const std::string hash = ServerCrypto::Sha256Hex(ticket);
  const int64_t now = ServerClock::RealNowSeconds();
  if (sessions) {
    if (std::optional<std::string> player = sessions->Find(hash, now)) return *std::move(player);
  }
  SqlStatement q = ctx.db.Query("SELECT player_id, expires FROM sessions WHERE ticket_hash = ?");
  q.Bind(hash);
  if (!q.Step()) throw ApiError("InvalidSessionTicket", "Invalid session ticket");
  const int64_t expires = q.Int(1);
  if (expires <= now) throw ApiError("ExpiredAuthToken", "Session ticket has expired");
  std::string player = q.Text(0);
  if (sessions) sessions->Remember(hash, player, expires, now);
  return player;
}

// Asks the cache alone and never throws ApiError itself. An empty result means only that the
// session is not remembered, not that the ticket is bad; Authenticate gives the final answer.
std::string RememberedSession(const SessionCache& sessions, std::string_view ticket) {
  if (ticket.empty() || ticket.size() > 256) return {};
  return sessions.Find(ServerCrypto::Sha256Hex(ticket), ServerClock::RealNowSeconds()).value_or("");
}

// Except for LoginWithCustomID, ctx.playerId must already hold the id from Authenticate, because
// the handlers take it as the caller. A name outside the table is refused with
// NotAuthorizedByTitle.
json Call(std::string_view name, const CallContext& ctx, const json& body) {
  for (const Route& r : kRoutes) {
    if (r.name == name) return r.handler(ctx, body);
  }
  throw ApiError("NotAuthorizedByTitle", "This title does not serve /Client/" + std::string(name));
}

// Makes the file-local MakeScriptAnswer available to other code, which can then answer in the same
// form without going through ExecuteCloudScript. No refusal is noted and no answer is stored on
// this path.
json ScriptAnswer(const std::string& name, json functionResult, const std::vector<std::string>& logs,
                  double seconds, const ApiError* thrown) {
  return MakeScriptAnswer(name, std::move(functionResult), logs, seconds, thrown);
}

}  // namespace wr::server::ClientApi
