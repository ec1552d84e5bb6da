#pragma once
// A scripted player of recorded runs, for the determinism tests, the verified-run scenarios and the
// replay benchmarks: it plays a real endless run or level with the joystick (pointer drags), the
// steering keys and taps on the run's buttons, or digs a bonus level with the finger along a planned
// path, and records it as the live game does.
#include <cstdint>
#include <vector>

#include "app/RunReplay.h"

namespace wr {

struct BotRunOptions {
  RunKind kind = RunKind::Endless;
  uint32_t level = 1;
  uint32_t seed = 1;
  uint32_t maxFrames = 3000;  // recorded frames (a level: from its start on, after its main menu)
  // Stop at the frame the run ends (game over, level won); else play all `maxFrames`.
  bool stopAtEnd = true;
  bool hashEveryFrame = false;
};

struct BotRun {
  RunRecord record;  // kind, level, seed and input; ticket and build id are the caller's
  RunOutcome outcome;
  std::vector<uint64_t> hashes;
};

// What the bot does at frame `frame` of a run (input fed for the next frame); `dragging` is its state.
void BotAct(RunKind kind, uint32_t frame, bool& dragging);

// On a fresh headless engine with prefs in memory, as ReplayRun does.
BotRun PlayBotRun(const BotRunOptions& options);

}  // namespace wr
