/*
 * Keeps the chain: snakeBody lists the parts from the one behind the head to the tail, and the
 * methods grow, cut, scale and steer it through that list. Start must find the head, the parent
 * object and the chosen look before it calls addBodyPart, which makes parts through MakePart.
 * While the game runs, Update gives each part the position of the one ahead as its destination,
 * and the parts drive themselves there in their own physics step. A part that hits an obstacle
 * calls back through IndexOf and RemoveBodyParts.
 */
#include "game/snake/SnakeController.h"

#include "game/economy/UpgradeHandler.h"
#include "game/snake/SnakeBodyMovement.h"
#include "game/snake/SnakeHeadMovement.h"
#include "game/snake/SnakeRunHost.h"
#include "game/sound/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"

using namespace wr;

void SnakeController::Start() {
  _instance = this;
  UpgradeHandler::selectUpgrade = PlayerPrefs::GetInt("SelectUpgrade", 0);
  Log::Error(std::to_string(UpgradeHandler::selectUpgrade) + "UpgradeHandler.selectUpgrade");
  Log::Info("UpgradeHandler.selectUpgrade SC" + std::to_string(UpgradeHandler::selectUpgrade));
  const int sel = UpgradeHandler::selectUpgrade;
  // The choice is copied, so parts grown later match the model shown now even if selectUpgrade
  // changes.
  look_ = sel;
  if (sel >= 0 && sel < static_cast<int>(Snakes.size()) && Snakes[static_cast<size_t>(sel)])
    Snakes[static_cast<size_t>(sel)]->SetActive(true);

  Physics::IgnoreLayerCollision(8, 8, true);

  Engine& engine = *Engine::Current();
  if (GameObject* head = engine.FindWithTag("Head")) snakeHead = head->GetComponent<SnakeHeadMovement>();
  // Parts placed in the scene come first, numbered from 0 in the order the engine returns them;
  // addBodyPart then grows behind them.
  snakeBody.clear();
  for (GameObject* go : engine.FindGameObjectsWithTag("Body"))
    if (auto* part = go->GetComponent<SnakeBodyMovement>()) {
      part->bodyNum = static_cast<int>(snakeBody.size());
      snakeBody.emplace_back(part);
    }
  nBodyParts = static_cast<int>(snakeBody.size());
  if (GameObject* cam = engine.FindWithTag("MainCamera"))
    gameManager = dynamic_cast<Component*>(cam->GetComponent<SnakeRunHost>());
  snake = engine.FindWithTag("Snake");
  addBodyPart(_iSnakeSize);
}

void SnakeController::Update() {
  if (isStartGame) AlertBodyParts();
}

Vector3 SnakeController::LeaderPoint() const {
  for (auto it = snakeBody.rbegin(); it != snakeBody.rend(); ++it)
    if (const SnakeBodyMovement* part = it->get()) return part->getPosition();
  return snakeHead ? snakeHead->getPosition() : Vector3{0, 0, 0};
}

void SnakeController::AlertBodyParts() {
  if (snakeBody.empty() || !snakeHead) return;
  Vector3 leader = snakeHead->getPosition();
  for (auto& ref : snakeBody) {
    SnakeBodyMovement* part = ref.get();
    // leader is left as it was at a part that is gone, so the next part closes the gap.
    if (!part) continue;
    part->setDestination(leader);
    leader = part->getPosition();
  }
}

SnakeBodyMovement* SnakeController::MakePart(const Vector3& position, const Quaternion& rotation,
                                             const std::string& directionFacing, int bodyNum) {
  const int sel = look_;
  GameObject* tpl = sel >= 0 && sel < static_cast<int>(snakeBodyPart.size())
                        ? snakeBodyPart[static_cast<size_t>(sel)].get()
                        : nullptr;
  if (!tpl) {
    Log::Error("SnakeController: no body-part template for upgrade " + std::to_string(sel));
    return nullptr;
  }
  GameObject* go = Instantiate(tpl, position, rotation, snake ? snake->transform() : nullptr);
  auto* part = go->GetComponent<SnakeBodyMovement>();
  if (!part) {
    Log::Error("SnakeController: the body-part template has no SnakeBodyMovement");
    return nullptr;
  }
  part->directionFacing = directionFacing;
  part->bodyNum = bodyNum;
  // A new part chases its leader from its first physics step on. Left with the component's resting drive
  // (full speed along -x) until the next frame's targets, every part made between two frames would run
  // sideways for a step; growing every few frames, each new part starts where the last one was pushed, so
  // the tail drifts across the track and off its edge.
  part->setDestination(LeaderPoint());
  // Appending comes after the LeaderPoint call; the other way round, the new part would find
  // itself at the tail and be its own leader.
  snakeBody.emplace_back(part);
  return part;
}

// A new chain is laid out at intervals behind the head, while an existing one gets its new parts
// on the tail's spot, and they draw apart as the chain moves on. nBodyParts rises before each
// MakePart, so the number passed is one less: with 5 counted and 2 to add, the new parts are 5 and
// 6.
void SnakeController::addBodyPart(int toAdd) {
  if (snakeBody.empty()) {
    SnakeHeadMovement* head = snakeHead.get();
    if (!head) {
      Log::Error("SnakeController: no head to grow from");
      return;
    }
    Log::Info("------- First Ins");
    nBodyParts = 1;
    Transform* h = head->transform();
    if (!MakePart(h->position() - h->forward() * h->localScale().x, h->rotation(), head->directionFacing, 0))
      return;
    // Starts at 1 because the first part is already made; a toAdd of 3 gives the numbers 0, 1 and
    // 2.
    for (int made = 1; made < toAdd; ++made) {
      nBodyParts += 1;
      Transform* tail = snakeBody.back()->transform();
      if (!MakePart(tail->position() - tail->forward() * tail->localScale().x, tail->rotation(),
                    snakeBody.back()->directionFacing, nBodyParts - 1))
        return;
    }
    return;
  }
  for (int i = 0; i < toAdd; ++i) {
    nBodyParts += 1;
    SnakeBodyMovement* tail = snakeBody.back().get();
    if (!tail) return;
    if (!MakePart(tail->transform()->position(), tail->transform()->rotation(), tail->directionFacing,
                  nBodyParts - 1))
      return;
  }
}

// The parts ask for this in their physics steps, so the answer is cached twice: an unchanged stamp
// skips reading the rotation, and an unchanged rotation, as when the head only moves, skips the
// Euler conversion. Only yaw is kept, so the parts do not take on the head's pitch or roll.
Quaternion SnakeController::HeadYawRotation() {
  SnakeHeadMovement* head = _Head.get();
  if (!head) return Quat::Euler(0, 0, 0);
  // The head's pose did not change since the last answer: the same yaw.
  const Transform* t = head->transform();
  const uint64_t stamp = t->lastChangeUpTheChain();
  // The transform is compared too, since a different head could carry the same stamp.
  if (t == headSeen_ && stamp == headStampSeen_) return headYaw_;
  headSeen_ = t;
  headStampSeen_ = stamp;
  const Quaternion r = t->rotation();
  if (r != headRotationSeen_) {
    headRotationSeen_ = r;
    headYaw_ = Quat::Euler(0, Quat::ToEuler(r).y, 0);
  }
  return headYaw_;
}

int SnakeController::IndexOf(const SnakeBodyMovement* part) const {
  for (size_t i = 0; i < snakeBody.size(); ++i)
    if (snakeBody[i].get() == part) return static_cast<int>(i);
  return -1;
}

void SnakeController::RemoveBodyParts(int k) {
  // This also takes the -1 that IndexOf gives for an unlisted part, and then changes nothing.
  if (k < 0 || k >= static_cast<int>(snakeBody.size())) return;
  // For k = 2 in a chain of 5, parts 2, 3 and 4 are switched off, not destroyed, and the list
  // keeps 0 and 1.
  for (size_t i = static_cast<size_t>(k); i < snakeBody.size(); ++i) {
    if (SnakeBodyMovement* part = snakeBody[i].get()) part->gameObject()->SetActive(false);
    if (SoundManager::obj) SoundManager::obj->PlaySource3Clip(0, 0, " no char sound");
  }
  snakeBody.resize(static_cast<size_t>(k));
}

void SnakeController::ScaleUp(float by) {
  auto grow = [&](Transform* t) {
    t->set_localScale(t->localScale() + Vector3{by, by, by});
    float sx = t->localScale().x;
    // Lifts the resized piece along its own up axis: a radius of 0.5 at a new scale of 1.25 gives
    // 0.4. The test avoids dividing by a scale that has come to 0.
    if (sx != 0) t->Translate(Vector3{0, snakeColliderRadius / sx, 0}, Space::Self);
  };
  if (snakeHead) grow(snakeHead->transform());
  for (auto& part : snakeBody)
    if (part) grow(part->transform());
}

void SnakeController::ResetVelocities() {
  if (snakeHead && snakeHead->r) snakeHead->r->set_velocity({0, 0, 0});
  for (auto& part : snakeBody)
    if (part && part->r) part->r->set_velocity({0, 0, 0});
}

void SnakeController::DecreasePartsSpeed() {
  for (auto& part : snakeBody)
    if (part) part->speed = 2;
}

void SnakeController::checkCollision(Collider* other) {
  if (!other || !snakeHead || !isMain || !gameManager) return;
  if (other->gameObject()->name() != snakeHead->gameObject()->name()) return;
  // gameManager is stored as a plain component, so the host interface has to be recovered by a
  // cast, which gives null for a component that is no host.
  if (auto* host = dynamic_cast<SnakeRunHost*>(gameManager.get())) host->RestartLevel();
}

WR_COMPONENT(SnakeController, t) {
  t.getter("snake", [](const SnakeController& s) { return s.snake; });
  t.getter("snakeHead", [](const SnakeController& s) { return s.snakeHead; });
  t.getter("snakeBody", [](const SnakeController& s) { return s.snakeBody; });
  t.getter("gameManager", [](const SnakeController& s) { return s.gameManager; });
  t.field("_gLCCam", &SnakeController::_gLCCam);
  t.field("_iSnakeSize", &SnakeController::_iSnakeSize);
  t.field("speed", &SnakeController::speed);
  t.field("jumpValue", &SnakeController::jumpValue);
  t.field("snakeColliderRadius", &SnakeController::snakeColliderRadius);
  t.field("nBodyParts", &SnakeController::nBodyParts);
  t.field("isMain", &SnakeController::isMain);
  t.field("snakeBodyPart", &SnakeController::snakeBodyPart);
  t.field("_Head", &SnakeController::_Head);
  t.field("Snakes", &SnakeController::Snakes);
  t.field("isStartGame", &SnakeController::isStartGame);
  t.getter("chainLength", [](const SnakeController& c) { return c.chainLength(); });
  // Leaves out parts that are gone, so the result can be shorter than snakeBody.
  t.getter("bodyNums", [](const SnakeController& c) {
    std::vector<int> nums;
    for (const auto& p : c.snakeBody)
      if (p) nums.push_back(p->bodyNum);
    return nums;
  });
  t.method("addBodyPart", &SnakeController::addBodyPart);
  t.method("RemoveBodyParts", &SnakeController::RemoveBodyParts);
  t.method("SpeedUp", &SnakeController::SpeedUp);
  t.method("ScaleUp", &SnakeController::ScaleUp);
  t.method("ResetVelocities", &SnakeController::ResetVelocities);
  t.method("DecreasePartsSpeed", &SnakeController::DecreasePartsSpeed);
  t.instance([] { return SnakeController::_instance.get(); });
}
