/*
 * Turns the loaded level into a route for the finger and replays it as pointer input. PlanPath
 * lays cells over the sand column, closes those too near the circles from KeepoutsOf, and searches
 * from the first active ball's height to below the lowest region. BonusDigDriver keeps the route
 * and the finger's place on it between frames, so Begin must come before Step. Run alternates Step
 * with engine.Frame, then reads the outcome from GameManagerb and Finish.
 */
#include "game/bonus/BonusDigCheck.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "game/bonus/Ball.h"
#include "game/bonus/Destroyer.h"
#include "game/bonus/Finish.h"
#include "game/bonus/GameManagerb.h"
#include "game/bonus/RegionGenerator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/graphics/Camera.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"

using namespace wr;

namespace {

constexpr float kCell = 0.25f;
// Half the channel a cutter of radius 1 leaves (the sand edge at density 0.7), a ball's radius and a margin.
constexpr float kClearance = 0.7f + 0.3f + 0.15f;

struct Keepout {
  Vector2 centre;
  float radius;
};

// Each thing to avoid becomes a circle around its transform. A box gets half its scaled diagonal,
// so its rotation does not matter: size 1 by 1 at scale 3 by 4 gives 0.5 * 5 = 2.5. An obstacle
// with neither collider uses half its larger scale.
std::vector<Keepout> KeepoutsOf(Engine& engine) {
  std::vector<Keepout> out;
  for (GameObject* go : engine.FindGameObjectsWithTag("Obstacle")) {
    const Vector3 p = go->transform()->position();
    const Vector3 s = go->transform()->lossyScale();
    float r = 0.5f * std::max(std::abs(s.x), std::abs(s.y));
    if (auto* box = go->GetComponent<BoxCollider2D>())
      r = 0.5f * std::hypot(box->size.x * s.x, box->size.y * s.y);
    else if (auto* circle = go->GetComponent<CircleCollider2D>())
      r = circle->radius * std::max(std::abs(s.x), std::abs(s.y));
    out.push_back({{p.x, p.y}, r});
  }
  for (Destroyer* pit : engine.FindObjectsOfType<Destroyer>()) {
    const Vector3 p = pit->transform()->position();
    float r = 0.5f;
    if (auto* circle = pit->GetComponent<CircleCollider2D>()) r = circle->radius;
    out.push_back({{p.x, p.y}, r});
  }
  return out;
}

Ball* FirstActiveBall(Engine& engine) {
  for (Ball* b : engine.FindObjectsOfType<Ball>())
    if (b->IsActive()) return b;
  return nullptr;
}

// Unlike FirstActiveBall this passes over swallowed balls, so a ball still in play sets the
// finger's pace. At equal heights the one found first stays.
Ball* LowestActiveBall(Engine& engine) {
  Ball* lowest = nullptr;
  for (Ball* b : engine.FindObjectsOfType<Ball>())
    if (b->IsActive() && !b->swallowed() &&
        (!lowest || b->transform()->position().y < lowest->transform()->position().y))
      lowest = b;
  return lowest;
}

}  // namespace

std::vector<Vector2> BonusDigCheck::PlanPath(Engine& engine) {
  Ball* ball = FirstActiveBall(engine);
  std::vector<RegionGenerator*> regions = engine.FindObjectsOfType<RegionGenerator>();
  if (!ball || regions.empty()) return {};
  float left = std::numeric_limits<float>::max(), right = -left, bottom = left;
  for (RegionGenerator* r : regions) {
    const Vector3 p = r->transform()->position();
    left = std::min(left, p.x - r->offset.x);
    right = std::max(right, p.x + r->offset.x);
    bottom = std::min(bottom, p.y - r->offset.y);
  }
  const Vector3 start = ball->transform()->position();
  // The cutter stays a unit inside the column, so that it never grinds along a side wall.
  const float x0 = left + 0.8f, x1 = right - 0.8f, top = start.y, end = bottom - 0.5f;
  // For a column from -3 to 3, x0 is -2.2 and x1 is 2.2, so nx is int(17.6) + 1 = 18 and the last
  // cell lies at 2.05. Row 0 is at the ball's height and rows count downwards.
  const int nx = static_cast<int>((x1 - x0) / kCell) + 1;
  const int ny = static_cast<int>((top - end) / kCell) + 1;
  const std::vector<Keepout> keepouts = KeepoutsOf(engine);
  std::vector<uint8_t> blocked(static_cast<size_t>(nx * ny), 0);
  for (int y = 0; y < ny; ++y)
    for (int x = 0; x < nx; ++x) {
      const Vector2 p{x0 + x * kCell, top - y * kCell};
      for (const Keepout& k : keepouts)
        if (glm::length(p - k.centre) < k.radius + kClearance) blocked[static_cast<size_t>(y * nx + x)] = 1;
    }
  // Snaps the ball to the nearest column. In row 0 the cell index equals the column, and the clamp
  // keeps a ball beyond the margins on the grid.
  const int sx = std::clamp(static_cast<int>(std::lround((start.x - x0) / kCell)), 0, nx - 1);
  // -2 marks a cell not reached yet and -1 the start; other values are the index of the cell it
  // was reached from.
  std::vector<int> from(static_cast<size_t>(nx * ny), -2);
  std::deque<int> queue{sx};
  from[static_cast<size_t>(sx)] = -1;
  blocked[static_cast<size_t>(sx)] = 0;
  int goal = -1;
  // Straight down first, then down diagonals, then sideways; never up.
  const int moves[][2] = {{0, 1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}};
  while (!queue.empty() && goal < 0) {
    const int c = queue.front();
    queue.pop_front();
    const int cx = c % nx, cy = c / nx;
    // Cells leave the queue in order of distance, so the first bottom cell has the fewest moves, a
    // diagonal counting as one.
    if (cy == ny - 1) {
      goal = c;
      break;
    }
    for (const auto& m : moves) {
      const int x = cx + m[0], y = cy + m[1];
      if (x < 0 || x >= nx || y >= ny) continue;
      const int n = y * nx + x;
      if (blocked[static_cast<size_t>(n)] || from[static_cast<size_t>(n)] != -2) continue;
      from[static_cast<size_t>(n)] = c;
      queue.push_back(n);
    }
  }
  if (goal < 0) return {};
  std::vector<Vector2> path;
  // Walks back from the goal until it meets the start's -1, so the points come out bottom to top
  // and need reversing.
  for (int c = goal; c >= 0; c = from[static_cast<size_t>(c)])
    path.push_back({x0 + (c % nx) * kCell, top - (c / nx) * kCell});
  std::reverse(path.begin(), path.end());
  // Undoes the snapping for the first point, so the finger goes down at the ball's exact x.
  path.front().x = start.x;
  return path;
}

bool BonusDigDriver::Begin(Engine& engine) {
  path_ = BonusDigCheck::PlanPath(engine);
  index_ = 0;
  down_ = false;
  if (path_.empty()) return false;
  finger_ = path_.front();
  return true;
}

void BonusDigDriver::Step(Engine& engine) {
  if (path_.empty()) return;
  const float lead = 1.4f;   // how far below the lowest ball the finger digs
  const float speed = 5.0f;  // units per second along the path
  Ball* lowest = LowestActiveBall(engine);
  // Without a ball the floor is the finger's own height, which permits sideways moves but no
  // deeper ones.
  const float floor = lowest ? lowest->transform()->position().y - lead : finger_.y;
  // Along the path, no faster than `speed` and no deeper than `lead` below the ball.
  float budget = speed * (engine.time().deltaTime > 0 ? engine.time().deltaTime : 1 / 60.0f);
  // At 60 frames a second the budget is about 0.083 units, so a straight 0.25 step takes three
  // frames, while one long frame may pass several points.
  while (budget > 0 && index_ + 1 < path_.size() && path_[index_ + 1].y >= floor) {
    const Vector2 next = path_[index_ + 1];
    const float step = glm::length(next - finger_);
    if (step <= budget) {
      budget -= step;
      finger_ = next;
      ++index_;
    } else {
      finger_ += (next - finger_) * (budget / step);
      budget = 0;
    }
  }
  Camera* cam = Camera::main();
  if (!cam) return;
  const Vector3 screen = cam->WorldToScreenPoint(Vector3{finger_.x, finger_.y, 0});
  const Vector2 p{screen.x, screen.y};
  if (!down_) {
    InputFeed::PointerDown(p);
    down_ = true;
  } else {
    InputFeed::PointerMove(p);
  }
}

void BonusDigDriver::End() {
  if (down_) InputFeed::PointerUp();
  down_ = false;
}

BonusDigResult BonusDigCheck::Run(Engine& engine, double limitSeconds) {
  BonusDigResult result;
  BonusDigDriver finger;
  finger.Begin(engine);
  result.pathPoints = finger.pathPoints();
  if (result.pathPoints == 0) {
    result.failure = "no cutter path from the first ball to the finish";
    return result;
  }
  const double start = engine.time().time;
  while (engine.time().time - start < limitSeconds) {
    GameManagerb* manager = GameManagerb::Instance();
    if (!manager) {
      result.failure = "the bonus manager is gone";
      break;
    }
    if (manager->won || manager->lost) break;
    // The pointer is fed before the frame that has to react to it.
    finger.Step(engine);
    engine.Frame();
  }
  finger.End();
  // One more frame lets the release be handled. The manager is read after it, so a win in that
  // frame still counts.
  engine.Frame();
  result.seconds = engine.time().time - start;
  GameManagerb* manager = GameManagerb::Instance();
  result.won = manager && manager->won;
  result.lost = manager && manager->lost;
  if (Finish* f = Finish::Current()) result.finished = f->currentAmount;
  if (!result.won && result.failure.empty())
    result.failure = result.lost ? "the level was lost" : "no win within the time limit";
  return result;
}
