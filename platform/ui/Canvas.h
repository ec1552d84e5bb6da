#pragma once
// The root of a screen-space UI: it maps its canvas units to the window. With ScaleWithScreenSize (the
// default) one canvas unit is scaleFactor() pixels, blending the width and height ratios to the reference
// resolution by matchWidthOrHeight (0 width, 1 height). Canvases draw over every camera view, in order of
// sortingOrder (ties: the earlier canvas first); within a canvas, children draw after their parent and
// later siblings after earlier ones. Put a Canvas on a root object; a Canvas below another acts as a group.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace wr {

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
  // input and before drawing). Boxes whose place did not change are left alone.
  static void ForceUpdateCanvases();

  ~Canvas() override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

template <>
struct EnumTraits<CanvasScaleMode> {
  static constexpr std::array names = {"ConstantPixelSize", "ScaleWithScreenSize"};
};

}  // namespace wr
