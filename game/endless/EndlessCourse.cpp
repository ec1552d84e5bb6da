/*
 * Moves the scenery along with the head, whose z is the reference for every step of LateUpdate.
 * The ground follows it, tiles left behind jump ahead, pick-ups are created up to lookAhead, and
 * old objects are destroyed. nextZ_ carries the position of the next pick-up from frame to frame,
 * starting at firstZ.
 */
#include "game/endless/EndlessCourse.h"

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

using namespace wr;

void EndlessCourse::Start() {
  nextZ_ = firstZ;
}

void EndlessCourse::LateUpdate() {
  Transform* h = head.get();
  if (!h) return;
  const float z = h->position().z;
  if (ground) {
    Vector3 p = ground->transform()->position();
    p.z = z + groundLead;
    ground->transform()->set_position(p);
  }

  // A tile wholly behind the head (and the camera) goes to the front of the row.
  const float rowLength = tileLength * static_cast<float>(tiles.size());
  for (const auto& ref : tiles)
    if (Transform* tile = ref.get()) {
      Vector3 p = tile->position();
      // With the default sizes a tile moves once its centre is more than 17.5 behind the head (5 +
      // 12.5). The rowLength test keeps the loop below from running forever when tileLength is 0.
      if (p.z + tileLength / 2 < z - keepBehind / 2 && rowLength > 0) {
        while (p.z + tileLength / 2 < z - keepBehind / 2) p.z += rowLength;
        tile->set_position(p);
      }
    }

  // Lay out what is coming.
  std::vector<GameObject*> templates;
  for (const auto& t : pickUps)
    if (t) templates.push_back(t.get());
  // Catches up within one frame: with the head at 0, rows are laid from 60 until nextZ_ reaches
  // 70. It ends only because spacing is positive.
  while (!templates.empty() && nextZ_ < z + lookAhead) {
    GameObject* tpl = templates[static_cast<size_t>(Random::Range(0, static_cast<int>(templates.size())))];
    const Vector3 at{Random::Range(-laneHalfWidth, laneHalfWidth), pickUpHeight, nextZ_};
    Instantiate(tpl, at, tpl->transform()->rotation(), transform());
    // The default spacing of 9 gives steps between 6.3 and 11.7.
    nextZ_ += spacing * Random::Range(0.7f, 1.3f);
  }

  // Forget what is far behind, and cubes that fell off the field.
  Transform* self = transform();
  // Pick-ups laid out above are children of this object, so any other child placed here would be
  // cleared away in the same manner.
  for (int i = 0; i < self->childCount(); ++i) {
    Transform* c = self->GetChild(i);
    if (c && c->position().z < z - keepBehind && !c->gameObject()->destroyRequested())
      Destroy(c->gameObject());
  }
  // GameManager creates the cubes without a parent, so they are found by their tag.
  for (GameObject* cube : Engine::Current()->FindGameObjectsWithTag("FallingCube")) {
    const Vector3 p = cube->transform()->position();
    if ((p.z < z - keepBehind || p.y < -30) && !cube->destroyRequested()) Destroy(cube);
  }
}

WR_COMPONENT(EndlessCourse, t) {
  t.field("head", &EndlessCourse::head);
  t.field("ground", &EndlessCourse::ground);
  t.field("tiles", &EndlessCourse::tiles);
  t.field("tileLength", &EndlessCourse::tileLength);
  t.field("pickUps", &EndlessCourse::pickUps);
  t.field("groundLead", &EndlessCourse::groundLead);
  t.field("firstZ", &EndlessCourse::firstZ);
  t.field("spacing", &EndlessCourse::spacing);
  t.field("laneHalfWidth", &EndlessCourse::laneHalfWidth);
  t.field("pickUpHeight", &EndlessCourse::pickUpHeight);
  t.field("lookAhead", &EndlessCourse::lookAhead);
  t.field("keepBehind", &EndlessCourse::keepBehind);
}
