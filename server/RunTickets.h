#pragma once
// Verified runs on the title: tickets ("startRun"), submissions ("submitRun") and their results
// ("getRunResult"), and the booking of what a replay confirmed. A ticket is one player's, for one run
// and one submission, and carries the seed the server chose. A submission is checked at once (ticket,
// player, build, sizes) and queued for a verifier; its outcome is booked in one write.
#include <cstdint>
#include <optional>
#include <string>

#include "server/CallContext.h"
#include "server/CloudScripts.h"
#include "server/RunVerifier.h"

namespace wr::server::RunTickets {

// The tables of tickets and of the job queue (idempotent; run inside a write).
void EnsureSchema(TitleDatabase& db);

CloudScripts::Result StartRun(const CallContext& ctx, const nlohmann::json& parameter);
CloudScripts::Result SubmitRun(const CallContext& ctx, const nlohmann::json& parameter);
CloudScripts::Result GetRunResult(const CallContext& ctx, const nlohmann::json& parameter);

// A queued job, as a worker takes it.
struct Job {
  int64_t id = 0;
  std::string ticket;
  std::string playerId;
  std::string kind;
  int32_t level = 0;
  std::string record;  // the record's bytes
  std::string claim;   // the submitted claim (JSON)
};

// Inside a write: the oldest queued job, marked as taken by `worker`.
std::optional<Job> TakeJob(TitleDatabase& db, int worker);
// Inside a write: jobs a worker had taken when the server stopped go back to the queue.
int RequeueTakenJobs(TitleDatabase& db);
// Inside a write: compares the report with the claim, books what the run earned (the level's token
// point; an enrolled player's endless score on the tournaments he is enrolled in) or records the
// refusal, and closes the job. `ctx.playerId` is the job's player. A bonus level's win books its
// token point as a level's does.
void Settle(const CallContext& ctx, const Job& job, const RunReplayReport& report);

}  // namespace wr::server::RunTickets
