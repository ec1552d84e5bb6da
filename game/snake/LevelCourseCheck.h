#pragma once
// Proves that a level course can be won: a path of the head from the start to the finish exists that
// keeps clear of every obstacle, bomb and fail zone (so no part is cut and the run is not lost) and eats
// enough food to reach the finish with at least `minParts` parts.
//
// The model: the head runs along +z at the snake's speed and slides sideways at most 10 units per second
// inside |x| <= corridor; the body follows the head's path, so a hazard near the path would cut it.
#include <string>
#include <vector>

namespace wr {
class GameObject;
}

struct CourseItem {
  std::string tag;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

struct CourseParams {
  float speed = 8;         // forward units per second
  float slideSpeed = 10;   // sideways units per second at full deflection
  float corridor = 3;      // |x| limit of the head
  float clearance = 0.6f;  // half-width of the snake plus a margin
  float startZ = 0;        // where the head starts
  int startParts = 3;
  int partsPerFood = 2;
  int minParts = 4;
};

struct CourseCheckResult {
  bool winnable = false;
  int bestParts = 0;  // parts at the finish on the best path
  float finishZ = 0;
  std::string reason;  // why not, when not winnable
};

CourseCheckResult CheckCourse(const std::vector<CourseItem>& items, const CourseParams& params);
// The course items of a level object: every descendant with a tag the game reacts to and a collider,
// as world-space boxes on the ground plane (rotating objects count with their whole swept circle).
std::vector<CourseItem> CollectCourse(const wr::GameObject* levelRoot);
