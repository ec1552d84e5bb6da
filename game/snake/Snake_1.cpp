/*
 * Builds a column of pieces at start and then, in each frame, moves the object, lets the camera
 * follow the first piece's height, and passes places down the chain. The pieces are children of
 * the object, so its own moves carry them all before they are rearranged.
 */
#include "game/snake/Snake_1.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"

using namespace wr;

void Snake_1::Start() {
  if (!part) {
    Log::Warning("Snake_1: no part template");
    return;
  }
  for (int i = 0; i < snakeLength; ++i) {
    Vector3 at = transform()->position();
    if (!snakeParts.empty())
      if (GameObject* prev = snakeParts.back().get()) {
        const Vector3 p = prev->transform()->position();
        // Each further piece goes one unit below the last: after a first piece at (2, 5) come (2,
        // 4) and (2, 3).
        at = {p.x, p.y - 1, 0};
      }
    newPart = Instantiate(part.get(), at, Quat::identity, transform());
    snakeParts.emplace_back(newPart);
    Log::Info(std::to_string(i));
  }
}

void Snake_1::Update() {
  Transform* self = transform();
  self->Translate(Vector3{0, 0, movementSpeed * Time::deltaTime()}, Space::Self);
  if (!snakeParts.empty() && snakeParts[0]) {
    const Vector3 head = snakeParts[0]->transform()->position();
    lastLocation = {head.x, head.y};
    if (Camera* cam = Camera::main()) {
      Vector3 c = cam->transform()->position();
      c.y = head.y;
      cam->transform()->set_position(c);
    }
    for (size_t i = 1; i < snakeParts.size(); ++i) {
      GameObject* piece = snakeParts[i].get();
      if (!piece) continue;
      // The old place is saved before it is overwritten, for the next piece. With the first at (3,
      // 5) and the second at (2, 4), the second goes to (3, 4) and the third to (2, 3).
      const Vector3 was = piece->transform()->position();
      piece->transform()->set_position({lastLocation.x, lastLocation.y - 1, 0});
      lastLocation = {was.x, was.y};
    }
  }
  // A whole step per frame, as the keyboard prototype did.
  const float h = Input::GetAxis("Horizontal");
  // Only the sign of the axis counts, so a light push steps as far as a full one.
  if (h > 0) self->Translate(Vector3{movementSpeed, 0, 0}, Space::Self);
  if (h < 0) self->Translate(Vector3{-movementSpeed, 0, 0}, Space::Self);
}

WR_COMPONENT(Snake_1, t) {
  t.field("part", &Snake_1::part);
  t.field("snakeParts", &Snake_1::snakeParts);
  t.field("speed", &Snake_1::speed);
  t.field("movementSpeed", &Snake_1::movementSpeed);
  t.field("snakeLength", &Snake_1::snakeLength);
  t.field("lastLocation", &Snake_1::lastLocation);
}
