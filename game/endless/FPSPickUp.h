#pragma once
// A pick-up that switches to the first-person camera until the next pick-up that resets the camera.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameManager;
namespace wr {
class Camera;
class SpriteRenderer;
}  // namespace wr

class FPSPickUp : public wr::Component {
 public:
  int scoreValue = 10;
  wr::Ref<wr::Camera> mainCamera;  // found by the tags "MainCamera" and "FPSCamera"
  wr::Ref<wr::Camera> fpsCamera;
  wr::Ref<wr::SpriteRenderer> sprite;
  wr::Ref<GameManager> gameManager;

  void Start() override;
  void OnTriggerEnter(wr::Collider* other) override;
};
