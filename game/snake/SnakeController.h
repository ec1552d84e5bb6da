#pragma once
// The snake as a whole: finds the head and pre-placed parts, builds and grows the chain in the chosen
// look, cuts it, and each frame tells every part the point it must chase.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class SnakeHeadMovement;
class SnakeBodyMovement;
namespace wr {
class Collider;
class Transform;
}  // namespace wr

class SnakeController : public wr::Component {
 public:
  static inline wr::Ref<SnakeController> _instance;
  wr::Ref<wr::GameObject> _gLCCam;
  int _iSnakeSize = 3;
  float speed = 8;
  float jumpValue = 6;
  float snakeColliderRadius = 0.4f;
  int nBodyParts = 0;
  bool isMain = false;
  std::vector<wr::Ref<wr::GameObject>> snakeBodyPart;  // one body-part template per upgrade
  wr::Ref<wr::GameObject> snake;
  wr::Ref<SnakeHeadMovement> snakeHead;
  std::vector<wr::Ref<SnakeBodyMovement>> snakeBody;  // 0 right behind the head, last = tail
  wr::Ref<wr::Component> gameManager;  // the endless mode's manager (a SnakeRunHost), when present
  wr::Ref<SnakeHeadMovement> _Head;
  std::vector<wr::Ref<wr::GameObject>> Snakes;  // one look per upgrade
  bool isStartGame = false;

  void Start() override;
  void Update() override;

  void addBodyPart(int toAdd);
  void RemoveBodyParts(int toRemove);
  void SpeedUp(float speedUpBy) { speed += speedUpBy; }
  void ScaleUp(float scaleUpBy);
  void ResetVelocities();
  void DecreasePartsSpeed();
  void checkCollision(wr::Collider* other);

  // Position of a part in the chain, or -1.
  int IndexOf(const SnakeBodyMovement* part) const;
  int chainLength() const { return static_cast<int>(snakeBody.size()); }
  // The rotation the parts turn towards: the head's yaw alone (no yaw without a head). Worked out once
  // per head rotation, since every part asks for it in every step.
  wr::Quaternion HeadYawRotation();

 private:
  void AlertBodyParts();
  // What a part appended now would chase: the tail, or the head's trailing point.
  wr::Vector3 LeaderPoint() const;
  const wr::Transform* headSeen_ = nullptr;
  uint64_t headStampSeen_ = 0;
  wr::Quaternion headRotationSeen_{0, 0, 0, 0};  // no rotation: nothing seen yet
  wr::Quaternion headYaw_{1, 0, 0, 0};
  int look_ = 0;  // the model chosen when the snake was built; the shop's preview does not change it
  SnakeBodyMovement* MakePart(const wr::Vector3& position, const wr::Quaternion& rotation,
                              const std::string& directionFacing, int bodyNum);
};
