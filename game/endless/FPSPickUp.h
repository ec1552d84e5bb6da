#pragma once
// A pick-up that switches to the first-person camera until the next pick-up that resets the camera.
#include "game/endless/EndlessPickUp.h"

namespace wr {
class Camera;
class SpriteRenderer;
}  // namespace wr

class FPSPickUp : public EndlessPickUp {
 public:
  wr::Ref<wr::Camera> mainCamera;  // found by the tags "MainCamera" and "FPSCamera"
  wr::Ref<wr::Camera> fpsCamera;
  wr::Ref<wr::SpriteRenderer> sprite;

  void Start() override;

 protected:
  void Apply(GameManager& gm) override;
};
