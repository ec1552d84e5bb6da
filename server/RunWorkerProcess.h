#pragma once
// A verifier that is a worker program of its own (wrigglo-verify): started on the first job, fed one record
// at a time over its standard input, answering one JSON line per record on its standard output. A worker
// that passes a job's wall-time limit is killed (the queue then makes a new one); one that exits is
// reported as stopped. The server links no game code: the worker program does.
//
// Protocol: the worker first writes {"build": ID}; then, for each request "replay N\n" followed by N bytes,
// one line {"ended": bool, "score": n, "coins": n} or {"error": text}.
#include <sys/types.h>

#include <string>
#include <vector>

#include "server/RunVerifier.h"

namespace wr::server {

class RunWorkerProcess final : public RunVerifier {
 public:
  // `program` and its arguments.
  explicit RunWorkerProcess(std::vector<std::string> command);
  ~RunWorkerProcess() override;  // kills the worker
  RunWorkerProcess(const RunWorkerProcess&) = delete;
  RunWorkerProcess& operator=(const RunWorkerProcess&) = delete;

  std::string buildId() const override { return build_; }
  RunReplayReport Replay(const std::string& record, std::chrono::milliseconds limit) override;

 private:
  bool Spawn(std::string& error);
  void Kill();
  // One line from the worker before `deadline`; false on timeout (timedOut set) or end of output.
  bool ReadLine(std::string& line, std::chrono::steady_clock::time_point deadline, bool& timedOut);

  std::vector<std::string> command_;
  std::string build_;
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;  // the worker's stdin (we write) and stdout (we read)
  std::string buffered_;
};

// The worker program beside the running executable ("<dir of /proc/self/exe>/<name>"), else `name`.
std::string SiblingProgram(const std::string& name);

}  // namespace wr::server
