/*
 * CollectCourse walks a level's object tree and flattens tagged colliders to boxes on the x-z
 * plane; CheckCourse searches those boxes slice by slice along z, over a grid of lanes across the
 * corridor. For each lane it keeps the most food a clear path can have eaten so far, so the result
 * is the best chain length and not mere reachability. The two share only the CourseItem list, so a
 * hand-made list can be checked without a scene.
 */
#include "game/snake/LevelCourseCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/snake/SceneBehaviours.h"
#include "platform/engine/GameObject.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/CapsuleCollider.h"
#include "platform/physics3d/SphereCollider.h"

using namespace wr;

namespace {

bool Has(const std::string& tag, const char* word) {
  return tag.find(word) != std::string::npos;
}
bool IsHazard(const std::string& tag) {
  return Has(tag, "Obstacle") || Has(tag, "Bomb") || Has(tag, "LF");
}

void Collect(const GameObject* go, std::vector<CourseItem>& out) {
  const std::string& tag = go->tag();
  bool relevant = IsHazard(tag) || Has(tag, "Food") || Has(tag, "Finish");
  if (relevant) {
    const Transform* t = go->transform();
    Vector3 scale = t->lossyScale();
    bool spins = go->GetComponent<Rotator>() || go->GetComponent<RotateObject>();
    for (const auto& c : go->components()) {
      Vector3 half{0, 0, 0};
      if (auto* box = dynamic_cast<const BoxCollider*>(c.get())) {
        half = box->size.get() * 0.5f;
      } else if (auto* sphere = dynamic_cast<const SphereCollider*>(c.get())) {
        half = Vector3{sphere->radius.get()};
      } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(c.get())) {
        // The capsule's axis is not read: a cube of the larger half extent covers it whichever way
        // it lies, so radius 0.5 and height 3 give 1.5 on each axis.
        const float e = std::max(capsule->radius.get(), capsule->height * 0.5f);
        half = {e, e, e};
      } else {
        continue;
      }
      const Vector3 center = static_cast<const Collider*>(c.get())->center;
      half *= Vector3{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
      Vector3 mid = t->TransformPoint(center);
      float ex, ez;
      if (spins) {
        // The circle's radius is the half diagonal: half sizes 3 and 4 give 5, which holds at any
        // yaw.
        ex = ez = std::sqrt(half.x * half.x + half.z * half.z);
      } else {
        // The box's footprint under the object's rotation.
        Vector3 ax = t->rotation() * Vector3{half.x, 0, 0}, az = t->rotation() * Vector3{0, 0, half.z},
                ay = t->rotation() * Vector3{0, half.y, 0};
        // Summing the absolute x and z parts of the three rotated half axes gives the enclosing
        // box; half sizes 2 and 1 under a yaw of 90 degrees become 1 and 2.
        ex = std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x);
        ez = std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z);
      }
      out.push_back({tag, mid.x - ex, mid.x + ex, mid.z - ez, mid.z + ez});
    }
  }
  for (const Transform* child : go->transform()->children()) {
    const GameObject* c = child->gameObject();
    // An inactive child is skipped with its whole subtree; the root's own state is not asked, so a
    // switched-off level can be collected.
    if (c->activeSelf()) Collect(c, out);
  }
}

}  // namespace

std::vector<CourseItem> CollectCourse(const GameObject* levelRoot) {
  std::vector<CourseItem> out;
  if (levelRoot) Collect(levelRoot, out);
  return out;
}

CourseCheckResult CheckCourse(const std::vector<CourseItem>& items, const CourseParams& p) {
  CourseCheckResult result;
  float finishZ = std::numeric_limits<float>::max();
  for (const auto& it : items)
    if (Has(it.tag, "Finish")) finishZ = std::min(finishZ, it.minZ);
  if (finishZ == std::numeric_limits<float>::max()) {
    result.reason = "the course has no finish";
    return result;
  }
  result.finishZ = finishZ;
  if (finishZ <= p.startZ) {
    result.reason = "the finish lies behind the start";
    return result;
  }

  constexpr float kLane = 0.1f, kStep = 0.2f;
  const int lanes = static_cast<int>(std::round(2 * p.corridor / kLane)) + 1;
  // Lanes the head may shift in one slice, at least 1: 10 / 8 * 0.2 / 0.1 = 2.5 is rounded down to
  // 2. The small term keeps a whole ratio that comes out just under its value from losing a lane.
  const int reach = std::max(1, static_cast<int>(std::floor(p.slideSpeed / p.speed * kStep / kLane + 1e-4f)));
  auto laneX = [&](int i) { return -p.corridor + kLane * static_cast<float>(i); };

  // Food is counted once, at the slice of its centre.
  std::vector<const CourseItem*> food;
  for (const auto& it : items)
    if (Has(it.tag, "Food") && !IsHazard(it.tag)) food.push_back(&it);
  auto blocked = [&](float x, float z) {
    for (const auto& it : items)
      if (IsHazard(it.tag) && x > it.minX - p.clearance && x < it.maxX + p.clearance &&
          z > it.minZ - p.clearance && z < it.maxZ + p.clearance)
        return true;
    return false;
  };

  // best[i] = most food eaten on a clear path reaching lane i at the current slice; -1 = unreachable.
  std::vector<int> best(static_cast<size_t>(lanes), -1), next(static_cast<size_t>(lanes));
  // The lane at x = 0: number 30 of 61 (0 to 60) for a corridor of 3.
  int start = static_cast<int>(std::round(p.corridor / kLane));
  if (blocked(laneX(start), p.startZ)) {
    result.reason = "the start is blocked";
    return result;
  }
  best[static_cast<size_t>(start)] = 0;
  for (float z = p.startZ; z < finishZ; z += kStep) {
    float z2 = std::min(z + kStep, finishZ);
    std::fill(next.begin(), next.end(), -1);
    for (int i = 0; i < lanes; ++i) {
      if (best[static_cast<size_t>(i)] < 0) continue;
      for (int j = std::max(0, i - reach); j <= std::min(lanes - 1, i + reach); ++j) {
        float x2 = laneX(j), xm = (laneX(i) + x2) * 0.5f;
        // The midpoint is tested as well as the end, for a diagonal step could otherwise clip a
        // hazard's corner between slices.
        if (blocked(x2, z2) || blocked(xm, (z + z2) * 0.5f)) continue;
        int eaten = best[static_cast<size_t>(i)];
        for (const CourseItem* f : food) {
          float cz = (f->minZ + f->maxZ) * 0.5f;
          if (cz >= z && cz < z2 && x2 > f->minX - p.clearance && x2 < f->maxX + p.clearance) ++eaten;
        }
        next[static_cast<size_t>(j)] = std::max(next[static_cast<size_t>(j)], eaten);
      }
    }
    best.swap(next);
    if (std::all_of(best.begin(), best.end(), [](int b) { return b < 0; })) {
      result.reason = "no clear path past z = " + std::to_string(z2);
      return result;
    }
  }
  // At least one lane is still reachable here, so most is 0 or more; 3 starting parts, 2 per food
  // and one food eaten give 5.
  int most = *std::max_element(best.begin(), best.end());
  result.bestParts = p.startParts + most * p.partsPerFood;
  result.winnable = result.bestParts >= p.minParts;
  if (!result.winnable)
    result.reason = "the finish is reachable only with " + std::to_string(result.bestParts) + " parts";
  return result;
}
