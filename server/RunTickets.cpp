/*
 * Hands out run tickets, checks submitted records against them and books what a replay confirms. A
 * ticket row moves from open to checking when a submission spends it, and then to verified or
 * refused. An accepted submission leaves a row in the job table, which a queue worker takes,
 * replays and settles against the claim stored with the ticket. Result calls only read the
 * ticket's state, so the client can ask until the worker has settled it.
 */
#include "server/RunTickets.h"

#include <algorithm>
#include <array>

#include "platform/base/RunRecord.h"
#include "platform/crypto/Base64.h"
#include "server/ApiError.h"
#include "server/PlayerRecords.h"
#include "server/RequestParams.h"
#include "server/RunQueue.h"
#include "server/ServerCalendar.h"
#include "server/ServerCrypto.h"
#include "server/TitleStatistics.h"

namespace wr::server::RunTickets {
namespace {
using nlohmann::json;

// Upper bound in bytes for the ticket, call and build ids a client sends.
constexpr size_t kMaxId = 64;
// The reason of an open ticket retired by a newer one.
constexpr const char* kReplaced = "ticket replaced";

CloudScripts::Result Answer(std::string_view type, bool success, json data) {
  return {{{"type", type}, {"success", success}, {"data", std::move(data)}}, {}};
}
// A refusal is an ordinary answer with success false and a reason; malformed parameters throw
// ApiError instead.
CloudScripts::Result Refused(std::string_view type, const std::string& reason) {
  return Answer(type, false, {{"state", "refused"}, {"reason", reason}});
}

// Submission and settlement decode with these same limits, so a record accepted at first is not
// refused for its size later.
RunRecordLimits Limits(const TitleServerOptions& o) {
  RunRecordLimits l;
  l.maxFrames = static_cast<uint32_t>(o.runMaxFrames);
  l.maxBytes = static_cast<size_t>(o.runMaxRecordBytes);
  return l;
}

// A stored or submitted record's Base64 text as the record's bytes; false when it is not Base64.
bool DecodeBase64(std::string_view text, std::string& out) {
  const std::optional<std::vector<uint8_t>> bytes = crypto::Base64Decode(text);
  if (!bytes) return false;
  out.assign(bytes->begin(), bytes->end());
  return true;
}

// One row of run_tickets. An empty reason or callId stands for NULL in the table; score and rank
// stay unset until a verified endless run fills them.
struct Ticket {
  std::string id, playerId, kind, buildId, state, reason, callId;
  int32_t level = 0;
  int64_t seed = 0, expires = 0;
  std::optional<int64_t> score, rank;
};

// Finds a ticket of whichever player owns it, so the caller must compare playerId before acting on
// it or showing it.
std::optional<Ticket> FindTicket(const CallContext& ctx, const std::string& id) {
  SqlStatement q = ctx.db.Query(
      "SELECT player_id, kind, level, build_id, seed, expires, state, reason, call_id, score, rank "
      "FROM run_tickets WHERE id = ?");
  q.Bind(id);
  if (!q.Step()) return std::nullopt;
  Ticket t;
  t.id = id;
  t.playerId = q.Text(0);
  t.kind = q.Text(1);
  t.level = static_cast<int32_t>(q.Int(2));
  t.buildId = q.Text(3);
  t.seed = q.Int(4);
  t.expires = q.Int(5);
  t.state = q.Text(6);
  if (!q.IsNull(7)) t.reason = q.Text(7);
  if (!q.IsNull(8)) t.callId = q.Text(8);
  if (!q.IsNull(9)) t.score = q.Int(9);
  if (!q.IsNull(10)) t.rank = q.Int(10);
  return t;
}

// Score and rank are sent only when stored, so a verified level or bonus run answers with the
// state alone.
json StateOf(const Ticket& t) {
  if (t.state == "verified") {
    json j = {{"state", "verified"}};
    if (t.score) j["score"] = *t.score;
    if (t.rank) j["rank"] = *t.rank;
    return j;
  }
  if (t.state == "refused") return {{"state", "refused"}, {"reason", t.reason}};
  if (t.state == "checking") return {{"state", "checking"}};
  return {{"state", "open"}};
}

// Overwrites reason, score and rank together, with NULL for what is not given. The claim and
// call_id stay as they were, which lets SubmitRun still recognise a repeated submission after the
// ticket is closed.
void Close(const CallContext& ctx, const std::string& ticket, const char* state, const std::string& reason,
           std::optional<int64_t> score, std::optional<int64_t> rank) {
  SqlStatement q =
      ctx.db.Query("UPDATE run_tickets SET state = ?, reason = ?, score = ?, rank = ? WHERE id = ?");
  q.Bind(state);
  reason.empty() ? q.BindNull() : q.Bind(reason);
  score ? q.Bind(*score) : q.BindNull();
  rank ? q.Bind(*rank) : q.BindNull();
  q.Bind(ticket).Run();
}

}  // namespace

void EnsureSchema(TitleDatabase& db) {
  db.Query(
        "CREATE TABLE IF NOT EXISTS run_tickets(id TEXT PRIMARY KEY, player_id TEXT NOT NULL, kind TEXT NOT "
        "NULL, "
        "level INTEGER NOT NULL, build_id TEXT NOT NULL, seed INTEGER NOT NULL, created INTEGER NOT NULL, "
        "expires INTEGER NOT NULL, state TEXT NOT NULL, claim TEXT, call_id TEXT, reason TEXT, score "
        "INTEGER, "
        "rank INTEGER)")
      .Run();
  // UNIQUE on ticket_id allows one job per ticket. A NULL worker marks a job as waiting; a number
  // marks it as taken.
  db.Query(
        "CREATE TABLE IF NOT EXISTS run_jobs(id INTEGER PRIMARY KEY, ticket_id TEXT NOT NULL UNIQUE, "
        "record TEXT NOT NULL, queued INTEGER NOT NULL, worker INTEGER)")
      .Run();
  db.Query("CREATE INDEX IF NOT EXISTS run_tickets_player ON run_tickets(player_id, state)").Run();
}

// A player holds at most one open ticket per kind and level: asking again while it is unused and
// unexpired answers the same ticket (same id, same seed), so asking again never rolls another course.
// A ticket past half its life is retired when asked for again (a run may still last an hour on the
// new one); "renewIn" tells the client when that is.
CloudScripts::Result StartRun(const CallContext& ctx, const json& parameter) {
  EnsureSchema(ctx.db);
  RequestParams p(parameter, "FunctionParameter");
  RunKind kind;
  if (!ParseRunKind(p.String("kind", 16), kind))
    throw ApiError::InvalidParam("kind", "must be endless, level or bonus");
  const int32_t level = p.OptionalInt32("level").value_or(0);
  if (level < 0 || level > 10000) throw ApiError::InvalidParam("level", "must be between 0 and 10000");
  const std::string build = p.String("buildId", kMaxId);
  if (build.empty()) throw ApiError::InvalidParam("buildId", "must not be empty");
  // Endless tickets are stored under level 0 whatever level was sent, so asking with level 3 and
  // then level 7 finds the same ticket.
  const int64_t ticketLevel = kind == RunKind::Endless ? 0 : level;
  const int64_t lifetime = ctx.options.runTicketLifetimeSeconds;
  // Builds the answer for reused and new tickets alike. With created 1000, a lifetime of 7200 and
  // now 1600, renewIn is 1000 + 3600 - 1600 = 3000 seconds.
  auto answer = [&](const std::string& id, int64_t seed, int64_t created, int64_t expires) {
    return Answer("startRun", true,
                  {{"ticket", id},
                   {"seed", seed},
                   {"expiresAt", ServerCalendar::IsoUtc(expires)},
                   {"renewIn", std::max<int64_t>(0, created + lifetime / 2 - ctx.now)}});
  };
  {
    SqlStatement q = ctx.db.Query(
        "SELECT id, seed, created, expires FROM run_tickets WHERE player_id = ? AND kind = ? AND level = ? "
        "AND state = 'open' AND expires > ? ORDER BY created DESC LIMIT 1");
    q.Bind(ctx.playerId).Bind(RunKindName(kind)).Bind(ticketLevel).Bind(ctx.now);
    if (q.Step()) {
      const std::string id = q.Text(0);
      const int64_t created = q.Int(2);
      // Turns false at the very second renewIn reaches 0, so a client that waits exactly that long
      // gets a new ticket.
      if (ctx.now < created + lifetime / 2) return answer(id, q.Int(1), created, q.Int(3));
      // Retired before the count below, so the old ticket does not use up a place: with a limit of
      // 3 and three open, two remain and the new one fits.
      Close(ctx, id, "refused", kReplaced, std::nullopt, std::nullopt);
    }
  }
  {
    // Counts across all kinds and levels. An expired ticket may still be marked open in its row,
    // so the expiry is tested as well.
    SqlStatement q = ctx.db.Query(
        "SELECT COUNT(*) FROM run_tickets WHERE player_id = ? AND state = 'open' AND expires > ?");
    q.Bind(ctx.playerId).Bind(ctx.now);
    if (q.Step() && q.Int(0) >= ctx.options.runMaxOpenTickets)
      throw ApiError("OverLimit", "At most " + std::to_string(ctx.options.runMaxOpenTickets) +
                                      " run tickets may be open at once");
  }
  const std::string id = ServerCrypto::RandomHex(12);
  const std::vector<uint8_t> seedBytes = ServerCrypto::RandomBytes(4);
  // Joins four bytes, lowest first, into a value from 0 to 4294967295; bytes 1, 2, 0, 0 give 1 + 2
  // * 256 = 513. Widening each byte before the shift keeps a high top byte from making the seed
  // negative.
  const int64_t seed = int64_t{seedBytes[0]} | int64_t{seedBytes[1]} << 8 | int64_t{seedBytes[2]} << 16 |
                       int64_t{seedBytes[3]} << 24;
  const int64_t expires = ctx.now + lifetime;
  SqlStatement q = ctx.db.Query(
      "INSERT INTO run_tickets(id, player_id, kind, level, build_id, seed, created, expires, state) "
      "VALUES(?, ?, ?, ?, ?, ?, ?, ?, 'open')");
  q.Bind(id)
      .Bind(ctx.playerId)
      .Bind(RunKindName(kind))
      .Bind(ticketLevel)
      .Bind(build)
      .Bind(seed)
      .Bind(ctx.now)
      .Bind(expires)
      .Run();
  return answer(id, seed, ctx.now, expires);
}

// Works in three stages. Malformed fields throw before the ticket is looked up, and an unknown,
// foreign or used ticket is refused without changing its row. After that the ticket is spent, and
// each failed check closes it with its reason.
CloudScripts::Result SubmitRun(const CallContext& ctx, const json& parameter) {
  EnsureSchema(ctx.db);
  constexpr const char* kType = "submitRun";
  RequestParams p(parameter, "FunctionParameter");
  const std::string id = p.String("ticket", kMaxId);
  const std::string callId = p.OptionalString("callId", kMaxId).value_or("");
  const std::optional<int32_t> score = p.OptionalInt32("score");
  const std::optional<int32_t> coins = p.OptionalInt32("coins");
  const std::optional<int32_t> balls = p.OptionalInt32("balls");
  // The text form is a third larger than the bytes; a longer text cannot hold an acceptable record.
  const size_t maxText = (static_cast<size_t>(ctx.options.runMaxRecordBytes) + 2) / 3 * 4;
  // Taken straight from the JSON, so an overlong text reaches the size refusal below, which is
  // recorded on the ticket. With a limit of 1000 bytes, maxText is 334 * 4 = 1336 characters. The
  // contains test must come first, because reading a missing key of a const JSON object is
  // undefined.
  const json* recordText =
      parameter.is_object() && parameter.contains("record") ? &parameter["record"] : nullptr;
  if (!recordText || !recordText->is_string()) throw ApiError::InvalidParam("record", "must be a text");

  const std::optional<Ticket> found = FindTicket(ctx, id);
  if (!found) return Refused(kType, "unknown ticket");
  const Ticket& t = *found;
  if (t.playerId != ctx.playerId) return Refused(kType, "another player's ticket");
  // A submission without a callId is not matched as a retry: its stored NULL reads back as an
  // empty text, and two empty texts would otherwise compare equal.
  if (t.state != "open") {
    // The same submission again (a retry after a lost answer) gets the answer of the first one.
    if (!callId.empty() && callId == t.callId) return Answer(kType, t.state != "refused", StateOf(t));
    if (t.reason == kReplaced) return Refused(kType, kReplaced);
    return Refused(kType, "ticket used");
  }
  // From here on the ticket is spent, whatever the record holds.
  {
    // Holds only the figures that were sent, so a claimed 0 stays distinct from no claim, which
    // Settle reads as -1.
    json claim = json::object();
    if (score) claim["score"] = *score;
    if (coins) claim["coins"] = *coins;
    if (balls) claim["balls"] = *balls;
    SqlStatement q =
        ctx.db.Query("UPDATE run_tickets SET state = 'checking', claim = ?, call_id = ? WHERE id = ?");
    q.Bind(claim.dump());
    callId.empty() ? q.BindNull() : q.Bind(callId);
    q.Bind(id).Run();
  }
  // Closes the ticket as well as answering, so GetRunResult later gives the same reason.
  auto refuse = [&](const std::string& reason) {
    Close(ctx, id, "refused", reason, std::nullopt, std::nullopt);
    return Refused(kType, reason);
  };
  // The second of expiry is already too late, matching StartRun, which reuses a ticket only while
  // expires is greater than now.
  if (ctx.now >= t.expires) return refuse("ticket expired");
  const std::string& text = recordText->get_ref<const std::string&>();
  if (text.empty()) return refuse("empty record");
  if (text.size() > maxText) return refuse("record too large");
  // Each kind needs the one figure that Settle compares for it; the other figures may be absent.
  if (t.kind == "endless" && !score) return refuse("no score claimed");
  if (t.kind == "level" && !coins) return refuse("no coins claimed");
  if (t.kind == "bonus" && !balls) return refuse("no balls claimed");
  std::string bytes;
  if (!DecodeBase64(text, bytes)) return refuse("not a run record");
  RunRecord record;
  std::string error;
  if (!DecodeRunRecord(bytes, Limits(ctx.options), record, error)) return refuse(error);
  // The record must carry the build, ticket and seed of this ticket, so a recording made for one
  // ticket cannot be handed in under another.
  if (record.buildId != t.buildId) return refuse("record from another build");
  if (record.ticket != t.id) return refuse("record of another ticket");
  if (record.seed != static_cast<uint32_t>(t.seed)) return refuse("record of another seed");
  // A level's ticket may be taken ahead for whichever level comes next (level 0).
  if (RunKindName(record.kind) != t.kind || (t.level != 0 && static_cast<int32_t>(record.level) != t.level))
    return refuse("record of another run");
  // A ticket taken ahead names the level it was played on from now on (the booking names it too).
  if (t.kind == "level" && t.level == 0 && record.level != 0)
    ctx.db.Query("UPDATE run_tickets SET level = ? WHERE id = ?")
        .Bind(static_cast<int64_t>(record.level))
        .Bind(id)
        .Run();
  // Stores the Base64 text as it was sent; TakeJob decodes it again for the verifier.
  SqlStatement q = ctx.db.Query("INSERT INTO run_jobs(ticket_id, record, queued) VALUES(?, ?, ?)");
  q.Bind(id).Bind(text).Bind(ctx.now).Run();
  RunQueue::Wake();
  return Answer(kType, true, {{"state", "checking"}});
}

// A reading call: the tables exist from the server's start on (the run queue makes them).
CloudScripts::Result GetRunResult(const CallContext& ctx, const json& parameter) {
  RequestParams p(parameter, "FunctionParameter");
  const std::string id = p.String("ticket", kMaxId);
  const std::optional<Ticket> t = FindTicket(ctx, id);
  // An unknown ticket and another player's ticket give the same error, so the answer does not tell
  // whether the id exists.
  if (!t || t->playerId != ctx.playerId)
    throw ApiError::InvalidParam("ticket", "is not one of the player's tickets");
  return Answer("getRunResult", true, StateOf(*t));
}

// The select and the update that marks the job must share one write, or two workers could pick the
// same row.
std::optional<Job> TakeJob(TitleDatabase& db, int worker) {
  EnsureSchema(db);
  SqlStatement q = db.Query(
      "SELECT j.id, j.ticket_id, j.record, t.player_id, t.kind, t.level, t.claim FROM run_jobs j "
      "JOIN run_tickets t ON t.id = j.ticket_id WHERE j.worker IS NULL ORDER BY j.id LIMIT 1");
  if (!q.Step()) return std::nullopt;
  Job job;
  job.id = q.Int(0);
  job.ticket = q.Text(1);
  // A text that cannot be decoded still yields a job, with an empty record, so it goes on to be
  // settled instead of blocking the head of the queue.
  if (!DecodeBase64(q.Text(2), job.record)) job.record.clear();
  job.playerId = q.Text(3);
  job.kind = q.Text(4);
  job.level = static_cast<int32_t>(q.Int(5));
  job.claim = q.IsNull(6) ? "{}" : q.Text(6);
  SqlStatement take = db.Query("UPDATE run_jobs SET worker = ? WHERE id = ?");
  take.Bind(static_cast<int64_t>(worker)).Bind(job.id).Run();
  return job;
}

int RequeueTakenJobs(TitleDatabase& db) {
  EnsureSchema(db);
  // The WHERE clause keeps waiting jobs out of the change count returned below, which must be read
  // before another statement changes rows.
  db.Query("UPDATE run_jobs SET worker = NULL WHERE worker IS NOT NULL").Run();
  return db.Changes();
}

void Settle(const CallContext& ctx, const Job& job, const RunReplayReport& report) {
  // Parsing without exceptions turns a broken claim into a discarded value, which is not an
  // object, so each figure then reads as -1.
  const json claim = json::parse(job.claim, nullptr, false);
  auto claimed = [&](const char* key) -> int64_t {
    return claim.is_object() && claim.contains(key) && claim[key].is_number_integer()
               ? claim[key].get<int64_t>()
               : -1;
  };
  // The first failed test gives the reason, and an empty reason means the run is confirmed. Time
  // limit and verifier errors come before the figures, which count only for a replay that ran to
  // its end. An endless replay of 120 against a claim of 150 gives "the replay scored 120, not
  // 150".
  std::string reason;
  const bool endless = job.kind == "endless";
  const bool bonus = job.kind == "bonus";
  if (report.timedOut) {
    reason = "the replay took too long";
  } else if (!report.error.empty()) {
    reason = report.error;
  } else if (!report.ended) {
    reason = endless ? "the replay did not end the run"
             : bonus ? "the replay did not win the bonus level"
                     : "the replay did not win the level";
  } else if (endless && report.score != claimed("score")) {
    reason =
        "the replay scored " + std::to_string(report.score) + ", not " + std::to_string(claimed("score"));
  } else if (bonus && report.balls != claimed("balls")) {
    reason = "the replay put " + std::to_string(report.balls) + (report.balls == 1 ? " ball" : " balls") +
             " in, not " + std::to_string(claimed("balls"));
  } else if (!endless && !bonus && report.coins != claimed("coins")) {
    reason =
        "the replay ate " + std::to_string(report.coins) + " coins, not " + std::to_string(claimed("coins"));
  }
  // Removed for refused and confirmed runs alike, so the job is not taken again.
  ctx.db.Query("DELETE FROM run_jobs WHERE id = ?").Bind(job.id).Run();
  if (!reason.empty()) {
    Close(ctx, job.ticket, "refused", reason, std::nullopt, std::nullopt);
    return;
  }
  // Stays unset for level and bonus runs, and for an endless player with no weekly value.
  std::optional<int64_t> rank;
  if (endless) {
    // Only the tournaments the player paid for this period take the score.
    TitleStatistics::BookVerifiedScore(ctx, ctx.playerId, report.score);
    // Looked up after the booking, so the rank takes this score into account. Position counts from
    // 0: position 0 is stored as rank 1.
    const StatisticDef& weekly = *TitleStatistics::Find("PlayerScore");
    if (TitleStatistics::Value(ctx, weekly, ctx.playerId)) {
      const json around = TitleStatistics::AroundPlayer(ctx, weekly, std::nullopt, ctx.playerId, 1, false);
      const json& board = around["Leaderboard"];
      if (!board.empty()) rank = board[0]["Position"].get<int64_t>() + 1;
    }
  } else {
    // A ticket taken ahead names no level (0): the level played is the record's (checked at submission).
    int64_t level = job.level;
    // Needed chiefly for bonus tickets: SubmitRun writes the played level into a level ticket
    // only, so a bonus ticket taken with level 0 still has 0 here. If the record does not decode,
    // the booking names level 0.
    RunRecord record;
    std::string error;
    if (level == 0 && DecodeRunRecord(job.record, Limits(ctx.options), record, error)) level = record.level;
    // The amount is in hundredths, so 100 is one whole point, the same for a level and a bonus
    // level. The text becomes the ledger entry's function, such as "verified level 12".
    PlayerRecords::AddZoritCents(
        ctx, ctx.playerId, 100,
        (bonus ? "verified bonus level " : "verified level ") + std::to_string(level));
  }
  // The empty reason is stored as NULL, and only an endless run keeps a score.
  Close(ctx, job.ticket, "verified", "", endless ? std::optional<int64_t>(report.score) : std::nullopt, rank);
}

}  // namespace wr::server::RunTickets
