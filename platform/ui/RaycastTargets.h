#pragma once
// The raycast targets of every canvas, topmost first, kept between pointer events. A hit test walks this
// flat list instead of the whole drawing order: each entry is an enabled Graphic with raycastTarget on an
// active object, not below a canvas group that lets taps through, with its box on the screen (widened a
// little, so that it only ever rules points out; the exact test is the one the full walk makes).
//
// The list is rebuilt when something it was made from changed. The UI components report their
// lifecycle (woken, switched on or off, destroyed) through MarkChanged(); reparenting shows in
// Transform::parentChangeCount(); the rest (the public fields raycastTarget, blocksRaycasts,
// sortingOrder, the boxes' anchors and sizes, the poses of the targets and their parents, the screen
// size) is kept beside the list and compared before it is used, the poses only when
// Transform::changeCount() moved.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/graphics/Rect.h"
#include "platform/ui/Canvas.h"

namespace wr {

class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

class RaycastTargets {
 public:
  // The topmost target under the screen point (pixels, bottom-left origin), or null.
  Graphic* Raycast(const Vector2& screen);
  // The same by walking every canvas's drawing order now (what the list stands for).
  static Graphic* RaycastByWalk(const Vector2& screen);

  // Something a hit test depends on changed in a way the list cannot see by comparing: a UI component
  // woke, was switched on or off or went away. Cheap; the next hit test rebuilds.
  static void MarkChanged() { ++changes_; }
  // How often the list was built, and how many targets it holds (for tests and benchmarks).
  uint64_t rebuilds() const { return rebuilds_; }
  size_t size() const { return targets_.size(); }

 private:
  // A pose in the screen plane: x' = a x + c y + tx, y' = b x + d y + ty.
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 operator()(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
      return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
              b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
  };
  static Affine LocalPose(const Transform* t);
  struct Target {
    Graphic* graphic;
    Rect bounds;   // screen pixels, widened
    bool bounded;  // false: the box cannot be bounded on the screen (tilted, squashed flat); always test
  };
  struct Pose {
    const Transform* transform;
    Vector3 position, scale;
    Quaternion rotation;
  };
  struct Box {
    const RectTransform* rect;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
  };
  struct CanvasInputs {
    const Canvas* canvas;
    int sortingOrder;
    CanvasScaleMode scaleMode;
    Vector2 referenceResolution;
    float matchWidthOrHeight;
  };

  bool Valid();
  void Rebuild();
  void Watch(size_t index);  // the pose and box of order_[index] and its parents

  std::vector<Target> targets_;
  // What the list was made from.
  std::vector<CanvasInputs> canvases_;
  // Every graphic seen with its enabled and raycastTarget; every object's (first) canvas group with
  // enabled and blocksRaycasts.
  std::vector<std::pair<const Graphic*, uint8_t>> graphics_;
  std::vector<std::pair<const CanvasGroup*, uint8_t>> groups_;
  std::vector<Pose> poses_;  // the targets and their parents
  std::vector<Box> boxes_;
  // Scratch for a rebuild: one canvas's drawing order, and per entry its parent in it, whether it is
  // watched, whether a canvas group lets taps through it, whether it lies flat on the screen, the box
  // its children lay out in and its place on the screen.
  std::vector<GameObject*> order_;
  std::vector<int> parents_;
  std::vector<char> watched_, passes_, flat_;
  std::vector<Vector2> content_;
  std::vector<Affine> world_;
  int screenWidth_ = -1, screenHeight_ = -1;
  uint64_t seenChanges_ = 0, seenParentChanges_ = 0, seenTransformChanges_ = 0;
  bool built_ = false;
  uint64_t rebuilds_ = 0;
  static inline uint64_t changes_ = 0;
};

}  // namespace wr
