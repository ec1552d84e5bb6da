/*
 * Turns a held finger into cuts in the sand. The pointer listeners set in Start merely switch
 * `isMoving`; Update does the work each frame, moving the cutter to the pointer's world position
 * and then calling CutHere, which passes that position and the radius to the active regions.
 */
#include "game/bonus/Cutter.h"

#include "game/bonus/LevelManager.h"
#include "game/bonus/RegionGenerator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/PointerArea.h"

using namespace wr;

void Cutter::Start() {
  if (!inputArea)
    if (Engine* engine = Engine::Current())
      if (GameObject* go = engine->FindWithTag("Player Input")) inputArea = go->GetComponent<PointerArea>();
  // The listeners hold a Ref instead of `this`, so a press arriving after the cutter is destroyed
  // finds null and does nothing.
  Ref<Cutter> self(this);
  if (PointerArea* area = inputArea.get()) {
    area->AddPointerDownListener([self](const PointerEventData&) {
      if (Cutter* c = self.get()) c->isMoving = true;
    });
    area->AddPointerUpListener([self](const PointerEventData&) {
      if (Cutter* c = self.get()) c->isMoving = false;
    });
  }
  if (ring) ring->SetActive(false);
}

void Cutter::Update() {
  // `isMoving` keeps tracking the finger while `canMove` is false, so a finger still held down
  // resumes cutting as soon as it is allowed again.
  const bool cutting = canMove && isMoving;
  if (ring && ring->activeSelf() != cutting) ring->SetActive(cutting);
  if (!cutting) return;
  // The main camera is looked up once (a search of the scene's objects), not every frame of a drag.
  if (!cam) cam = Camera::main();
  Camera* camera = cam.get();
  if (!camera) return;
  const Vector2 screen = Input::mousePosition();
  Vector3 world = camera->ScreenToWorldPoint(Vector3{screen.x, screen.y, 10});
  // Keeps the cutter's own depth; the pointer decides just x and y.
  world.z = transform()->position().z;
  transform()->set_position(world);
  CutHere();
}

void Cutter::CutHere() {
  LevelManager* levels = LevelManager::Instance();
  if (!levels) return;
  levels->RefreshActive();
  const Vector3 here = transform()->position();
  for (const Ref<RegionGenerator>& region : levels->activeRegions)
    if (RegionGenerator* r = region.get()) r->Cut(here, radius);
}

WR_COMPONENT(Cutter, t) {
  t.field("radius", &Cutter::radius);
  t.field("canMove", &Cutter::canMove);
  t.field("isMoving", &Cutter::isMoving);
  t.field("inputArea", &Cutter::inputArea);
  t.field("cam", &Cutter::cam);
  t.field("ring", &Cutter::ring);
  t.method("CanMove", &Cutter::CanMove);
}
