#pragma once
// One body part: chases the point it is given with a clamped proportional velocity, turns towards the head's
// heading, and is where obstacles cut the chain.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class SnakeController;
namespace wr {
class Rigidbody;
class Collider;
struct Collision;
}  // namespace wr

class SnakeBodyMovement : public wr::Component {
 public:
  int bodyNum = 0;
  wr::Ref<wr::Rigidbody> r;
  wr::Vector3 currentDest{0, 0, 0};
  float vertical = 0;
  float horizontal = -1;
  std::string directionFacing = "left";
  bool Paused = false;
  wr::Ref<SnakeController> snakeController;
  float speed = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(wr::Collider* other) override;
  void OnCollisionEnter(const wr::Collision& collision) override;

  void setDestination(const wr::Vector3& dest) {
    currentDest = dest;
    setMovement();
  }
  void setMovement();
  wr::Vector3 getPosition() const;
  float getHorizontal() const { return horizontal; }
  float getVertical() const { return vertical; }
  void Jump();
  void Pause();

 private:
  void Cut(wr::GameObject* obstacle, bool trigger);
  wr::Transform* cachedTransform_ = nullptr;
  // The head's heading the part was last found facing, and its transform's turn stamp then.
  uint64_t facedTurn_ = ~uint64_t{0};
  wr::Quaternion facedTarget_{0, 0, 0, 0};
};
