#pragma once
// Replays a recorded run headless with the game's own simulation and reads its outcome: the code the
// title's verifier workers run (wrigglo-verify), and the determinism tests' replayer.
//
// A run starts the way the live game starts it: the run's scene is loaded with the saved level and
// snake model of the record, the engine-wide random generator is seeded with the ticket's seed once
// the scene's objects are in place, and every frame then reads the recorded input of its turn. An
// endless run starts with its scene; a level starts at its play button, after the record's
// `startFrame` frames of the main menu (at least one), so its record begins with the level's first frame.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/RunRecord.h"

namespace wr {

class Engine;

// What a run ended with, read after its last frame.
struct RunOutcome {
  bool ended = false;  // endless: the game is over; level, bonus: the level is won
  int32_t score = 0;   // endless score
  int32_t coins = 0;   // coins eaten in a level
  int32_t balls = 0;   // balls in the bonus level's finish box when it was won
  bool operator==(const RunOutcome&) const = default;
};

// The scene of a run kind: "Main" for the endless mode, build index 1 for a level, build index 2 for
// the bonus game. False for a kind that has no recorded scene.
bool RunSceneFor(RunKind kind, int& buildIndex, std::string& name);
// The outcome of the run on `engine` as it stands (the run's scene must be loaded).
RunOutcome ReadRunOutcome(RunKind kind);
// On a freshly loaded run scene: brings the run to the frame its record starts at (seeded; a level
// past its main menu and started). False when the level scene has no start panel.
bool StartRecordedRun(Engine& engine, const RunRecord& record);
// Prepares the saved state a run of `record` starts from (level, bonus level, snake model) in the
// preference store.
void PrepareRunPrefs(const RunRecord& record);

// A data folder of its own for a replayed or scripted run (the endless mode keeps its best scores there),
// removed afterwards; the previous data folder is restored.
class RunDataDir {
 public:
  RunDataDir();
  ~RunDataDir();
  RunDataDir(const RunDataDir&) = delete;
  RunDataDir& operator=(const RunDataDir&) = delete;

 private:
  std::filesystem::path previous_, dir_;
};

struct ReplayResult {
  std::string error;  // empty when the replay ran to its last frame
  RunOutcome outcome;
  uint32_t frames = 0;
  std::vector<uint64_t> hashes;  // the world's state hash after every frame, when asked for
};

// Replays `record` on a fresh headless engine with prefs in memory (the caller's store is replaced).
ReplayResult ReplayRun(const RunRecord& record, bool hashEveryFrame = false);

}  // namespace wr
