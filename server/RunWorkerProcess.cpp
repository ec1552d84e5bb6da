/*
 * Keeps one child process alive across replay jobs and talks to it over two pipes. Replay starts
 * the child when pid_ says there is none, writes the request, then waits in ReadLine for one
 * answer line. Kill ends a broken exchange: it closes the pipes, drops half-read output and reaps
 * the child, so the next Replay starts afresh. The methods share the pipe ends, pid_ and buffered_
 * without a lock, so one job must finish before the next begins.
 */
#include "server/RunWorkerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

extern char** environ;

namespace wr::server {

RunWorkerProcess::RunWorkerProcess(std::vector<std::string> command) : command_(std::move(command)) {}

RunWorkerProcess::~RunWorkerProcess() {
  Kill();
}

bool RunWorkerProcess::Spawn(std::string& error) {
  int toChild[2], fromChild[2];
  // Close-on-exec keeps the pipe ends out of other programs the server starts; the copies dup2
  // makes on 0 and 1 do not carry the flag.
  if (pipe2(toChild, O_CLOEXEC) != 0) {
    error = "the verifier stopped";
    return false;
  }
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    error = "the verifier stopped";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  std::vector<char*> argv;
  for (std::string& a : command_) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends must be closed here: while the parent held fromChild[1] itself, read would
  // not report end of output after the child died.
  close(toChild[0]);
  close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  if (rc != 0) {
    // With pid_ at -1, Kill just closes the pipes and signals no process.
    pid_ = -1;
    Kill();
    error = "the verifier stopped";
    Log::Error("run verifier: cannot start " + command_[0]);
    return false;
  }
  // The worker names its build first (loading the game takes a moment).
  std::string hello;
  bool timedOut = false;
  // The start has its own 30 s, but Replay fixed its deadline before calling Spawn, so time spent
  // here also comes off the job's limit.
  if (!ReadLine(hello, std::chrono::steady_clock::now() + std::chrono::seconds(30), timedOut)) {
    Kill();
    error = "the verifier stopped";
    return false;
  }
  const nlohmann::json j = nlohmann::json::parse(hello, nullptr, false);
  if (j.is_object() && j.contains("build") && j["build"].is_string()) build_ = j["build"];
  return true;
}

void RunWorkerProcess::Kill() {
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
  in_ = out_ = -1;
  buffered_.clear();
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
}

bool RunWorkerProcess::ReadLine(std::string& line, std::chrono::steady_clock::time_point deadline,
                                bool& timedOut) {
  for (;;) {
    // One read may bring more than a line; the rest stays in buffered_ for the next call.
    if (const size_t nl = buffered_.find('\n'); nl != std::string::npos) {
      line = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
            .count();
    if (left <= 0) {
      timedOut = true;
      return false;
    }
    pollfd p{out_, POLLIN, 0};
    // Each wait lasts at most a second before the deadline is checked again: 2500 ms left gives
    // waits of 1000, 1000 and about 500.
    const int r = poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) continue;
    char chunk[4096];
    const ssize_t n = read(out_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffered_.append(chunk, static_cast<size_t>(n));
    if (buffered_.size() > (1 << 20)) return false;  // no answer is that long
  }
}

RunReplayReport RunWorkerProcess::Replay(const std::string& record, std::chrono::milliseconds limit) {
  RunReplayReport report;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  if (pid_ <= 0 && !Spawn(report.error)) return report;
  // The byte count lets a record contain newlines: "ab\nc" goes out as "replay 4\nab\nc".
  const std::string request = "replay " + std::to_string(record.size()) + "\n" + record;
  for (size_t sent = 0; sent < request.size();) {
    const ssize_t n = write(in_, request.data() + sent, request.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Kill();
      report.error = "the verifier stopped";
      return report;
    }
    sent += static_cast<size_t>(n);
  }
  std::string line;
  if (!ReadLine(line, deadline, report.timedOut)) {
    // A worker that is late must go, or its answer would be read as the next job's.
    Kill();
    if (!report.timedOut) report.error = "the verifier stopped";
    return report;
  }
  const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (!j.is_object()) {
    Kill();
    report.error = "the verifier stopped";
    return report;
  }
  // A refused record is still a complete exchange, so the worker stays up for the next one.
  if (j.contains("error") && j["error"].is_string()) {
    report.error = j["error"];
    return report;
  }
  report.ended = j.value("ended", false);
  report.score = j.value("score", 0);
  report.coins = j.value("coins", 0);
  report.balls = j.value("balls", 0);
  return report;
}

std::string SiblingProgram(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return name;
  return (self.parent_path() / name).string();
}

}  // namespace wr::server
