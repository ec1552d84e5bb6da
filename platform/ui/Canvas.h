#pragma once
// The root of a screen-space UI: it maps its canvas units to the window. With ScaleWithScreenSize (the
// default) one canvas unit is scaleFactor() pixels, blending the width and height ratios to the reference
// resolution by matchWidthOrHeight (0 width, 1 height). Canvases draw over every camera view, in order of
// sortingOrder (ties: the earlier canvas first); within a canvas, children draw after their parent and
// later siblings after earlier ones. Put a Canvas on a root object; a Canvas below another acts as a group.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace wr {

namespace detail {
struct CanvasLayoutRecord;
}

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Component {
 public:
  int sortingOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;

  float scaleFactor() const;
  // Canvas units across the window.
  Vector2 size() const;
  bool isRootCanvas() const;
  // Places the canvas on the screen and every box below it (top-down).
  void ApplyLayout();
  // Active objects below the canvas (the canvas's own object first), in drawing order.
  void CollectDrawOrder(std::vector<GameObject*>& out) const;

  // Enabled root canvases on active objects, in drawing order.
  static std::vector<Canvas*> SortedCanvases();
  // Lays out every canvas that has woken, switched off ones too (the UI event system does this before
  // input and before drawing). Boxes whose place did not change are left alone, and a canvas whose
  // boxes, objects and screen are as the last pass left them is not walked again (see LayoutRecord).
  static void ForceUpdateCanvases();
  // A box, layout group or canvas was made or went away: the next ForceUpdateCanvases lays out anew.
  static void MarkLayoutChanged() { ++layoutChanges_; }
  // How often ForceUpdateCanvases laid out a canvas (for tests and benchmarks).
  static uint64_t layoutPasses() { return layoutPasses_; }

  ~Canvas() override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Canvas();

 private:
  // What the last pass of ForceUpdateCanvases read, in the order it read it: every box below the canvas
  // (anchors, pivot, size, place, its object's active flag), every plain object with boxes below it (its
  // local position), every layout group's settings, the canvas's settings and pose, and the screen. A
  // pass from the same inputs writes nothing, so while they compare equal it is skipped. The record is
  // only read while no box or layout group was made or deleted and no transform changed parent since
  // (MarkLayoutChanged, Transform::parentChangeCount), so every object in it is alive and in its place.
  void PlaceOnScreen();
  void LayoutRecorded();
  bool RecordHolds() const;
  std::unique_ptr<detail::CanvasLayoutRecord> record_;
  static inline uint64_t layoutChanges_ = 0;
  static inline uint64_t layoutPasses_ = 0;
};

template <>
struct EnumTraits<CanvasScaleMode> {
  static constexpr std::array names = {"ConstantPixelSize", "ScaleWithScreenSize"};
};

}  // namespace wr
