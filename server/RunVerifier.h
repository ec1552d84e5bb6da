#pragma once
// The verifier seam of verified runs. The server never runs the game: a verifier (a worker process of
// the app layer that links the game, wrigglo-verify) replays a submitted record and reports what the
// run ended with. Each RunQueue worker owns one verifier and hands it one job at a time.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace wr::server {

struct RunReplayReport {
  // Empty when the replay ran; else why it could not (a record the worker refuses, a dead worker).
  std::string error = {};
  bool timedOut = false;  // the wall-time limit passed; the worker is replaced
  bool ended = false;     // endless: game over reached; level, bonus: the level was won
  int32_t score = 0;
  int32_t coins = 0;
  int32_t balls = 0;  // bonus: balls the finish box counted when the level was won
};

class RunVerifier {
 public:
  virtual ~RunVerifier() = default;
  // The build whose records this verifier replays.
  virtual std::string buildId() const = 0;
  // Replays the record's bytes; gives up after `limit` of wall time (timedOut).
  virtual RunReplayReport Replay(const std::string& record, std::chrono::milliseconds limit) = 0;
};

// Makes a verifier for a worker: at start and whenever one timed out or died.
using RunVerifierFactory = std::function<std::unique_ptr<RunVerifier>()>;

}  // namespace wr::server
