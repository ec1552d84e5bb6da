#pragma once
// The head: drives forward, slides and leans under the joystick or keyboard inside its corridor, jumps,
// and handles the contacts that decide a run (food, bombs, finish, fail zones, keys).
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Notification.h"
#include "platform/engine/Object.h"

class SnakeController;
namespace wr {
class Rigidbody;
class Collider;
class Material;
class AudioSource;
class FloatingJoystick;
}  // namespace wr

class SnakeHeadMovement : public wr::Component {
 public:
  wr::Ref<wr::FloatingJoystick> _joyStick;
  std::shared_ptr<wr::Material> mat_Snake;  // the snake's shared material
  wr::Ref<wr::GameObject> jumpTrigger;
  float bodyPartTimeOut = 0.5f;
  float turningRate = 120;
  float loadJumpDelay = 0.5f;
  wr::Ref<wr::AudioSource> jumpSound;
  bool isFPS = false;
  wr::Ref<wr::Rigidbody> r;
  float vertical = 1;
  float horizontal = 0;
  std::string directionFacing = "up";
  float curTime = 0;
  bool Dragging = false;
  wr::Ref<SnakeController> snakeController;
  // Raised when the head picks up a key (at most three per level): the in-game page (game/screens) animates
  // it.
  static inline Notification<> keyCollectedEvent;
  wr::Ref<wr::Component> gameManager;  // the endless mode's manager (a SnakeRunHost), when present
  float _XVal = 3;
  float mY = 0, mX = 0;
  wr::Color clr_Base, clr_Emmision;
  // How far below its starting height the head may drop before the run counts as lost (it left the course).
  float fallDepth = 4;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(wr::Collider* other) override;

  wr::Vector3 getPosition() const;
  float getHorizontal() const { return horizontal; }
  float getVertical() const { return vertical; }
  void Set_Rotation();
  void Jump();
  void startDrag() {}
  void endDrag() {}
  bool OnGround() const;

  void DecreaseSnake();
  wr::Routine CutSnake(float delay);

 private:
  void Move();
  void HoldStill();
  void CheckFall();
  float startY_ = 0;
  wr::Transform* cachedTransform_ = nullptr;
};
