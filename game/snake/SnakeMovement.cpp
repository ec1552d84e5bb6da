/*
 * Moves a chain of transforms from front to back in each physics step, without velocities or
 * forces. The list must already hold a leader, since new pieces are cloned at the place of the
 * last one. Update only notes the key press; the step does the adding once the chain has moved.
 */
#include "game/snake/SnakeMovement.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using namespace wr;

// _iBeginSize counts the leader: 5 adds four pieces, 1 or less adds none.
void SnakeMovement::Start() {
  for (int i = 0; i < _iBeginSize - 1; ++i) AddBodyPart();
}

void SnakeMovement::AddBodyPart() {
  Transform* last = mlist_BodyParts.empty() ? nullptr : mlist_BodyParts.back().get();
  if (!last || !_gBodyPrefab) {
    Log::Warning("SnakeMovement: no leader in mlist_BodyParts or no body template; nothing added");
    return;
  }
  // The clone becomes a child of this object, which matters because FixedUpdate compares local
  // positions.
  GameObject* part = Instantiate(_gBodyPrefab.get(), last->position(), last->rotation(), transform());
  mlist_BodyParts.emplace_back(part->transform());
}

// A flag, not a counter: two presses before the next step add one piece.
void SnakeMovement::Update() {
  // Key edges last one frame, and a frame may have no physics step: remember the press for the next step.
  if (Input::DeveloperKeyDown(KeyCode::F)) addPending_ = true;
}

void SnakeMovement::FixedUpdate() {
  // Returning here keeps a pending add, which is then served once movement is allowed.
  if (!_bCanMove) return;
  Transform* leader = mlist_BodyParts.empty() ? nullptr : mlist_BodyParts[0].get();
  if (!leader) return;
  leader->Translate(leader->forward() * (_fSpeed * Time::deltaTime()), Space::Self);
  for (size_t i = 1; i < mlist_BodyParts.size(); ++i) {
    CurBodyPart = mlist_BodyParts[i];
    PrevBodyPart = mlist_BodyParts[i - 1];
    Transform* cur = CurBodyPart.get();
    Transform* prev = PrevBodyPart.get();
    if (!cur || !prev) continue;
    _fDist = Vec3::Distance(prev->position(), cur->position());
    // Follows the leader's position as already updated in this step, by at most 40 units. Local
    // positions are only comparable when both pieces have the same parent.
    cur->set_localPosition(Vec3::MoveTowards(cur->localPosition(), prev->localPosition(), 40));
    const Vector3 d = prev->position() - cur->position();
    // A zero vector gives no direction to look in, so a piece that has reached its leader keeps
    // its rotation.
    if (d.x != 0 || d.y != 0 || d.z != 0) cur->set_rotation(Quat::LookRotation(d));
  }
  // Done after the loop, so the list does not grow while it is walked and the new piece starts at
  // the tail's latest place.
  if (addPending_) {
    addPending_ = false;
    AddBodyPart();
  }
}

WR_COMPONENT(SnakeMovement, t) {
  t.field("mlist_BodyParts", &SnakeMovement::mlist_BodyParts);
  t.field("_iBeginSize", &SnakeMovement::_iBeginSize);
  t.field("_fMinDist", &SnakeMovement::_fMinDist);
  t.field("_fScaleSpeed", &SnakeMovement::_fScaleSpeed);
  t.field("_fDist", &SnakeMovement::_fDist);
  t.field("_fSpeed", &SnakeMovement::_fSpeed);
  t.field("_gBodyPrefab", &SnakeMovement::_gBodyPrefab);
  t.field("_bCanMove", &SnakeMovement::_bCanMove);
  t.method("AddBodyPart", &SnakeMovement::AddBodyPart);
}
