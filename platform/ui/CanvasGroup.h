#pragma once
// Fades and switches a whole UI subtree: alpha multiplies every graphic below it; with interactable off its
// widgets ignore taps; with blocksRaycasts off taps go through it to what lies underneath.
#include "platform/engine/Component.h"
#include "platform/graphics/Tintable.h"

namespace wr {

class CanvasGroup final : public Component, public Tintable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Products and ands over the enabled groups on `go` and its parents.
  static float AlphaOf(const GameObject* go);
  static bool InteractableAt(const GameObject* go);
  static bool BlocksRaycastsAt(const GameObject* go);

  Color tint() const override { return Color{1, 1, 1, alpha}; }
  void set_tint(const Color& c) override { alpha = c.a; }

  ~CanvasGroup() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wr
