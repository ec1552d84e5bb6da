/*
 * Switches the view to the first-person camera when the snake's head touches the pick-up, adds
 * score and removes itself. Start looks up the manager and both cameras by tag.
 */
#include "game/endless/FPSPickUp.h"

#include "game/endless/GameManager.h"
#include "game/snake/SnakeHeadMovement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics3d/Collider.h"

using namespace wr;

// OnTriggerEnter may call this early, so it only looks things up and sets flags, and running it
// twice does no harm.
void FPSPickUp::Start() {
  gameManager = GameManager::Find();
  Engine& engine = *Engine::Current();
  if (GameObject* cam = engine.FindWithTag("MainCamera")) mainCamera = cam->GetComponent<Camera>();
  if (GameObject* cam = engine.FindWithTag("FPSCamera")) fpsCamera = cam->GetComponent<Camera>();
  if (!sprite) sprite = GetComponentInChildren<SpriteRenderer>();
  if (SpriteRenderer* s = sprite.get()) {
    s->receiveShadows = true;
    s->castShadows = true;
  }
}

void FPSPickUp::OnTriggerEnter(Collider* other) {
  // A pick-up placed right onto the snake may be touched before it first runs.
  if (!gameManager) Start();
  GameManager* gm = gameManager.get();
  if (!gm || !other->gameObject()->CompareTag("Head") || destroyRequested()) return;
  gm->Collect(scoreValue);
  // The two cameras and isFPS change together; GameManager::ResetCamera sets the same three back.
  if (mainCamera) mainCamera->set_enabled(false);
  if (fpsCamera) fpsCamera->set_enabled(true);
  if (gm->snakeHead) gm->snakeHead->isFPS = true;
  Destroy(gameObject());
}

WR_COMPONENT(FPSPickUp, t) {
  t.field("scoreValue", &FPSPickUp::scoreValue);
  t.field("sprite", &FPSPickUp::sprite);
}
