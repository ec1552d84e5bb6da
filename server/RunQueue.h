#pragma once
// The verified runs' job queue: the jobs are rows of the title's store (so they survive a restart: a job
// a worker had taken goes back to the queue when the server starts again), worked by a set of worker
// threads, each with a verifier of its own and one job at a time. A job that passes its wall-time limit
// is refused with a reason and its worker's verifier is replaced.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/RunVerifier.h"
#include "server/TitleDatabase.h"
#include "server/TitleServerOptions.h"

namespace wr::server {

class RunQueue {
 public:
  // `now` is the server clock in seconds (the booking's time). Starts the workers.
  RunQueue(TitleDatabase& db, const TitleServerOptions& options, std::function<int64_t()> now);
  ~RunQueue();  // stops: waits for the jobs in hand, leaves the queued ones queued
  RunQueue(const RunQueue&) = delete;
  RunQueue& operator=(const RunQueue&) = delete;

  // Wakes the workers of every queue: a job was queued.
  static void Wake();
  int workers() const { return static_cast<int>(threads_.size()); }
  // Jobs settled and verifiers replaced since the start (for tests and benchmarks).
  int64_t settled() const { return settled_.load(); }
  int64_t replacedVerifiers() const { return replaced_.load(); }

 private:
  void Work(int worker);

  TitleDatabase& db_;
  const TitleServerOptions& options_;
  std::function<int64_t()> now_;
  std::atomic<bool> stop_{false};
  std::atomic<int64_t> settled_{0}, replaced_{0};
  std::vector<std::thread> threads_;
};

}  // namespace wr::server
