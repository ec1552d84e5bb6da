#pragma once
// Plays a loaded bonus level the way a player would, to prove it can be won: plans a cutter path from the
// first active ball down to the finish that keeps clear of obstacles and pits (a breadth-first search over
// a 0.25-unit grid of the column), then drags the finger along it through the pointer input, keeping the
// cutter a little below the lowest active ball, until the level is decided or the time runs out.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace wr {
class Engine;
}

struct BonusDigResult {
  bool won = false;
  bool lost = false;
  int finished = 0;       // balls counted by the finish box
  double seconds = 0;     // simulated time until the level was decided (or the limit)
  size_t pathPoints = 0;  // 0: no path was found
  std::string failure;    // why the level was not won
};

// The finger of the check, one frame at a time (for callers that run the frame loop themselves).
class BonusDigDriver {
 public:
  // Plans the path for the active level; false when there is none.
  bool Begin(wr::Engine& engine);
  // Feeds the pointer for the next frame: down on the first call, then moves along the path.
  void Step(wr::Engine& engine);
  void End();
  size_t pathPoints() const { return path_.size(); }

 private:
  std::vector<wr::Vector2> path_;
  size_t index_ = 0;
  wr::Vector2 finger_{0, 0};
  bool down_ = false;
};

class BonusDigCheck {
 public:
  // The path (world x/y, top to bottom) for the level now active in `engine`; empty when there is none.
  static std::vector<wr::Vector2> PlanPath(wr::Engine& engine);
  // Digs the active level for at most `limitSeconds` of game time.
  static BonusDigResult Run(wr::Engine& engine, double limitSeconds = 60);
};
