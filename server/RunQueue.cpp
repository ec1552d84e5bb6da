/*
 * Runs worker threads that take queued run jobs from the database, replay each one and settle the
 * result. Taking and settling are separate writes with the replay between them, so a long replay
 * holds up neither. A process-wide bell with a ring counter wakes idle workers.
 */
#include "server/RunQueue.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "server/RunTickets.h"

namespace wr::server {
namespace {

// One bell for every queue of the process: a queued job rings it, idle workers look again.
struct Bell {
  std::mutex mutex;
  std::condition_variable cv;
  uint64_t rings = 0;
};
// Never destroyed: queues of a server stopped at exit may still wait on it while statics go.
Bell& TheBell() {
  static Bell* bell = new Bell;
  return *bell;
}

}  // namespace

void RunQueue::Wake() {
  Bell& b = TheBell();
  {
    std::lock_guard lock(b.mutex);
    ++b.rings;
  }
  b.cv.notify_all();
}

RunQueue::RunQueue(TitleDatabase& db, const TitleServerOptions& options, std::function<int64_t()> now)
    : db_(db), options_(options), now_(std::move(now)) {
  int requeued = 0;
  // Must finish before the threads start, or it would take back a job that a live worker holds.
  db_.Write([&] { requeued = RunTickets::RequeueTakenJobs(db_); });
  if (requeued > 0)
    Log::Info("run queue: " + std::to_string(requeued) + " job(s) taken before the restart queued again");
  if (!options_.runVerifierFactory) return;
  int n = options_.runVerifierWorkers;
  if (n <= 0) n = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 0; i < n; ++i) threads_.emplace_back([this, i] { Work(i + 1); });
}

RunQueue::~RunQueue() {
  // Set before the bell rings, so a woken worker sees it and leaves its loop.
  stop_ = true;
  Wake();
  for (std::thread& t : threads_) t.join();
}

void RunQueue::Work(int worker) {
  std::unique_ptr<RunVerifier> verifier = options_.runVerifierFactory();
  const auto limit = std::chrono::milliseconds(std::max<int64_t>(1, options_.runJobTimeLimitMs));
  Bell& bell = TheBell();
  while (!stop_) {
    // Read before looking for a job: if the count was 7 and a job rings it to 8 before the wait
    // begins, the wait ends at once.
    uint64_t rings = 0;
    {
      std::lock_guard lock(bell.mutex);
      rings = bell.rings;
    }
    std::optional<RunTickets::Job> job;
    try {
      db_.Write([&] { job = RunTickets::TakeJob(db_, worker); });
    } catch (const std::exception& e) {
      Log::Error(std::string("run queue: ") + e.what());
    }
    if (!job) {
      std::unique_lock lock(bell.mutex);
      // The 500 ms limit finds jobs that were not yet visible when the bell rang.
      bell.cv.wait_for(lock, std::chrono::milliseconds(500), [&] { return stop_ || bell.rings != rings; });
      continue;
    }
    RunReplayReport report;
    if (!verifier) {
      report.error = "no verifier";
    } else {
      report = verifier->Replay(job->record, limit);
    }
    if (report.timedOut) report.error.clear();
    // Replaced before settling, so the next job does not meet a verifier that hung or stopped.
    if (report.timedOut || !verifier || report.error == "the verifier stopped") {
      verifier = options_.runVerifierFactory();
      ++replaced_;
    }
    try {
      db_.Write([&] {
        CallContext ctx{db_, options_, now_(), job->playerId, job->ticket};
        RunTickets::Settle(ctx, *job, report);
      });
      ++settled_;
    } catch (const std::exception& e) {
      Log::Error(std::string("run queue: settling ") + job->ticket + ": " + e.what());
    }
  }
}

}  // namespace wr::server
