/*
 * Runs a ball of the bonus game from resting to active to swallowed. Awake finds the body and
 * renderer, applies the selected skin and sets the starting state; from then on contacts drive the
 * ball. Touching an active ball wakes a resting one through set_IsActive, which recolours it,
 * hands it to the camera and makes its body dynamic. PrepareToDestroy takes it back from the
 * camera and out of the simulation. Enabled balls are also kept in a list that OnEnable and
 * OnDisable maintain.
 */
#include "game/bonus/Ball.h"

#include <algorithm>
#include <cmath>

#include "game/bonus/BallDATA.h"
#include "game/bonus/CameraController.h"
#include "game/bonus/ShopManager.h"
#include "game/bonus/SoundManagerb.h"
#include "game/bonus/UIManager.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"

using namespace wr;

void Ball::Awake() {
  if (!rb) rb = GetComponent<Rigidbody2D>();
  if (!rend) rend = GetComponent<MeshRenderer>();
  // A ball placed after the shop started (the next level's) takes the selected skin too.
  if (ShopManager* shop = ShopManager::Instance())
    if (BallDATA* skin = shop->SelectedSkin()) ShopManager::Dress(gameObject(), *skin);
  // Comes last because it works through `rb` and `rend`, which are filled in above.
  set_IsActive(isPreactive);
}

void Ball::OnEnable() {
  // Dead references are dropped on each change, so the list doesn't grow with destroyed balls.
  std::erase_if(enabled_, [](const Ref<Ball>& b) { return !b; });
  enabled_.emplace_back(this);
}

void Ball::OnDisable() {
  std::erase_if(enabled_, [this](const Ref<Ball>& b) { return !b || b.get() == this; });
}

void Ball::set_restingColor(const Color& c) {
  inactiveColor = c;
  // An active ball keeps its colour; the new one is only stored until the ball next goes inactive.
  if (MeshRenderer* r = rend.get(); r && !isActive_) r->material()->set_color(c);
}

void Ball::set_IsActive(bool value) {
  isActive_ = value;
  MeshRenderer* r = rend.get();
  if (!value) {
    if (r) r->material()->set_color(inactiveColor);
    return;
  }
  // With no colours set the ball turns opaque black, which also avoids indexing an empty list.
  const Color c =
      activeColors.empty()
          ? Color{0, 0, 0, 1}
          : activeColors[static_cast<size_t>(Random::Range(0, static_cast<int>(activeColors.size())))];
  if (r) r->material()->set_color(c);
  if (CameraController* cam = CameraController::Instance()) cam->AddBall(this);
  if (Rigidbody2D* body = rb.get()) body->bodyType = RigidbodyType2D::Dynamic;
}

void Ball::PrepareToDestroy() {
  swallowed_ = true;
  if (CameraController* cam = CameraController::Instance()) cam->RemoveBall(this);
  if (Rigidbody2D* body = rb.get()) {
    body->bodyType = RigidbodyType2D::Dynamic;
    // The pit pulls the ball in itself; the simulation would only fight it.
    body->simulated = false;
  }
}

void Ball::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->tag().find("Ball") != std::string::npos) {
    Ball* ball = other->GetComponent<Ball>();
    // The `!isActive_` test keeps later touches from picking a new colour and adding the ball to
    // the camera again.
    if (ball && ball->IsActive() && !isActive_) set_IsActive(true);
    return;
  }
  if (other->tag().find("Obstacle") != std::string::npos) {
    gameObject()->SetActive(false);
    if (UIManager* ui = UIManager::instance.get()) ui->ShowLevelFailed();
    return;
  }
  // Sand and walls: a knock as loud as the impact (full volume from 10 units per second).
  const float speed = glm::length(collision.relativeVelocity);
  // Resting balls and slow contacts stay silent. A speed of 4 gives 40, and 12 is capped at 100.
  if (isActive_ && speed > 2.5f)
    if (SoundManagerb* sound = SoundManagerb::Instance.get()) sound->Hit(std::min(100.0f, speed * 10));
}

void Ball::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  GameObject* star = other->gameObject();
  if (star->tag().find("Star") == std::string::npos) return;
  // Only the renderers are switched off, not the star's object, because its first child is shown
  // next.
  if (MeshRenderer* r = star->GetComponent<MeshRenderer>()) r->set_enabled(false);
  if (SpriteRenderer* r = star->GetComponent<SpriteRenderer>()) r->set_enabled(false);
  if (star->transform()->childCount() > 0) star->transform()->GetChild(0)->gameObject()->SetActive(true);
}

WR_COMPONENT(Ball, t) {
  t.field("activeColors", &Ball::activeColors);
  t.field("inactiveColor", &Ball::inactiveColor);
  t.field("isPreactive", &Ball::isPreactive);
  t.getter("IsActive", [](const Ball& b) { return b.IsActive(); });
  t.method("set_IsActive", &Ball::set_IsActive);
  t.method("PrepareToDestroy", &Ball::PrepareToDestroy);
}
