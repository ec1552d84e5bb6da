/*
 * Catches balls entering the trigger and, frame by frame, draws them to the centre while shrinking
 * them until they are destroyed. OnTriggerEnter2D puts a ball in `items` once, and Update moves it
 * from there to its end.
 */
#include "game/bonus/Destroyer.h"

#include <algorithm>

#include "game/bonus/Ball.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/physics2d/Collider2D.h"

using namespace wr;

void Destroyer::OnTriggerEnter2D(Collider2D* other) {
  if (!other || other->gameObject()->tag().find("Ball") == std::string::npos) return;
  Ball* ball = other->gameObject()->GetComponent<Ball>();
  if (!ball || std::find(items.begin(), items.end(), Ref<Ball>(ball)) != items.end()) return;
  items.push_back(ball);
  ball->PrepareToDestroy();
}

void Destroyer::Update() {
  const Vector3 target = transform()->position();
  for (auto it = items.begin(); it != items.end();) {
    Ball* ball = it->get();
    if (!ball) {
      it = items.erase(it);
      continue;
    }
    Transform* t = ball->transform();
    // The steps are per frame, not per second: a tenth of the remaining way and a tenth of the
    // size. A ball of scale 1 falls below 0.01 after 44 frames.
    t->set_position(t->position() + (target - t->position()) * 0.1f);
    t->set_localScale(t->localScale() * 0.9f);
    if (t->localScale().x <= 0.01f) {
      Destroy(ball->gameObject());
      // The entry goes together with the object, so Destroy is requested once per ball; erase
      // returns the next entry, hence no increment.
      it = items.erase(it);
      continue;
    }
    ++it;
  }
}

WR_COMPONENT(Destroyer, t) {
  t.getter("itemCount", [](const Destroyer& d) { return static_cast<int>(d.items.size()); });
  t.getter("items", [](const Destroyer& d) { return d.items; });
}
