/*
 * Switches from the main camera to the first-person one and tells the snake's head, with both
 * cameras found by tag at the start. `GameManager::ResetCamera` sets the opposite of all three.
 */
#include "game/endless/FPSPickUp.h"

#include "game/endless/GameManager.h"
#include "game/snake/SnakeHeadMovement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"

using namespace wr;

void FPSPickUp::Start() {
  // The base version finds the run's manager, which the touch handler needs, and this override
  // replaces it.
  EndlessPickUp::Start();
  Engine& engine = *Engine::Current();
  if (GameObject* cam = engine.FindWithTag("MainCamera")) mainCamera = cam->GetComponent<Camera>();
  if (GameObject* cam = engine.FindWithTag("FPSCamera")) fpsCamera = cam->GetComponent<Camera>();
  if (!sprite) sprite = GetComponentInChildren<SpriteRenderer>();
  if (SpriteRenderer* s = sprite.get()) {
    s->receiveShadows = true;
    s->castShadows = true;
  }
}

void FPSPickUp::Apply(GameManager& gm) {
  if (mainCamera) mainCamera->set_enabled(false);
  if (fpsCamera) fpsCamera->set_enabled(true);
  if (gm.snakeHead) gm.snakeHead->isFPS = true;
}

WR_COMPONENT(FPSPickUp, t) {
  t.base<EndlessPickUp>();
  t.field("sprite", &FPSPickUp::sprite);
}
